/*
 * Passes the calls of the ovixzentor interface on to the one CViewManager and turns its results
 * into what that interface can carry. A ViewRef goes out as a GUID string, as a ViewStruct record
 * or as a newly made CViewDelegate, which the caller owns until ReleaseView. Nothing is stored
 * here, so two delegates show the same views, and the manager's thread rule holds for their
 * callers as well.
 */
#include "ViewManagerDelegate.h"

#include "ViewDelegate.h"
#include "ViewManager.h"

#include <algorithm>

namespace WatchDeckPlugin {
namespace {

using ovixzentor::IView;
using ovixzentor::ViewStruct;
using ViewLister = std::function<bool(const CViewManager&, std::vector<ViewRef>&)>;

// Asked for on each call, so that no delegate keeps a pointer to the manager.
CViewManager& manager()
{
    return *CViewManager::Instance();
}

// A refused view comes as a null reference and leaves as an empty GUID, the only sign of failure
// that the two create methods give.
std::string guidOf(const ViewRef& view)
{
    return view ? view->GetGUID() : std::string();
}

// The result of the listing ends here, because the record getters return nothing: their callers
// cannot tell a failed listing from a short or empty one.
std::vector<ViewStruct> recordsOf(const ViewLister& list)
{
    std::vector<ViewRef> views;
    list(manager(), views);
    std::vector<ViewStruct> records;
    for (const ViewRef& view : views)
        records.push_back(view->GetViewRecord());
    return records;
}

// Each call wraps the views in new objects, so the same view asked for twice has two addresses:
// compare GUIDs, not pointers. Pointers already in the list are dropped without being deleted, so
// release them before the list is used again. Whatever was listed is handed out, and needs
// releasing, even when the result is false.
bool handOut(std::vector<IView*>& objects, const ViewLister& list)
{
    std::vector<ViewRef> views;
    const bool listed = list(manager(), views);
    objects.clear();
    for (const ViewRef& view : views)
        objects.push_back(new CViewDelegate(view));
    return listed;
}

} // namespace

std::string CViewManagerDelegate::CreateCustomView(const std::string& name, uint32_t layout,
                                                   const std::vector<std::string>& cameraGuids,
                                                   const ovixzentor::CustomSplitStruct& split, bool cycleElement,
                                                   const std::string& ownerGuid)
{
    return guidOf(manager().CreateCustomView(name, layout, cameraGuids, split, cycleElement, ownerGuid));
}

std::string CViewManagerDelegate::CreateView(const std::string& name, uint32_t layout,
                                             const std::vector<std::string>& cameraGuids, bool cycleElement,
                                             const std::string& ownerGuid)
{
    return guidOf(manager().CreateView(name, layout, cameraGuids, cycleElement, ownerGuid));
}

bool CViewManagerDelegate::DeleteView(const std::string& viewGuid)
{
    return manager().DeleteView(viewGuid);
}

void CViewManagerDelegate::GetViewRecords(std::vector<ViewStruct>& records) const
{
    records = recordsOf(&CViewManager::GetViews);
}

bool CViewManagerDelegate::GetViewsOfGroup(std::vector<IView*>& views, const std::string& groupGuid) const
{
    // The lambda brings the group's GUID into the signature that handOut expects. It may hold the
    // GUID by reference, since handOut calls it before returning.
    return handOut(views, [&](const CViewManager& source, std::vector<ViewRef>& members) {
        return source.GetViewsOfGroup(members, groupGuid);
    });
}

void CViewManagerDelegate::GetDefaultViewRecords(std::vector<ViewStruct>& records) const
{
    records = recordsOf(&CViewManager::GetDefaultViews);
}

void CViewManagerDelegate::GetCustomViewRecords(std::vector<ViewStruct>& records) const
{
    records = recordsOf(&CViewManager::GetCustomViews);
}

bool CViewManagerDelegate::RemoveCameraFromViews(const std::string& cameraGuid)
{
    return manager().RemoveCameraFromViews(cameraGuid);
}

IView* CViewManagerDelegate::GetViewByGUID(const std::string& viewGuid) const
{
    const ViewRef view = manager().GetViewByGUID(viewGuid);
    return view ? new CViewDelegate(view) : nullptr;
}

bool CViewManagerDelegate::GetViews(std::vector<IView*>& views) const
{
    return handOut(views, &CViewManager::GetViews);
}

bool CViewManagerDelegate::GetDefaultViews(std::vector<IView*>& views) const
{
    return handOut(views, &CViewManager::GetDefaultViews);
}

bool CViewManagerDelegate::GetCustomViews(std::vector<IView*>& views) const
{
    return handOut(views, &CViewManager::GetCustomViews);
}

// Takes objects that this class handed out, each of them once. A null pointer does nothing and
// still gives true.
bool CViewManagerDelegate::ReleaseView(IView* view) const
{
    delete view;
    return true;
}

int32_t CViewManagerDelegate::GetViewCount() const
{
    return manager().GetViewCount();
}

bool CViewManagerDelegate::GetAllViewGroups(protocol::ViewgroupListData& groups) const
{
    return manager().GetAllViewGroups(groups);
}

bool CViewManagerDelegate::AddViewGroup(protocol::ViewgroupAddRspData& response, const protocol::ViewgroupAdd& request)
{
    return manager().AddViewGroup(response, request);
}

bool CViewManagerDelegate::DeleteViewGroup(const protocol::ViewgroupDelete& request)
{
    return manager().DeleteViewGroup(request);
}

bool CViewManagerDelegate::ModifyViewGroup(const protocol::ViewgroupModify& request, const std::string& groupGuid)
{
    return manager().ModifyViewGroup(request, groupGuid);
}

// Searches only what GetAllViewGroups lists. True means that the store could be read, not that the
// group was found: an unknown GUID leaves the record as it was.
bool CViewManagerDelegate::GetViewGroupByGUID(protocol::ViewgroupModify& group, const std::string& groupGuid) const
{
    protocol::ViewgroupListData groups;
    if (!manager().GetAllViewGroups(groups))
        return false;

    const auto stored = std::find_if(groups.viewgroupList.begin(), groups.viewgroupList.end(),
                                     [&](const protocol::Viewgroup& candidate) { return candidate.guid == groupGuid; });
    if (stored != groups.viewgroupList.end()) {
        group.strName = stored->name;
        // The GUIDs go behind those already in the record, while the name is replaced: a record
        // holding X, filled from a group of A and B, ends with X, A, B. Pass an empty record to
        // get the group alone.
        for (const protocol::ViewPa& view : stored->viewList)
            group.viewGuidList.push_back(view.guid);
    }
    return true;
}

bool CViewManagerDelegate::GetAllCustomCycles(protocol::ViewgroupListData& cycles) const
{
    return manager().GetAllCustomCycles(cycles);
}

bool CViewManagerDelegate::AddCustomCycle(protocol::ViewgroupAddRspData& response,
                                          const protocol::ViewgroupAdd& request)
{
    return manager().AddCustomCycle(response, request);
}

bool CViewManagerDelegate::DeleteCustomCycle(const protocol::ViewgroupDelete& request)
{
    return manager().DeleteCustomCycle(request);
}

bool CViewManagerDelegate::ModifyCustomCycle(const protocol::ViewgroupModify& request, const std::string& groupGuid)
{
    return manager().ModifyCustomCycle(request, groupGuid);
}

bool CViewManagerDelegate::AddObserver(ovixzentor::IViewManagerObserver* observer)
{
    return manager().AddObserver(observer);
}

bool CViewManagerDelegate::RemoveObserver(ovixzentor::IViewManagerObserver* observer)
{
    return manager().RemoveObserver(observer);
}

} // namespace WatchDeckPlugin
