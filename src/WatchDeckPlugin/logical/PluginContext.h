// What the host handed over at start-up, for everything in the plug-in to read.
#pragma once

#include <WatchDeckPlugin/HostRequests.h>

#include <Bedrock/Singleton.h>

#include <atomic>
#include <memory>

namespace ovixzentor {
class IAbstractDeviceManager;
class IGroupManager;
class ILocalDataManager;
class IVideoSystemConfig;
class IViewManager;
} // namespace ovixzentor

namespace WatchDeckPlugin {

/// Written on the GUI thread, and only while the pool is stopped; the host may replace the callback at any time.
class CPluginContext : public Bedrock::CSingleton<CPluginContext> {
public:
    /// The client type that neither counts previews nor reports them.
    static constexpr unsigned int kClientWithoutUsageEvents = 1;

    unsigned int GetClientType() const { return m_clientType; }
    void SetClientType(unsigned int type) { m_clientType = type; }

    std::shared_ptr<ovixzentor::IGroupManager> GetGroupManager() const { return m_pGroupManager; }
    void SetGroupManager(std::shared_ptr<ovixzentor::IGroupManager> manager) { m_pGroupManager = std::move(manager); }

    std::shared_ptr<ovixzentor::IAbstractDeviceManager> GetDeviceManager() const { return m_pDeviceManager; }
    void SetDeviceManager(std::shared_ptr<ovixzentor::IAbstractDeviceManager> manager)
    {
        m_pDeviceManager = std::move(manager);
    }

    ovixzentor::ILocalDataManager* GetLocalDataManager() const { return m_pLocalDataManager; }
    void SetLocalDataManager(ovixzentor::ILocalDataManager* manager) { m_pLocalDataManager = manager; }

    ovixzentor::IVideoSystemConfig* GetVideoSystemConfig() const { return m_pVideoSystemConfig; }
    void SetVideoSystemConfig(ovixzentor::IVideoSystemConfig* config) { m_pVideoSystemConfig = config; }

    ovixzentor::IViewManager* GetViewManager() const { return m_pViewManager; }
    void SetViewManager(ovixzentor::IViewManager* manager) { m_pViewManager = manager; }

    /// 0 until the host has named its system-configuration window.
    int GetSystemConfigWidgetWndID() const { return m_systemConfigWindowId; }
    void SetSystemConfigWidgetWndID(int windowId) { m_systemConfigWindowId = windowId; }

    NotifyCallback GetNotifyCallback() const { return m_callback; }
    void SetNotifyCallback(NotifyCallback callback) { m_callback = callback; }

    /// Lets go of the services and the callback; the client type and the window id stay.
    void Reset();

private:
    unsigned int m_clientType = 0;
    std::shared_ptr<ovixzentor::IGroupManager> m_pGroupManager;
    std::shared_ptr<ovixzentor::IAbstractDeviceManager> m_pDeviceManager;
    ovixzentor::ILocalDataManager* m_pLocalDataManager = nullptr;
    ovixzentor::IVideoSystemConfig* m_pVideoSystemConfig = nullptr;
    ovixzentor::IViewManager* m_pViewManager = nullptr;
    int m_systemConfigWindowId = 0;
    std::atomic<NotifyCallback> m_callback{nullptr};
};

} // namespace WatchDeckPlugin
