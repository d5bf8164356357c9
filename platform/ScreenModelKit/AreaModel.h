// One group (area) of the logic model, with its elements in tree order.
#pragma once

#include <ovixzentor/IElement.h>
#include <ovixzentor/IGroup.h>

#include <QMap>
#include <QVariant>

#include <memory>
#include <vector>

namespace ScreenModelKit {

class CAreaModel {
public:
    const std::string& GetAreaID() const { return m_id; }
    int GetElementCount() const { return static_cast<int>(m_elements.size()); }

private:
    friend class CLogicModel;

    // Values written with setData(); everything else is read from the host when it is asked for.
    using OwnValues = QMap<int, QVariant>;

    struct Element {
        std::shared_ptr<ovixzentor::IElement> host;
        OwnValues values;
    };

    std::shared_ptr<ovixzentor::IGroup> m_host;
    std::string m_id;
    int m_row = 0;
    OwnValues m_values;
    std::vector<Element> m_elements;
};

} // namespace ScreenModelKit
