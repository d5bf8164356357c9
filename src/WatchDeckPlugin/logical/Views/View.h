// A view in memory: it checks each change, stores it and only then shows it to readers and observers.
#pragma once

#include "Entity.h"
#include "ViewNotifier.h"

#include <ovixzentor/IView.h>

namespace protocol {
struct ViewParam;
}

namespace WatchDeckPlugin {

// For the GUI thread; only observers may come and go on any thread.
class CView : public CEntity {
public:
    explicit CView(ovixzentor::ViewStruct record);

    // 0 for a custom layout and for an unknown one.
    static int GetWindowCountByLayout(uint32_t layout);

    std::string GetName() const { return m_record.name; }
    std::string GetOwnerGUID() const { return m_record.ownerGUID; }
    bool IsDefaultView() const { return m_record.kind == ovixzentor::ViewKind::Default; }
    uint32_t GetLayout() const { return m_record.layout; }
    bool GetCameraGUIDList(std::vector<std::string>& cameraGuids) const;
    ovixzentor::CustomSplitStruct GetCustomSplit() const { return m_record.customSplit; }
    ovixzentor::ViewStruct GetViewRecord() const { return m_record; }
    bool ContainsCamera(const std::string& cameraGuid) const;

    bool ModifyName(const std::string& name);
    bool ModifyLayout(uint32_t layout);
    bool ModifyCameras(const std::vector<std::string>& cameraGuids);
    bool ModifyCustomSplit(const ovixzentor::CustomSplitStruct& split);
    // Empties every window that shows the camera.
    void RemoveCamera(const std::string& cameraGuid);

    bool AddObserver(ovixzentor::IViewObserver* observer) { return m_notifier.Add(observer); }
    bool RemoveObserver(ovixzentor::IViewObserver* observer) { return m_notifier.Remove(observer); }
    bool DetachObserver(ovixzentor::IViewObserver* observer);

private:
    using ChangeType = ovixzentor::IViewObserver::ChangeType;

    bool isChangeable() const { return IsAlive() && !IsDefaultView(); }
    std::string settledSplitGuid(const ovixzentor::CustomSplitStruct& split) const;
    bool commit(const ovixzentor::ViewStruct& changed, const protocol::ViewParam& request, ChangeType type,
                const ovixzentor::CustomSplitStruct& announcedSplit = {});

    ovixzentor::ViewStruct m_record;
    CViewNotifier<ovixzentor::IViewObserver> m_notifier;
};

using ViewRef = Bedrock::CRefPtr<CView>;

} // namespace WatchDeckPlugin
