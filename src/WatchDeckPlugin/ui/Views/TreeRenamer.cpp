/*
 * Turns the text typed into a tree row into a rename of the thing behind it, and undoes the text
 * when the rename is refused. By the time editing has finished the tree already shows the new
 * text, so every refusal has to write the old name back. Groups and cameras go to the group
 * manager, behind a permission check; other rows are mapped to the views model and renamed there.
 */
#include "TreeRenamer.h"

#include "ViewRows.h"

#include <OvixGUIToolkit/widgets/ToolTip.h>
#include <ScreenModelKit/GroupMgrInterface.h>
#include <ScreenModelKit/PermissionManager.h>
#include <WatchDeckPlugin/logical/PluginContext.h>
#include <WatchDeckPlugin/ui/Tree/MVResourceView.h>
#include <viewmodels/MainViewModel.h>

using namespace ScreenModelKit;

namespace WatchDeckPlugin {

CTreeRenamer::CTreeRenamer(const PageContext& context, const Widgets& widgets) : m_context(context), m_ui(widgets)
{
    const CMVResourceView* tree = widgets.m_pResource;
    connect(tree, &CMVResourceView::signalMenuModifyName, this, &CTreeRenamer::onGroupMenuModifyName);
    connect(tree, &CMVResourceView::SignalEditingFinished, this, &CTreeRenamer::onNameEditingFinished);
}

void CTreeRenamer::StartEditing(const QModelIndex& row)
{
    if (!row.isValid())
        return;
    m_ui.m_pResource->setCurrentIndex(row);
    m_ui.m_pResource->edit(row);
}

bool CTreeRenamer::RenameCustomView(const QModelIndex& view, const QString& name)
{
    CMainViewModel* views = m_context.viewsModel();
    if (!views || nodeTypeOf(view) != NodeType::CustomViewNode)
        return false;
    // An unchanged name has to be accepted before the search for duplicates, which could otherwise
    // find this very view and report its own name as taken.
    if (name == CMainViewModel::GetViewName(view))
        return true;

    if (name.trimmed().isEmpty())
        m_context.notify(tr("TheNameIsRequired"));
    else if (views->FindViewIndexByName(name).isValid())
        m_context.notify(tr("ThisNameAlreadyExists"));
    else
        return views->RenameView(view, name);
    return false;
}

void CTreeRenamer::onGroupMenuModifyName(const QModelIndex& row)
{
    // The permission is checked before the editor opens, and again when editing finishes, as
    // StartEditing can also be reached without this check.
    if (row.isValid() && mayManageGroups())
        StartEditing(row);
}

void CTreeRenamer::onNameEditingFinished(const QModelIndex& row)
{
    const NodeType::Type type = nodeTypeOf(row);
    if (type != NodeType::GroupNode && type != NodeType::ElementNode) {
        onViewGroupNameEditingFinished(row);
        return;
    }

    // A persistent index follows the row if the model changes while a message box runs its event
    // loop; a plain one could point to the wrong row by the time the old name is written back.
    const QPersistentModelIndex edited = row; // a refusal may come in a box
    const QString oldName =
        row.data(type == NodeType::GroupNode ? ItemRole::GroupNameRole : ItemRole::ElementNameRole).toString();
    // Without the permission the rename is not even tried, and both kinds of refusal end in the
    // same restoring write.
    if (!mayManageGroups() || !renameResource(edited, oldName))
        m_context.resources.setData(edited, oldName, Qt::DisplayRole);
}

void CTreeRenamer::onViewGroupNameEditingFinished(const QModelIndex& row)
{
    const QModelIndex view = ViewOfRow(m_context, row);
    if (!view.isValid())
        return;

    const QString typed = view.data().toString();
    // An unchanged name skips the rename but still gets the write-back, since the text shown may
    // lack the suffix. Only a successful rename leaves the row as it is.
    if (typed == CMainViewModel::GetViewName(view) || !RenameCustomView(view, typed)) {
        // Writes the stored name back, with the suffix of a modified view.
        m_context.viewsModel()->SetEditing(view, view.data(ItemRole::ViewEditingRole).toBool());
    }
}

bool CTreeRenamer::renameResource(const QModelIndex& row, const QString& oldName) const
{
    // The name is trimmed here, so a name of spaces counts as empty and outer spaces never reach
    // the group manager. Returning false is what makes the caller restore the old name.
    const QString name = row.data(Qt::EditRole).toString().trimmed();
    if (name.isEmpty()) {
        const CMVResourceView* tree = m_ui.m_pResource;
        OvixGUIToolkit::CToolTip::ShowText(tree->viewport()->mapToGlobal(tree->visualRect(row).topLeft()),
                                           tr("TheNameIsRequired"));
        return false;
    }

    const std::string groupId = row.data(ItemRole::GroupIDRole).toString().toStdString();
    if (groupId.empty())
        return false;
    const CGroupMgrInterface groups(CPluginContext::Instance()->GetGroupManager(), &m_context.page);
    if (nodeTypeOf(row) == NodeType::GroupNode)
        return groups.modifyGoupName(groupId, name, oldName);

    // A camera is addressed by its group and its element id together, so a row that lacks either
    // one is refused.
    const std::string elementId = row.data(ItemRole::CameraElementIDRole).toString().toStdString();
    return !elementId.empty() && groups.modifyElementName(groupId, elementId, name, oldName);
}

bool CTreeRenamer::mayManageGroups() const
{
    return CPermissionManager::Instance()->verityFunPermission(Right::ManageGroups, &m_context.page, Refusal::Shown);
}

} // namespace WatchDeckPlugin
