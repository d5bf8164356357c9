/*
 * Moves the tree's current row when the host or the selected window changes, and reports the
 * user's own selection back to the host. All incoming ids go through findRow, which maps them from
 * the group model to a row of the tree. The exchange with the host takes place only on the primary
 * screen, and m_followingHost keeps a selection that came from the host from being sent back.
 */
#include "TreeSelection.h"

#include <WatchDeckPlugin/Screens.h>
#include <WatchDeckPlugin/controller/LiveView/MWController.h>
#include <WatchDeckPlugin/ui/Tree/MVResourceView.h>
#include <viewmodels/MVResourceModel.h>
#include <viewmodels/MainViewGroupModel.h>

#include <QScopedValueRollback>

namespace WatchDeckPlugin {

using namespace ScreenModelKit;

CTreeSelection::CTreeSelection(const PageContext& context, const Widgets& widgets) : m_context(context), m_ui(widgets)
{
    connect(&context.area, &CMWController::SignalUpdateGroupSelectState, this,
            &CTreeSelection::OnUpdateGroupTreeSelectedCamera);
}

void CTreeSelection::Watch()
{
    // The connection belongs to the present selection model, which Qt replaces when the view gets
    // another model. Calling this twice for the same one still leaves a single connection.
    connect(m_ui.m_pResource->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &CTreeSelection::OnSynCameraTreeSelection, Qt::UniqueConnection);
}

void CTreeSelection::SelectFirstRow()
{
    m_ui.m_pResource->setCurrentIndex(m_context.resources.index(0, 0));
}

void CTreeSelection::OnSynchronousSelectStatus(const QString& idSelectItem, uint uiSelItemType, bool bExpand)
{
    const QModelIndex row = findRow(idSelectItem.toStdString(), uiSelItemType);
    if (m_context.screen != kPrimaryScreen || !row.isValid())
        return;

    // The selection signal fires inside setCurrentIndex, so the flag has to be set before it. The
    // rollback restores the old value on leaving the scope.
    const QScopedValueRollback noEcho(m_followingHost, true);
    m_ui.m_pResource->setCurrentIndex(row);
    m_ui.m_pResource->setExpanded(row, bExpand);
}

void CTreeSelection::OnSynCameraTreeSelection()
{
    if (m_context.screen != kPrimaryScreen || m_followingHost)
        return;

    const QTreeView* tree = m_ui.m_pResource;
    const QModelIndex row = tree->currentIndex();
    const NodeType::Type type = nodeTypeOf(row);
    // Groups report whether they are expanded, while elements always report false. Views and other
    // rows are not reported.
    if (type == NodeType::GroupNode)
        emit SignalSynCameraTreeSelection(row.data(ItemRole::GroupIDRole).toString(), type, tree->isExpanded(row));
    else if (type == NodeType::ElementNode)
        emit SignalSynCameraTreeSelection(row.data(ItemRole::CameraElementIDRole).toString(), type, false);
}

// The echo flag stays unset here, so on the primary screen a row selected through a window is
// reported to the host as well.
void CTreeSelection::OnUpdateGroupTreeSelectedCamera(const std::string& idCamera)
{
    const QModelIndex row = findRow(idCamera, NodeType::ElementNode);
    if (row.isValid())
        m_ui.m_pResource->setCurrentIndex(row);
}

QModelIndex CTreeSelection::findRow(const std::string& id, uint nodeType) const
{
    const CMainViewGroupModel* groups = m_context.groupModel();
    // Kinds other than groups and elements have no lookup and give an invalid index, which the
    // callers test for.
    if (!groups || (nodeType != NodeType::GroupNode && nodeType != NodeType::ElementNode))
        return {};

    const QModelIndex source =
        nodeType == NodeType::GroupNode ? groups->GetAreaIndexByAreaID(id) : groups->GetElementIndexByElementID(id);
    QModelIndex row;
    m_context.resources.MapFromSourceIndex(row, source, CMVResourceModel::GroupsSource);
    return row;
}

} // namespace WatchDeckPlugin
