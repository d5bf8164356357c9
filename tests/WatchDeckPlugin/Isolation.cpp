// What the plug-in's tests leave behind in the process, beyond what every program's tests do.

#include <RelayTelemetry/RelayTelemetryInfoManager.h>
#include <WatchDeckPlugin/WatchDeckPlugin.h>
#include <WatchDeckPlugin/controller/CycleElement/ChannelCaptureCacheMgr.h>
#include <WatchDeckPlugin/logical/Alarm/ClientAlarmEventPool.h>
#include <WatchDeckPlugin/logical/WorkState/BaseDBConn.h>
#include <playwindow/logical/Alarm/StreamPlayWindowAlarmListener.h>
#include <support/Isolation.h>

#include <QCoreApplication>

namespace {

void resetPlugin()
{
    WatchDeckPlugin::CWatchDeckPlugin* plugin = WatchDeckPlugin::CWatchDeckPlugin::Instance();
    // The page went with the test's fixture, but the listener that it connected lasts for the process, and would
    // release a second time the events that the next test takes for itself. Alarms still on their way to it reach it
    // first, and it releases them; after that none is made until a test listens again, as before the page first
    // opened.
    plugin->SetAlarmEventEnabled(false);
    QCoreApplication::sendPostedEvents();
    plugin->StopListeningToAlarms();
    OvixPlayWindow::CStreamPlayWindowAlarmListener::Instance()->forgetAlarms();
    // So that the next test's events start the pool from its first block again, as in a process of its own.
    WatchDeckPlugin::CClientAlarmEventPool::ReleaseUnusedBlocks();

    // Only what the next test's own saved work restores belongs in its report.
    relaytelemetry::CRelayTelemetryInfoManager::Instance()->forgetRestoredChannels();
    // The pictures went with the data folder, so the next test's cameras must be asked again, and a clock that a
    // test set must not outlive it.
    WatchDeckPlugin::CChannelCaptureCacheMgr::Instance()->SetClock({});
    // The database's folder is emptied after each test, and the next test finds its own file there.
    WatchDeckPlugin::CBaseDBConn::Instance()->Close();
}

const bool registered = (test::resetAfterEachTest(&resetPlugin), true);

} // namespace
