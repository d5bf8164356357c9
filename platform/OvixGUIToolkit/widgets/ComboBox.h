// The kit's drop-down list, styled by the skin.
#pragma once

#include <QComboBox>

namespace OvixGUIToolkit {

class CComboBox : public QComboBox {
    Q_OBJECT

public:
    using QComboBox::QComboBox;
};

} // namespace OvixGUIToolkit
