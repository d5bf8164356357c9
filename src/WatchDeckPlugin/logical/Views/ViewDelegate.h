// The host's interface to one view; it keeps that view in memory, even after the view was deleted.
#pragma once

#include "View.h"

namespace WatchDeckPlugin {

class CViewDelegate final : public ovixzentor::IView {
public:
    explicit CViewDelegate(ViewRef view) : m_pView(std::move(view)) {}

    std::string GetGUID() const override { return m_pView->GetGUID(); }
    std::string GetName() const override { return m_pView->GetName(); }
    std::string GetOwnerGUID() const override { return m_pView->GetOwnerGUID(); }
    bool IsDefaultView() const override { return m_pView->IsDefaultView(); }
    uint32_t GetLayout() const override { return m_pView->GetLayout(); }
    bool GetCameraGUIDList(std::vector<std::string>& guids) const override { return m_pView->GetCameraGUIDList(guids); }
    ovixzentor::CustomSplitStruct GetCustomSplit() const override { return m_pView->GetCustomSplit(); }
    ovixzentor::ViewStruct GetViewRecord() const override { return m_pView->GetViewRecord(); }
    bool ContainsCamera(const std::string& guid) const override { return m_pView->ContainsCamera(guid); }

    bool ModifyName(const std::string& name) override { return m_pView->ModifyName(name); }
    bool ModifyLayout(uint32_t layout) override { return m_pView->ModifyLayout(layout); }
    bool ModifyCameras(const std::vector<std::string>& guids) override { return m_pView->ModifyCameras(guids); }
    bool ModifyCustomSplit(const ovixzentor::CustomSplitStruct& split) override
    {
        return m_pView->ModifyCustomSplit(split);
    }

    bool AddObserver(ovixzentor::IViewObserver* observer) override { return m_pView->AddObserver(observer); }
    bool RemoveObserver(ovixzentor::IViewObserver* observer) override { return m_pView->RemoveObserver(observer); }
    bool DetachObserver(ovixzentor::IViewObserver* observer) override { return m_pView->DetachObserver(observer); }

private:
    const ViewRef m_pView;
};

} // namespace WatchDeckPlugin
