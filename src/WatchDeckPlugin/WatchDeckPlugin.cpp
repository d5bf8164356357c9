/*
 * Passes the host's calls on to the singletons that do the work. The setters store the host's
 * services in the shared plug-in context, and InitUI reads the group and view managers from there,
 * so these two must be set before the first InitUI. Alarms take their own path: PostAlarmMessage,
 * on whatever thread the host uses, wraps a record in an event and emits it to the one connected
 * listener. An atomic flag closes that path while no listener is connected. The user interface is
 * built once and survives a restart of the logic; a later InitUI just reconnects it to the host.
 */
#include "WatchDeckPlugin.h"

#include "container/MainViewContainer.h"
#include "container/MainViewUI.h"
#include "logical/Alarm/AlarmListener.h"
#include "logical/Alarm/ClientAlarmEventPool.h"
#include "logical/Host/MainViewSystemConfigManager.h"
#include "logical/WorkState/BaseDBConn.h"
#include "logical/WorkState/DBCheckImpl.h"
#include "logical/WorkState/MainViewWorkStateMgr.h"

#include <Bedrock/Logger.h>
#include <utility_kit/ThreadPoolStealModel.h>

#include <QCoreApplication>

namespace WatchDeckPlugin {
namespace {

constexpr int kStealingThreads = 8;

} // namespace

// Qt lets an object be moved only from the thread it belongs to, which holds here because that is
// the thread constructing it. Without an application object it stays on that thread.
CWatchDeckPlugin::CWatchDeckPlugin()
{
    // The first export to be called may be an alarm on another of the host's threads.
    if (const QCoreApplication* application = QCoreApplication::instance())
        moveToThread(application->thread());
}

CWatchDeckPlugin::~CWatchDeckPlugin() = default;

void CWatchDeckPlugin::SetGroupManager(std::shared_ptr<ovixzentor::IGroupManager> manager)
{
    CPluginContext::Instance()->SetGroupManager(std::move(manager));
}

void CWatchDeckPlugin::SetDeviceManager(std::shared_ptr<ovixzentor::IAbstractDeviceManager> manager)
{
    CPluginContext::Instance()->SetDeviceManager(std::move(manager));
}

void CWatchDeckPlugin::SetVideoSystemConfig(ovixzentor::IVideoSystemConfig* config)
{
    // UninitLogical destroys this manager, so the host must call this again before the next
    // InitUI; otherwise ConnectToHost finds no manager and connects nothing.
    CMainViewSystemConfigManager::CreateInstance(config, nullptr, this);
    CPluginContext::Instance()->SetVideoSystemConfig(config);
}

void CWatchDeckPlugin::SetSystemConfigWidgetWndID(int windowId)
{
    CPluginContext::Instance()->SetSystemConfigWidgetWndID(windowId);
}

void CWatchDeckPlugin::SetLocalDataManager(ovixzentor::ILocalDataManager* manager)
{
    // A raw pointer, unlike the shared group and device managers, so nothing here keeps the object
    // alive.
    CPluginContext::Instance()->SetLocalDataManager(manager);
}

void CWatchDeckPlugin::SetViewManager(ovixzentor::IViewManager* manager)
{
    CPluginContext::Instance()->SetViewManager(manager);
}

void CWatchDeckPlugin::SetNotifyCallback(NotifyCallback callback)
{
    CPluginContext::Instance()->SetNotifyCallback(callback);
}

void CWatchDeckPlugin::ResetContext()
{
    CPluginContext::Instance()->Reset();
}

bool CWatchDeckPlugin::InitDatabase()
{
    // A named object, because the error text is read from it after Exec has failed.
    CDBCheckImpl check;
    if (ScreenModelKit::CDBCheckOperation(check).Exec() == ScreenModelKit::kDBSuccess)
        return true;
    LOG_FATAL("InitDatabase error, msg: %s", check.GetErrorMsg().c_str());
    return false;
}

bool CWatchDeckPlugin::InitLogical(int clientType)
{
    // Open before Init, which loads the saved work.
    CBaseDBConn::Instance()->Open();
    CMainViewWorkStateMgr::Instance()->Init();
    CPluginContext::Instance()->SetClientType(clientType);
    utility_kit::CThreadPoolStealModel::Instance()->Init(kStealingThreads);
    return true;
}

void CWatchDeckPlugin::UninitLogical()
{
    // The pool ends first, so that its tasks do not run on while the system-config manager goes.
    utility_kit::CThreadPoolStealModel::Instance()->Uninit();
    CMainViewSystemConfigManager::DestroyInstance();
}

void CWatchDeckPlugin::InitUI()
{
    if (m_pMainViewUI) {
        CMainViewContainer::Instance()->ConnectToHost();
        return;
    }
    ListenToAlarms(*CAlarmListener::Instance());
    const CPluginContext* context = CPluginContext::Instance();
    m_pMainViewUI = std::make_unique<CMainViewUI>(context->GetGroupManager(), context->GetViewManager());

    // This object lasts until the process ends, which is too late to delete widgets or to join threads.
    qAddPostRoutine([] {
        // The host may already have called either of these, so both must bear a repeat; in
        // UninitUI, resetting an empty pointer does nothing.
        Instance()->UninitLogical();
        Instance()->UninitUI();
    });
}

void CWatchDeckPlugin::UninitUI()
{
    m_pMainViewUI.reset();
}

void CWatchDeckPlugin::PostAlarmMessage(const ClientAlarmEventData* record)
{
    // Tested before the event is made, since nobody would release an event made without a
    // listener.
    if (!m_alarmEventsEnabled || !record)
        return;
    CClientAlarmEventPool* event = nullptr;
    try {
        event = CClientAlarmEventPool::CreateAlarmEvent(record);
    } catch (const std::bad_alloc&) {
        // Dropped without a word: logging would need memory too.
        return;
    }
    emit SignalClientAlarmEvent(event);
}

void CWatchDeckPlugin::ListenToAlarms(CAlarmListener& listener)
{
    // Each listener releases the events that it takes, so a second one would release them again.
    if (m_pAlarmListener && m_pAlarmListener != &listener)
        disconnectAlarmListener();
    // Set after the disconnect above, which still needs the old pointer. Passing the same listener
    // again skips that step, and the unique connections below keep its events from arriving twice.
    m_pAlarmListener = &listener;
    // In this order, or an event could be emitted that nobody releases.
    connect(this, &CWatchDeckPlugin::SignalClientAlarmEvent, &listener, &CAlarmListener::OnClientAlarmEvent,
            Qt::UniqueConnection);
    connect(&listener, &QObject::destroyed, this, &CWatchDeckPlugin::onAlarmListenerDestroyed, Qt::UniqueConnection);
    SetAlarmEventEnabled(true);
}

void CWatchDeckPlugin::StopListeningToAlarms()
{
    // The reverse of ListenToAlarms: the flag goes down before the connection does.
    SetAlarmEventEnabled(false);
    if (m_pAlarmListener)
        disconnectAlarmListener();
    m_pAlarmListener = nullptr;
}

// Needs a live m_pAlarmListener, which both callers check; the QPointer turns null by itself when
// the listener is destroyed.
void CWatchDeckPlugin::disconnectAlarmListener()
{
    disconnect(this, &CWatchDeckPlugin::SignalClientAlarmEvent, m_pAlarmListener, &CAlarmListener::OnClientAlarmEvent);
    // If this connection stayed, the later death of a replaced listener would switch off the
    // alarms of its successor.
    disconnect(m_pAlarmListener, &QObject::destroyed, this, &CWatchDeckPlugin::onAlarmListenerDestroyed);
}

} // namespace WatchDeckPlugin
