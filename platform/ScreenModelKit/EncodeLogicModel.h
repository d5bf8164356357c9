// The logic model of video resources: its rows carry the icon of their kind and online state.
#pragma once

#include "LogicModel.h"

namespace ScreenModelKit {

class CEncodeLogicModel : public CLogicModel {
    Q_OBJECT

public:
    using CLogicModel::CLogicModel;

    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

protected:
    // An element is of use only while its device is online too.
    static bool IsReachable(const ovixzentor::IElement& element);
};

} // namespace ScreenModelKit
