// The host's interface to the view manager, which the plug-in's own models use as well.
#pragma once

#include <ovixzentor/IViewManager.h>

namespace WatchDeckPlugin {

// Holds no data, so delegates can be made and dropped freely. Objects handed out as IView pointers
// belong to the caller until ReleaseView; records and GUIDs need no release.
class CViewManagerDelegate final : public ovixzentor::IViewManager {
public:
    // Gives the new view's GUID, or an empty string when the manager refuses. A split with three
    // windows takes either no camera GUIDs or three.
    std::string CreateCustomView(const std::string& name, uint32_t layout, const std::vector<std::string>& cameraGuids,
                                 const ovixzentor::CustomSplitStruct& split, bool cycleElement,
                                 const std::string& ownerGuid) override;
    std::string CreateView(const std::string& name, uint32_t layout, const std::vector<std::string>& cameraGuids,
                           bool cycleElement, const std::string& ownerGuid) override;
    bool DeleteView(const std::string& viewGuid) override;

    // Replaces what the list held, as the other record getters and the getters of IView lists do.
    void GetViewRecords(std::vector<ovixzentor::ViewStruct>& records) const override;
    bool GetViewsOfGroup(std::vector<ovixzentor::IView*>& views, const std::string& groupGuid) const override;
    void GetDefaultViewRecords(std::vector<ovixzentor::ViewStruct>& records) const override;
    void GetCustomViewRecords(std::vector<ovixzentor::ViewStruct>& records) const override;
    bool RemoveCameraFromViews(const std::string& cameraGuid) override;
    ovixzentor::IView* GetViewByGUID(const std::string& viewGuid) const override;
    bool GetViews(std::vector<ovixzentor::IView*>& views) const override;
    bool GetDefaultViews(std::vector<ovixzentor::IView*>& views) const override;
    bool GetCustomViews(std::vector<ovixzentor::IView*>& views) const override;
    bool ReleaseView(ovixzentor::IView* view) const override;
    // Custom views only, so this is not the length of the list from GetViews.
    int32_t GetViewCount() const override;

    // Adds to the list, unlike GetViews, which replaces it: two reads into the same list leave
    // each group in it twice.
    bool GetAllViewGroups(protocol::ViewgroupListData& groups) const override;
    bool AddViewGroup(protocol::ViewgroupAddRspData& response, const protocol::ViewgroupAdd& request) override;
    bool DeleteViewGroup(const protocol::ViewgroupDelete& request) override;
    bool ModifyViewGroup(const protocol::ViewgroupModify& request, const std::string& groupGuid) override;
    bool GetViewGroupByGUID(protocol::ViewgroupModify& group, const std::string& groupGuid) const override;

    bool GetAllCustomCycles(protocol::ViewgroupListData& cycles) const override;
    bool AddCustomCycle(protocol::ViewgroupAddRspData& response, const protocol::ViewgroupAdd& request) override;
    bool DeleteCustomCycle(const protocol::ViewgroupDelete& request) override;
    bool ModifyCustomCycle(const protocol::ViewgroupModify& request, const std::string& groupGuid) override;

    // The observer is called on the notify loop, whichever thread made the change. False for a
    // null pointer only.
    bool AddObserver(ovixzentor::IViewManagerObserver* observer) override;
    // Same as AddObserver; an observer added through either is removed through RemoveObserver.
    bool AddObserverEx(ovixzentor::IViewManagerObserver* observer) override { return AddObserver(observer); }
    bool RemoveObserver(ovixzentor::IViewManagerObserver* observer) override;

    bool AddCustomCycleEx(protocol::ViewgroupAddRspData& response, const protocol::ViewgroupAdd& request)
    {
        return AddCustomCycle(response, request);
    }
};

} // namespace WatchDeckPlugin
