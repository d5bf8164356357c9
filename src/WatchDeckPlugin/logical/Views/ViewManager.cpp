#include "ViewManager.h"

#include "ViewRecords.h"

#include <Bedrock/GuidUtil.h>
#include <StoreHostModule/ViewStore.h>

#include <algorithm>

namespace WatchDeckPlugin {
namespace {

using ovixzentor::ViewKind;

bool isCustomCycle(const protocol::Viewgroup& grouping)
{
    return !grouping.cycleGuid.empty();
}

// View groups and custom cycles are the same kind of record in the store.
bool appendGroupings(protocol::ViewgroupListData& out, const std::function<bool(const protocol::Viewgroup&)>& isWanted)
{
    protocol::ViewgroupListData stored;
    if (!StoreHostModule::GetAllGroupViewsFromDB(stored))
        return false;
    std::copy_if(stored.viewgroupList.begin(), stored.viewgroupList.end(), std::back_inserter(out.viewgroupList),
                 isWanted);
    return true;
}

} // namespace

void CViewManager::Init()
{
    protocol::ViewResoponseListData stored;
    if (!StoreHostModule::GetAllViewsFromDB(stored))
        return;

    std::vector<ViewRef> views;
    for (const protocol::ViewResoponse& entry : stored.viewResoponseList) {
        const ViewKind kind = views.size() < StoreHostModule::kDefaultViewCount ? ViewKind::Default : ViewKind::Stored;
        const ViewRef loaded = GetViewByGUID(entry.viewGuid);
        views.push_back(loaded ? loaded : ViewRef(new CView(fromStore(entry, kind))));
    }
    m_views = std::move(views);
}

ViewRef CViewManager::CreateView(const std::string& name, uint32_t layout, const std::vector<std::string>& cameraGuids,
                                 bool cycleElement, const std::string& ownerGuid)
{
    return AddViewToDB({{}, name, ViewKind::Stored, layout, cameraGuids, {}, cycleElement, ownerGuid});
}

ViewRef CViewManager::CreateCustomView(const std::string& name, uint32_t layout,
                                       const std::vector<std::string>& cameraGuids,
                                       const ovixzentor::CustomSplitStruct& split, bool cycleElement,
                                       const std::string& ownerGuid)
{
    if (!hasValidGridCount(split))
        return {};

    ovixzentor::ViewStruct record{{}, name, ViewKind::Stored, layout, cameraGuids, split, cycleElement, ownerGuid};
    if (split.splitGuid.empty())
        record.customSplit.splitGuid = Bedrock::GuidUtil::CreateGuid();
    return AddViewToDB(std::move(record));
}

bool CViewManager::DeleteView(const std::string& viewGuid)
{
    const auto entry = find(viewGuid);
    if (entry == m_views.end() || (*entry)->IsDefaultView() || !StoreHostModule::DeleteViewFromDB(viewGuid))
        return false;

    CDestroyEntityTask::Post(*entry);
    m_views.erase(entry);
    m_notifier.NotifyObservers({ChangeType::ViewDeleted, viewGuid, {}, {}, {}});
    return true;
}

bool CViewManager::GetViews(std::vector<ViewRef>& views) const
{
    views = unownedViews([](const CView&) { return true; });
    return true;
}

bool CViewManager::GetDefaultViews(std::vector<ViewRef>& views) const
{
    views = unownedViews(&CView::IsDefaultView);
    return true;
}

bool CViewManager::GetCustomViews(std::vector<ViewRef>& views) const
{
    views = unownedViews(std::not_fn(&CView::IsDefaultView));
    return true;
}

int32_t CViewManager::GetViewCount() const
{
    return static_cast<int32_t>(unownedViews(std::not_fn(&CView::IsDefaultView)).size());
}

bool CViewManager::GetViewsOfGroup(std::vector<ViewRef>& views, const std::string& groupGuid) const
{
    views.clear();
    protocol::Viewgroup group;
    if (!GetViewGroupByGUID(group, groupGuid))
        return false;

    for (const protocol::ViewPa& member : group.viewList) {
        if (ViewRef view = GetViewByGUID(member.guid))
            views.push_back(std::move(view));
    }
    return true;
}

ViewRef CViewManager::GetViewByGUID(const std::string& viewGuid) const
{
    const auto entry = find(viewGuid);
    return entry == m_views.end() ? ViewRef() : *entry;
}

ViewRef CViewManager::GetViewByOffset(const std::string& viewGuid, int32_t offset) const
{
    const auto entry = find(viewGuid);
    if (entry == m_views.end())
        return {};

    const auto count = static_cast<int32_t>(m_views.size());
    return m_views[(entry - m_views.begin() + count + offset % count) % count];
}

bool CViewManager::RemoveCameraFromViews(const std::string& cameraGuid)
{
    for (const ViewRef& view : m_views)
        view->RemoveCamera(cameraGuid);
    return true;
}

bool CViewManager::GetAllViewGroups(protocol::ViewgroupListData& groups) const
{
    return appendGroupings(groups, std::not_fn(isCustomCycle));
}

bool CViewManager::GetAllCustomCycles(protocol::ViewgroupListData& cycles) const
{
    return appendGroupings(cycles, isCustomCycle);
}

bool CViewManager::GetViewGroupByGUID(protocol::Viewgroup& group, const std::string& groupGuid) const
{
    protocol::ViewgroupListData matches;
    if (!appendGroupings(matches, [&](const protocol::Viewgroup& grouping) { return grouping.guid == groupGuid; }))
        return false;
    if (!matches.viewgroupList.empty())
        group = matches.viewgroupList.front();
    return true;
}

bool CViewManager::IsCustomCycleNameUsed(const std::string& name, const std::string& cycleGuid) const
{
    protocol::ViewgroupListData namesakes;
    appendGroupings(namesakes, [&](const protocol::Viewgroup& grouping) {
        return isCustomCycle(grouping) && grouping.name == name && grouping.cycleGuid != cycleGuid;
    });
    return !namesakes.viewgroupList.empty();
}

bool CViewManager::AddViewGroup(protocol::ViewgroupAddRspData& response, const protocol::ViewgroupAdd& request)
{
    return addGrouping(response, request, ChangeType::ViewGroupAdded);
}

bool CViewManager::DeleteViewGroup(const protocol::ViewgroupDelete& request)
{
    return deleteGroupings(request, ChangeType::ViewGroupDeleted);
}

bool CViewManager::ModifyViewGroup(const protocol::ViewgroupModify& request, const std::string& groupGuid)
{
    return modifyGrouping(request, groupGuid, ChangeType::ViewGroupModified);
}

bool CViewManager::AddCustomCycle(protocol::ViewgroupAddRspData& response, const protocol::ViewgroupAdd& request)
{
    return addGrouping(response, request, ChangeType::CustomCycleAdded);
}

bool CViewManager::DeleteCustomCycle(const protocol::ViewgroupDelete& request)
{
    return deleteGroupings(request, ChangeType::CustomCycleDeleted);
}

bool CViewManager::ModifyCustomCycle(const protocol::ViewgroupModify& request, const std::string& groupGuid)
{
    return modifyGrouping(request, groupGuid, ChangeType::CustomCycleModified);
}

bool CViewManager::RemoveObserver(ovixzentor::IViewManagerObserver* observer)
{
    m_notifier.Remove(observer);
    return true;
}

ViewRef CViewManager::AddViewToDB(ovixzentor::ViewStruct record)
{
    if (!record.cameraGuids.empty() && record.cameraGuids.size() != windowCount(record))
        return {};

    protocol::ViewParam request = toStoreRequest(record);
    putSplit(request, record.customSplit);
    request.isCycleElement = record.cycleElement;
    request.ownerGuid = record.ownerGUID;
    record.guid = StoreHostModule::AddViewToDB(request);
    if (record.guid.empty())
        return {};

    record.cameraGuids.resize(kMaxViewWindows);
    m_views.emplace_back(new CView(record));
    if (!record.cycleElement)
        m_notifier.NotifyObservers({ChangeType::ViewCreated, record.guid, {}, {}, {}});
    return m_views.back();
}

std::vector<ViewRef>::const_iterator CViewManager::find(const std::string& viewGuid) const
{
    return std::find_if(m_views.begin(), m_views.end(),
                        [&](const ViewRef& view) { return view->GetGUID() == viewGuid; });
}

std::vector<ViewRef> CViewManager::unownedViews(const std::function<bool(const CView&)>& isWanted) const
{
    std::vector<ViewRef> views;
    std::copy_if(m_views.begin(), m_views.end(), std::back_inserter(views),
                 [&](const ViewRef& view) { return view->GetOwnerGUID().empty() && isWanted(*view); });
    return views;
}

bool CViewManager::addGrouping(protocol::ViewgroupAddRspData& response, const protocol::ViewgroupAdd& request,
                               ChangeType type)
{
    const std::string guid = StoreHostModule::AddViewGroupToDB(request);
    if (guid.empty())
        return false;

    response.viewgroupAddRsp.guid = guid;
    std::vector<std::string> viewGuids;
    for (const protocol::ViewGuid& view : request.viewGuidList)
        viewGuids.push_back(view.viewGuid);
    m_notifier.NotifyObservers({type, {}, guid, request.strName, viewGuids});
    return true;
}

bool CViewManager::deleteGroupings(const protocol::ViewgroupDelete& request, ChangeType type)
{
    if (!StoreHostModule::DeleteViewGroupFromDB(request.viewgroupGuidList))
        return false;
    for (const std::string& guid : request.viewgroupGuidList)
        m_notifier.NotifyObservers({type, {}, guid, {}, {}});
    return true;
}

bool CViewManager::modifyGrouping(const protocol::ViewgroupModify& request, const std::string& groupGuid,
                                  ChangeType type)
{
    if (!StoreHostModule::ModifyViewGroupToDB(request, groupGuid))
        return false;
    m_notifier.NotifyObservers({type, {}, groupGuid, request.strName, request.viewGuidList});
    return true;
}

} // namespace WatchDeckPlugin
