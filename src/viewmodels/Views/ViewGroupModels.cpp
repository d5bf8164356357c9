#include "ViewGroupModels.h"

#include <ScreenModelKit/LogicIcon.h>

namespace ScreenModelKit {
namespace {

constexpr char kNewViewIcon[] = ":/OvixZentor/Tree/Images/Public/Control/Tree/AddView.png";

} // namespace

using ovixzentor::IViewManager;

QStandardItem* makeFixedItem(const QString& text, NodeType::Type nodeType, const QIcon& icon)
{
    auto* item = new OvixGUIToolkit::CStandardItem(text);
    if (!icon.isNull())
        item->setIcon(icon);
    item->setEditable(false);
    item->setData(nodeType, ItemRole::ViewNodeTypeRole);
    return item;
}

CAbstractViewGroupModel::CAbstractViewGroupModel(const IViewManager* manager, QObject* parent)
    : CCombination_Model(parent)
{
    if (manager)
        SetColumnCount(1);
    else
        qWarning("CCustomIViewGroupModel::CCustomIViewGroupModel: pViewManager = nullptr");
}

ovixzentor::IView* CAbstractViewGroupModel::GetViewByGUID(const std::string& viewGuid) const
{
    return m_pList ? m_pList->GetViewByGUID(viewGuid) : nullptr;
}

QModelIndex CAbstractViewGroupModel::FindIndexByGUID(const std::string& viewGuid) const
{
    return m_pList ? MapFromSource(m_pList->FindIndexByGUID(viewGuid)) : QModelIndex();
}

QStandardItem* CAbstractViewGroupModel::addHeading(const QString& text, NodeType::Type nodeType)
{
    QStandardItem* heading = makeFixedItem(text, nodeType);
    GetRootModel()->appendRow(heading);
    return heading;
}

void CAbstractViewGroupModel::addSectionHeading(const QString& text, NodeType::Type nodeType, const QIcon& icon)
{
    QStandardItem* heading = addHeading(text, nodeType);
    heading->setIcon(icon);
    heading->setData(true, OvixGUIToolkit::HeadingItemRole);
}

void CAbstractViewGroupModel::addList(CAbstractViewListModel* list)
{
    m_pList = list;
    AddModel(list);
    connect(list, &CAbstractViewListModel::SignalViewEvent, this, &CAbstractViewGroupModel::SignalViewEvent);
}

CDefaultViewGroupModel::CDefaultViewGroupModel(const StruViewModelParam& options, IViewManager* manager,
                                               QObject* parent)
    : CAbstractViewGroupModel(manager, parent)
{
    if (!manager)
        return;

    if (options.bShowDefaultViewGroup) {
        addSectionHeading(tr("DefaultView"), NodeType::DefaultViewGroupNode,
                          GetDefaultViewIcon(OvixGUIToolkit::SplitTypeData::Split4));
    }
    if (options.bShowDefaultViews)
        addList(new CDefaultViewListModel(*manager, this));
}

CCustomViewGroupModel::CCustomViewGroupModel(const StruViewModelParam& options, IViewManager* manager, QObject* parent)
    : CAbstractViewGroupModel(manager, parent)
{
    if (!manager)
        return;

    // Beside view groups, the custom views read as one more group to cycle through.
    const bool besideViewGroups = options.bShowViewGroups || options.bShowViewGroupViews;
    if (options.bShowCustomViewGroup && besideViewGroups)
        addHeading(tr("CycleAllViews"), NodeType::CustomViewGroupNode);
    else if (options.bShowCustomViewGroup)
        addSectionHeading(tr("CustomView"), NodeType::CustomViewGroupNode, GetCustomViewIcon());
    if (options.bShowCustomViews)
        addList(new CCustomViewListModel(*manager, this));
    if (options.bShowNewViewItem)
        addNewViewItem();
}

void CCustomViewGroupModel::addNewViewItem()
{
    auto* model = new OvixGUIToolkit::CStandardItemModel(this);
    model->appendRow(makeFixedItem(tr("NewView"), NodeType::NewViewNode, CLogicIcon::GetIcon(kNewViewIcon)));
    AddModel(model);
}

CNewCustomViewGroupModel::CNewCustomViewGroupModel(const StruViewModelParam& options, const StruViewGroupInfo& group,
                                                   IViewManager* manager, QObject* parent)
    : CAbstractViewGroupModel(manager, parent)
{
    if (!manager)
        return;

    if (options.bShowViewGroups)
        addGroupHeading(group, NodeType::ViewGroupNode);
    if (options.bShowCustomCycles)
        addGroupHeading(group, NodeType::CustomCycleNode);
    if (options.bShowViewGroupViews) {
        m_pViews = new CNewCustomViewListModel(*manager, group.viewGuids, this);
        addList(m_pViews);
    }
}

void CNewCustomViewGroupModel::addGroupHeading(const StruViewGroupInfo& group, NodeType::Type nodeType)
{
    m_groupGuid = group.guid;
    addHeading(QString::fromStdString(group.name), nodeType)
        ->setData(QString::fromStdString(group.guid), ItemRole::ViewGroupGUIDRole);
}

void CNewCustomViewGroupModel::UpdateGroup(const StruViewGroupInfo& group)
{
    setData(index(0, 0), QString::fromStdString(group.name), Qt::DisplayRole);
    if (m_pViews)
        m_pViews->ResetViews(group.viewGuids);
}

} // namespace ScreenModelKit
