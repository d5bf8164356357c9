/*
 * Gives each row of the custom view list a check box and converts between the checked rows and a
 * list of view GUIDs. data() and setData() both redirect the check state to the toolkit's own
 * role, so a view's clicks and the calls of SetCheckedViews() end up in the same stored value,
 * which GetCheckedViews() reads back.
 */
#include "CheckedCustomViewGroupModel.h"

#include <algorithm>

namespace WatchDeckPlugin {
namespace {

// Reading and writing must both go through this mapping, or a state written under one role would
// be looked for under the other.
int storedRole(int role)
{
    return role == Qt::CheckStateRole ? OvixGUIToolkit::CheckedStateRole : role;
}

} // namespace

CCheckedCustomViewGroupModel::CCheckedCustomViewGroupModel(const ScreenModelKit::StruViewModelParam& options,
                                                           ovixzentor::IViewManager* manager, QObject* parent)
    : CCustomViewGroupModel(options, manager, parent)
{
    setHeaderData(0, Qt::Horizontal, tr("All"), Qt::DisplayRole);
    setHeaderData(0, Qt::Horizontal, Qt::Unchecked, Qt::CheckStateRole);
    setHeaderData(0, Qt::Horizontal, true, OvixGUIToolkit::HeaderCheckBoxRole);
    setHeaderData(0, Qt::Horizontal, static_cast<int>(Qt::AlignLeft | Qt::AlignVCenter), Qt::TextAlignmentRole);
}

QVariant CCheckedCustomViewGroupModel::data(const QModelIndex& index, int role) const
{
    return CCustomViewGroupModel::data(index, storedRole(role));
}

bool CCheckedCustomViewGroupModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    return CCustomViewGroupModel::setData(index, value, storedRole(role));
}

Qt::ItemFlags CCheckedCustomViewGroupModel::flags(const QModelIndex& index) const
{
    // For an invalid index the flag is taken off, not just left alone.
    return CCustomViewGroupModel::flags(index).setFlag(Qt::ItemIsUserCheckable, index.isValid());
}

std::vector<std::string> CCheckedCustomViewGroupModel::GetCheckedViews() const
{
    std::vector<std::string> viewGuids;
    for (int row = 0; row < rowCount(); ++row) {
        // A row never written to gives an invalid variant, which toInt() turns into 0, the value
        // of Qt::Unchecked.
        if (index(row, 0).data(Qt::CheckStateRole).toInt() == Qt::Checked)
            viewGuids.push_back(viewGuidAt(row));
    }
    return viewGuids;
}

void CCheckedCustomViewGroupModel::SetCheckedViews(const std::vector<std::string>& viewGuids)
{
    // Every row is written, so checks that are not in the list are cleared. GUIDs without a row
    // are ignored: for the rows A, B and C, the list C, X, A checks A and C.
    for (int row = 0; row < rowCount(); ++row) {
        const bool checked = std::find(viewGuids.begin(), viewGuids.end(), viewGuidAt(row)) != viewGuids.end();
        setData(index(row, 0), static_cast<int>(checked ? Qt::Checked : Qt::Unchecked), Qt::CheckStateRole);
    }
}

std::string CCheckedCustomViewGroupModel::viewGuidAt(int row) const
{
    return index(row, 0).data(ScreenModelKit::ItemRole::ViewGUIDRole).toString().toStdString();
}

} // namespace WatchDeckPlugin
