/*
 * Keeps one branch model for each view group, or for each custom cycle, in step with the view
 * manager. Init() subscribes and reads the existing groups; after that each notification passes
 * through SignalViewManagerEvent to OnViewManagerEvent(), which adds, updates or deletes the
 * branch with the group's GUID. The two concrete lists differ only in the Kind they hand to the
 * constructor.
 */
#include "GroupListModels.h"

#include <JSONStruct/Views/ViewGroupMessages.h>

namespace ScreenModelKit {
namespace {

using Change = CViewManagerEvent::Change;
using ovixzentor::IViewManager;

// Of each view only the GUID is kept, in the group's order.
StruViewGroupInfo infoOf(const protocol::Viewgroup& group)
{
    StruViewGroupInfo info{group.guid, group.name, {}};
    for (const protocol::ViewPa& view : group.viewList)
        info.viewGuids.push_back(view.guid);
    return info;
}

} // namespace

CAbstractGroupListModel::CAbstractGroupListModel(const Kind& kind, const StruViewModelParam& options,
                                                 IViewManager* manager, QObject* parent)
    : CCombination_Model(parent), m_kind(kind), m_options(options), m_pViewManager(manager)
{
    SetColumnCount(1);
    // Connected before Init() and so ahead of any outside listener. Qt calls directly connected
    // slots in the order of connection, so those listeners find the branches already up to date.
    connect(this, &CAbstractGroupListModel::SignalViewManagerEvent, this, &CAbstractGroupListModel::OnViewManagerEvent);
    Init();
}

void CAbstractGroupListModel::Init()
{
    // A second call does nothing while the subscription lasts, which keeps branches from being
    // built twice. Without a manager the list stays empty.
    if (m_subscription || !m_pViewManager)
        return;
    // Subscribing before reading leaves no gap in which a new group could go unnoticed.
    m_subscription.emplace(*m_pViewManager, this, &CAbstractGroupListModel::SignalViewManagerEvent);

    protocol::ViewgroupListData groups;
    // When reading fails the subscription stays, so groups added later still get their branches.
    if (!(m_pViewManager->*m_kind.readAll)(groups))
        return;
    for (const protocol::Viewgroup& group : groups.viewgroupList)
        addBranch(infoOf(group));
}

void CAbstractGroupListModel::Uninit()
{
    // The missing subscription also tells OnViewManagerEvent() to ignore late events, which could
    // otherwise add branches to the emptied list. Init() may be called again afterwards.
    m_subscription.reset();
    DeleteAllModels();
}

void CAbstractGroupListModel::DeleteGroupModel(const std::string& groupGuid)
{
    if (CNewCustomViewGroupModel* branch = findBranch(groupGuid))
        DeleteModel(branch);
}

void CAbstractGroupListModel::OnViewManagerEvent(const CViewManagerEvent& event)
{
    // An event can still be on its way after Uninit.
    if (!m_subscription)
        return;

    // Events about single views and about the other list's kind arrive here too; they match none
    // of the three changes in m_kind and have no effect.
    const StruViewGroupInfo group{event.groupGuid, event.groupName, event.viewGuids};
    CNewCustomViewGroupModel* branch = findBranch(group.guid);

    // A group that was added just before Init is read there and announced afterwards. Changes go through here too,
    // because a branch that observed for itself would miss one that follows closely on the addition.
    if (event.change == m_kind.added && !branch)
        addBranch(group);
    else if (event.change == m_kind.modified && branch)
        branch->UpdateGroup(group);
    else if (event.change == m_kind.deleted)
        DeleteGroupModel(group.guid);
}

void CAbstractGroupListModel::addBranch(const StruViewGroupInfo& group)
{
    auto* branch = new CNewCustomViewGroupModel(m_options, group, m_pViewManager, this);
    AddModel(branch);
    // Passes the events of every branch on as the list's own, so that listeners need not follow
    // branches as they come and go.
    connect(branch, &CAbstractViewGroupModel::SignalViewEvent, this, &CAbstractGroupListModel::SignalViewEvent);
}

CNewCustomViewGroupModel* CAbstractGroupListModel::findBranch(const std::string& groupGuid) const
{
    for (QAbstractItemModel* model : GetAllModels()) {
        auto* branch = qobject_cast<CNewCustomViewGroupModel*>(model);
        // An empty GUID matches no branch, even one whose own GUID is empty.
        if (branch && !groupGuid.empty() && branch->GetGroupGUID() == groupGuid)
            return branch;
    }
    return nullptr;
}

CCustomViewGroupListModel::CCustomViewGroupListModel(const StruViewModelParam& options, IViewManager* manager,
                                                     QObject* parent)
    : CAbstractGroupListModel(
        {&IViewManager::GetAllViewGroups, Change::ViewGroupAdded, Change::ViewGroupModified, Change::ViewGroupDeleted},
        options, manager, parent)
{
}

CCustomCycleGroupListModel::CCustomCycleGroupListModel(const StruViewModelParam& options, IViewManager* manager,
                                                       QObject* parent)
    : CAbstractGroupListModel({&IViewManager::GetAllCustomCycles, Change::CustomCycleAdded, Change::CustomCycleModified,
                               Change::CustomCycleDeleted},
                              options, manager, parent)
{
}

} // namespace ScreenModelKit
