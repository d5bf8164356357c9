// The custom views with a check box on every row, for choosing the views of a view group.
#pragma once

#include "ViewGroupModels.h"

namespace WatchDeckPlugin {

// A row shows its box once a check state has been written, so begin with SetCheckedViews or ClearChecked.
class CCheckedCustomViewGroupModel final : public ScreenModelKit::CCustomViewGroupModel {
    Q_OBJECT

public:
    CCheckedCustomViewGroupModel(const ScreenModelKit::StruViewModelParam& options, ovixzentor::IViewManager* manager,
                                 QObject* parent);

    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    // In row order.
    std::vector<std::string> GetCheckedViews() const;
    void SetCheckedViews(const std::vector<std::string>& viewGuids);
    void ClearChecked() { SetCheckedViews({}); }

private:
    std::string viewGuidAt(int row) const;
};

} // namespace WatchDeckPlugin
