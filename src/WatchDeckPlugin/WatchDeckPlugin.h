// The plug-in object: through it the exported functions store the host's services, start and stop the logic, build
// the user interface and pass alarms on.
#pragma once

#include "ClientAlarmEventData.h"
#include "logical/PluginContext.h"

#include <QObject>
#include <QPointer>

namespace WatchDeckPlugin {

class CAlarmListener;
class CMainViewUI;

/// The exports work on Instance(). Qt's plug-in loader makes a second object, which shares the context with it.
class CWatchDeckPlugin : public QObject, public Bedrock::CSingleton<CWatchDeckPlugin> {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "WatchDeckPlugin")

public:
    CWatchDeckPlugin();
    ~CWatchDeckPlugin() override;

    // The operations that a host's frame knows a plug-in by, in the order in which it knows them.
    virtual void SetGroupManager(std::shared_ptr<ovixzentor::IGroupManager> manager);
    virtual void SetLocalDataManager(ovixzentor::ILocalDataManager* manager);
    virtual void SetViewManager(ovixzentor::IViewManager* manager);
    /// Loads the saved work and starts the pool. It builds no widget, so it may run off the GUI thread. Always true:
    /// what cannot be read is left out.
    virtual bool InitLogical(int clientType);
    /// The user interface outlives UninitLogical; it goes with UninitUI, at the latest when the application does.
    virtual void InitUI();
    virtual void UninitLogical();
    virtual void ResetContext();
    virtual std::string GetPluginName() const { return "WatchDeckPlugin"; }
    virtual CMainViewUI* GetMainViewUI() const { return m_pMainViewUI.get(); }

    void SetDeviceManager(std::shared_ptr<ovixzentor::IAbstractDeviceManager> manager);
    /// Also creates the system-config manager, unless it exists.
    void SetVideoSystemConfig(ovixzentor::IVideoSystemConfig* config);
    void SetSystemConfigWidgetWndID(int windowId);
    void SetNotifyCallback(NotifyCallback callback);

    /// Checks that the local database can be used, creating what it lacks.
    bool InitDatabase();
    void UninitUI();

    /// Whoever enables alarm events must be connected to SignalClientAlarmEvent. Both work on any thread.
    void SetAlarmEventEnabled(bool enabled) { m_alarmEventsEnabled = enabled; }
    void PostAlarmMessage(const ClientAlarmEventData* record);
    /// Hands the host's alarm events to the listener from now on, in place of the one before, and stops taking them
    /// once the listener is gone.
    void ListenToAlarms(CAlarmListener& listener);
    /// Undoes ListenToAlarms: no event is made and none is handed on, as before the user interface first started.
    /// Events already on their way still reach the listener. For tests, since the listener of InitUI lasts for the
    /// process.
    void StopListeningToAlarms();

signals:
    /// Carries a CClientAlarmEventPool, which the receiver must release.
    void SignalClientAlarmEvent(QObject* pAlarmEvent);

private:
    void onAlarmListenerDestroyed() { SetAlarmEventEnabled(false); }
    void disconnectAlarmListener();

    std::atomic<bool> m_alarmEventsEnabled = false;
    QPointer<CAlarmListener> m_pAlarmListener;
    std::unique_ptr<CMainViewUI> m_pMainViewUI;
};

} // namespace WatchDeckPlugin
