#include "ViewListModels.h"

#include "ViewItems.h"

#include <ScreenModelKit/ItemRoles.h>

namespace ScreenModelKit {

using ovixzentor::IView;
using ovixzentor::IViewManager;
using ovixzentor::ownView;

CAbstractViewListModel::CAbstractViewListModel(IViewManager& manager, QObject* parent)
    : CStandardItemModel(parent), m_manager(manager),
      m_subscription(manager, this, &CAbstractViewListModel::SignalViewManagerEvent)
{
    setColumnCount(1);
    connect(this, &CAbstractViewListModel::SignalViewManagerEvent, this, &CAbstractViewListModel::OnViewManagerEvent);
}

IView* CAbstractViewListModel::GetViewByGUID(const std::string& viewGuid) const
{
    const auto* viewItem = dynamic_cast<const CViewItem*>(itemFromIndex(FindIndexByGUID(viewGuid)));
    return viewItem ? viewItem->GetView() : nullptr;
}

QModelIndex CAbstractViewListModel::FindIndexByGUID(const std::string& viewGuid) const
{
    return match(index(0, 0), ItemRole::ViewGUIDRole, QString::fromStdString(viewGuid), 1, Qt::MatchExactly).value(0);
}

// A view group may name one view more than once.
void CAbstractViewListModel::RemoveViewByGUID(const std::string& viewGuid)
{
    while (GetViewByGUID(viewGuid))
        removeRow(FindIndexByGUID(viewGuid).row());
}

void CAbstractViewListModel::AddViewItems(const std::vector<IView*>& views)
{
    QList<QStandardItem*> items;
    for (IView* view : views) {
        if (!view)
            continue;
        auto* viewItem = new CViewNickNameItem(ownView(view, m_manager));
        connect(viewItem, &CBaseViewItem::SignalViewEvent, this, &CAbstractViewListModel::SignalViewEvent);
        items.append(viewItem);
    }
    if (!items.isEmpty())
        invisibleRootItem()->appendRows(items);
}

void CAbstractViewListModel::OnViewManagerEvent(const CViewManagerEvent& event)
{
    if (event.change == CViewManagerEvent::Change::ViewAdded && !ContainsView(event.viewGuid))
        AddViewByGUID(event.viewGuid);
    else if (event.change == CViewManagerEvent::Change::ViewDeleted)
        RemoveViewByGUID(event.viewGuid);
}

void CAbstractViewListModel::AddViewByGUID(const std::string& viewGuid)
{
    ovixzentor::OwnedView view = ownView(m_manager.GetViewByGUID(viewGuid), m_manager);
    if (view && accepts(*view))
        AddViewItems({view.release()});
}

CDefaultViewListModel::CDefaultViewListModel(IViewManager& manager, QObject* parent)
    : CAbstractViewListModel(manager, parent)
{
    std::vector<IView*> views;
    if (!manager.GetDefaultViews(views))
        return;
    for (IView* view : views)
        appendEntry(*ownView(view, manager));
}

void CDefaultViewListModel::appendEntry(const IView& view)
{
    const int side = rowCount() + 1;
    const int splitType = ViewLayoutToSplitType(static_cast<int>(view.GetLayout()));

    auto* entry = new OvixGUIToolkit::CStandardItem(GetDefaultViewIcon(splitType),
                                                    QString::number(side * side) + '-' + tr("ScreenPicture"));
    entry->setEditable(false);
    entry->setData(QString::fromStdString(view.GetGUID()), ItemRole::ViewGUIDRole);
    entry->setData(splitType, ItemRole::ViewSplitTypeRole);
    entry->setData(NodeType::DefaultViewNode, ItemRole::ViewNodeTypeRole);
    appendRow(entry);
}

CCustomViewListModel::CCustomViewListModel(IViewManager& manager, QObject* parent)
    : CAbstractViewListModel(manager, parent)
{
    std::vector<IView*> views;
    manager.GetCustomViews(views);
    AddViewItems(views);
}

CNewCustomViewListModel::CNewCustomViewListModel(IViewManager& manager, const std::vector<std::string>& viewGuids,
                                                 QObject* parent)
    : CAbstractViewListModel(manager, parent)
{
    ResetViews(viewGuids);
}

void CNewCustomViewListModel::ResetViews(const std::vector<std::string>& viewGuids)
{
    setRowCount(0);
    std::vector<IView*> views;
    for (const std::string& guid : viewGuids)
        views.push_back(manager().GetViewByGUID(guid));
    AddViewItems(views);
}

} // namespace ScreenModelKit
