// The store of views, view groups and custom window cycles, and the observer of what comes and goes in it.
#pragma once

#include <ovixzentor/IView.h>

#include <memory>

namespace protocol {
struct ViewgroupAdd;
struct ViewgroupAddRspData;
struct ViewgroupDelete;
struct ViewgroupListData;
struct ViewgroupModify;
} // namespace protocol

namespace ovixzentor {

class IViewManagerObserver {
public:
    enum ChangeType : uint32_t {
        ViewCreated = 0,
        ViewDeleted = 1,
        ViewGroupAdded = 2,
        ViewGroupModified = 3,
        ViewGroupDeleted = 4,
        CustomCycleAdded = 5,
        CustomCycleModified = 6,
        CustomCycleDeleted = 7,
    };

    struct Param {
        uint32_t type = ViewCreated;
        std::string viewGuid;
        std::string groupGuid; // of a view group or a custom cycle
        std::string groupName;
        std::vector<std::string> viewGuids;
    };

    // Called on the notify loop's thread.
    virtual void Update(const Param& param) = 0;

protected:
    ~IViewManagerObserver() = default;
};

// Every IView handed out is a new object, which the receiver gives back with ReleaseView.
class IViewManager {
public:
    virtual ~IViewManager() = default;

    // Both give the new view's GUID, or an empty text. The cameras are none, or one for each window.
    virtual std::string CreateCustomView(const std::string& name, uint32_t layout,
                                         const std::vector<std::string>& cameraGuids, const CustomSplitStruct& split,
                                         bool cycleElement, const std::string& ownerGuid) = 0;
    virtual std::string CreateView(const std::string& name, uint32_t layout,
                                   const std::vector<std::string>& cameraGuids, bool cycleElement,
                                   const std::string& ownerGuid) = 0;
    virtual bool DeleteView(const std::string& viewGuid) = 0;

    virtual void GetViewRecords(std::vector<ViewStruct>& records) const = 0;
    virtual bool GetViewsOfGroup(std::vector<IView*>& views, const std::string& groupGuid) const = 0;
    virtual void GetDefaultViewRecords(std::vector<ViewStruct>& records) const = 0;
    virtual void GetCustomViewRecords(std::vector<ViewStruct>& records) const = 0;
    virtual bool RemoveCameraFromViews(const std::string& cameraGuid) = 0;
    virtual IView* GetViewByGUID(const std::string& viewGuid) const = 0;
    virtual bool GetViews(std::vector<IView*>& views) const = 0;
    virtual bool GetDefaultViews(std::vector<IView*>& views) const = 0;
    virtual bool GetCustomViews(std::vector<IView*>& views) const = 0;
    virtual bool ReleaseView(IView* view) const = 0;
    // The views that the operator saved: neither the default views nor those of custom cycles count.
    virtual int32_t GetViewCount() const = 0;

    virtual bool GetAllViewGroups(protocol::ViewgroupListData& groups) const = 0;
    virtual bool AddViewGroup(protocol::ViewgroupAddRspData& response, const protocol::ViewgroupAdd& request) = 0;
    virtual bool DeleteViewGroup(const protocol::ViewgroupDelete& request) = 0;
    virtual bool ModifyViewGroup(const protocol::ViewgroupModify& request, const std::string& groupGuid) = 0;
    // False only when the store cannot be read; an unknown GUID leaves the record as it is.
    virtual bool GetViewGroupByGUID(protocol::ViewgroupModify& group, const std::string& groupGuid) const = 0;

    virtual bool GetAllCustomCycles(protocol::ViewgroupListData& cycles) const = 0;
    virtual bool AddCustomCycle(protocol::ViewgroupAddRspData& response, const protocol::ViewgroupAdd& request) = 0;
    virtual bool DeleteCustomCycle(const protocol::ViewgroupDelete& request) = 0;
    virtual bool ModifyCustomCycle(const protocol::ViewgroupModify& request, const std::string& groupGuid) = 0;

    virtual bool AddObserver(IViewManagerObserver* observer) = 0;
    virtual bool AddObserverEx(IViewManagerObserver* observer) = 0;
    virtual bool RemoveObserver(IViewManagerObserver* observer) = 0;
};

struct ViewReleaser {
    const IViewManager* manager = nullptr;

    void operator()(IView* view) const { manager->ReleaseView(view); }
};

// A view object that goes back to its manager by itself.
using OwnedView = std::unique_ptr<IView, ViewReleaser>;

inline OwnedView ownView(IView* view, const IViewManager& manager)
{
    return {view, ViewReleaser{&manager}};
}

} // namespace ovixzentor
