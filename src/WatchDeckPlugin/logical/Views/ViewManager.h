// The owner of all views, and the one path on which views, view groups and custom cycles reach the store.
#pragma once

#include "View.h"

#include <Bedrock/Singleton.h>
#include <JSONStruct/Views/ViewGroupMessages.h>
#include <ovixzentor/IViewManager.h>

#include <functional>

namespace WatchDeckPlugin {

// For the GUI thread, apart from Init at start-up. What the store refuses is neither kept nor announced.
class CViewManager : public Bedrock::CSingleton<CViewManager>, Bedrock::CNoncopyable {
public:
    // The reads are false when the store cannot be read. The two lists are appended to.
    virtual bool GetAllViewGroups(protocol::ViewgroupListData& groups) const;
    virtual bool AddViewGroup(protocol::ViewgroupAddRspData& response, const protocol::ViewgroupAdd& request);
    virtual bool DeleteViewGroup(const protocol::ViewgroupDelete& request);
    virtual bool ModifyViewGroup(const protocol::ViewgroupModify& request, const std::string& groupGuid);
    // Counts the custom views: the four default views never count towards the limit of stored views.
    virtual int32_t GetViewCount() const;
    // Finds custom cycles too. An unknown GUID leaves the record as it is.
    virtual bool GetViewGroupByGUID(protocol::Viewgroup& group, const std::string& groupGuid) const;
    virtual bool GetAllCustomCycles(protocol::ViewgroupListData& cycles) const;
    virtual bool AddCustomCycle(protocol::ViewgroupAddRspData& response, const protocol::ViewgroupAdd& request);
    virtual bool DeleteCustomCycle(const protocol::ViewgroupDelete& request);
    virtual bool ModifyCustomCycle(const protocol::ViewgroupModify& request, const std::string& groupGuid);

    // Loads the stored views. A view that is loaded already stays the same object for those who hold it.
    void Init();

    // Null when refused. The cameras are none, or one for each window.
    ViewRef CreateView(const std::string& name, uint32_t layout, const std::vector<std::string>& cameraGuids,
                       bool cycleElement, const std::string& ownerGuid);
    ViewRef CreateCustomView(const std::string& name, uint32_t layout, const std::vector<std::string>& cameraGuids,
                             const ovixzentor::CustomSplitStruct& split, bool cycleElement,
                             const std::string& ownerGuid);
    bool DeleteView(const std::string& viewGuid);

    // These four leave out the views that belong to a custom cycle.
    bool GetViews(std::vector<ViewRef>& views) const;
    bool GetDefaultViews(std::vector<ViewRef>& views) const;
    bool GetCustomViews(std::vector<ViewRef>& views) const;

    // In the order of the view group or custom cycle; views that are gone are skipped.
    bool GetViewsOfGroup(std::vector<ViewRef>& views, const std::string& groupGuid) const;
    ViewRef GetViewByGUID(const std::string& viewGuid) const;
    // Counts on from the given view, backwards for a negative offset, and wraps round at either end.
    ViewRef GetViewByOffset(const std::string& viewGuid, int32_t offset) const;
    bool RemoveCameraFromViews(const std::string& cameraGuid);

    // Whether a cycle other than the given one has the name.
    bool IsCustomCycleNameUsed(const std::string& name, const std::string& cycleGuid) const;

    bool AddObserver(ovixzentor::IViewManagerObserver* observer) { return m_notifier.Add(observer); }
    bool RemoveObserver(ovixzentor::IViewManagerObserver* observer);
    // As RemoveObserver, but false for a null pointer.
    bool RemoveObserverChecked(ovixzentor::IViewManagerObserver* observer) { return m_notifier.Remove(observer); }

private:
    using ChangeType = ovixzentor::IViewManagerObserver::ChangeType;

    ViewRef AddViewToDB(ovixzentor::ViewStruct record);
    std::vector<ViewRef>::const_iterator find(const std::string& viewGuid) const;
    std::vector<ViewRef> unownedViews(const std::function<bool(const CView&)>& isWanted) const;

    bool addGrouping(protocol::ViewgroupAddRspData& response, const protocol::ViewgroupAdd& request, ChangeType type);
    bool deleteGroupings(const protocol::ViewgroupDelete& request, ChangeType type);
    bool modifyGrouping(const protocol::ViewgroupModify& request, const std::string& groupGuid, ChangeType type);

    std::vector<ViewRef> m_views;
    CViewNotifier<ovixzentor::IViewManagerObserver> m_notifier;
};

} // namespace WatchDeckPlugin
