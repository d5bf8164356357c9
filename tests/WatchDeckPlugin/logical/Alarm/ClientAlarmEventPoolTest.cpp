/*
 * Follows alarm events from the pool that makes them to a receiver that gives them back. An event
 * is built from a record, travels by the plugin's signal and must be released by whoever takes it,
 * after which its place can be used again. Alarms may be posted from several threads at once, and
 * those of one thread must keep their order.
 */
#include <WatchDeckPlugin/Exports.h>
#include <WatchDeckPlugin/WatchDeckPlugin.h>
#include <WatchDeckPlugin/logical/Alarm/ClientAlarmEventPool.h>
#include <support/Wait.h>

#include <gmock/gmock.h>

using namespace WatchDeckPlugin;

namespace {

TEST(AlarmEventPool, AnEventOutlivesItsRecordAndTellsStartsFromEnds)
{
    // State 2 is a start and a pulse at once, while an unknown state such as 7 is neither.
    const std::tuple<int, bool, bool> cases[] = {
        {0, true, false}, {1, false, false}, {2, true, true}, {7, false, false}};
    for (const auto& [state, starts, pulse] : cases) {
        auto record = std::make_unique<ClientAlarmEventData>();
        record->iAlarmState = state;
        record->strAuxText = "Tür";
        record->vecLinkedGUIDs = {"a", "b"};
        CClientAlarmEventPool* event = CClientAlarmEventPool::CreateAlarmEvent(record.get());
        // The record is destroyed before the event is read, so the event must hold its own copies
        // of the text and the list.
        record.reset();

        EXPECT_EQ(event->IsAlarmStart(), starts) << state;
        EXPECT_EQ(event->IsPulseAlarm(), pulse) << state;
        EXPECT_TRUE(event->GetAuxText() == u"Tür");
        EXPECT_THAT(event->GetLinkedGUIDs(), testing::ElementsAre("a", "b"));
        EXPECT_TRUE(CClientAlarmEventPool::Release(event));
    }
    EXPECT_FALSE(CClientAlarmEventPool::Release(nullptr));
}

// Fills the first block of 32 and the block of 64 that the pool grows by, every place of both, so that a second round
// must find exactly the same places whichever of the two blocks the heap put lower.
TEST(AlarmEventPool, GrowsAndReusesItsBlocks)
{
    constexpr int kFirstTwoBlocks = 32 + 64;
    const auto takeAndReturn = [] {
        const ClientAlarmEventData record;
        // Only addresses are compared, as the events have been released by then. A set of 96 shows
        // that no place was given out twice.
        std::set<CClientAlarmEventPool*> events;
        for (int i = 0; i < kFirstTwoBlocks; ++i)
            events.insert(CClientAlarmEventPool::CreateAlarmEvent(&record));
        std::for_each(events.begin(), events.end(), &CClientAlarmEventPool::Release);
        return events;
    };
    const auto first = takeAndReturn();
    EXPECT_EQ(first.size(), static_cast<std::size_t>(kFirstTwoBlocks));
    EXPECT_EQ(takeAndReturn(), first);
}

TEST(AlarmEventPool, AlarmsFromManyThreadsArriveInOrderOnceEnabled)
{
    constexpr int kAlarmsEach = 200;
    const auto post = [](const std::string& source) {
        ClientAlarmEventData record;
        record.strSourceGUID = source;
        // Numbers the alarms of a source from 0 to 199 by their type, which lets the receiver
        // check their order.
        for (; record.iAlarmType < kAlarmsEach; ++record.iAlarmType)
            postMainViewAlarmMessage(&record);
    };
    std::thread(post, "too early").join();
    CWatchDeckPlugin* plugin = CWatchDeckPlugin::Instance();
    // The plugin must belong to the application's thread even though the first alarm was posted
    // from another one.
    EXPECT_EQ(plugin->thread(), qApp->thread());

    // The events cross threads under a lock of the test's own: the thread sanitizer cannot see Qt's event queue.
    std::mutex inboxMutex;
    std::vector<QObject*> inbox;
    QObject listener;
    const auto keep = [&](QObject* event) {
        const std::lock_guard lock(inboxMutex);
        inbox.push_back(event);
    };
    // A direct connection calls the lambda on the emitting thread, which is why the inbox needs
    // its lock.
    QObject::connect(plugin, &CWatchDeckPlugin::SignalClientAlarmEvent, &listener, keep, Qt::DirectConnection);

    std::map<std::string, int> received;
    const auto receive = [&] {
        const std::lock_guard lock(inboxMutex);
        for (QObject* object : std::exchange(inbox, {})) {
            auto* event = qobject_cast<CClientAlarmEventPool*>(object);
            // The count so far is the number expected next: after 0 and 1 it is 2, so a lost or
            // overtaken alarm shows up at once.
            EXPECT_EQ(event->GetAlarmType(), received[event->GetSourceGUID()]++);
            CClientAlarmEventPool::Release(event);
        }
        return received;
    };
    post("still disabled");
    plugin->SetAlarmEventEnabled(true);
    postMainViewAlarmMessage(nullptr);

    const std::map<std::string, int> expected = {{"a", kAlarmsEach}, {"b", kAlarmsEach}, {"c", kAlarmsEach}};
    std::vector<std::thread> sources;
    for (const auto& source : expected)
        sources.emplace_back(post, source.first);
    // Compares the whole map, so an alarm let through before enabling would add a source and the
    // two could never be equal. A failure here does not return, because the threads must still be
    // joined.
    EXPECT_TRUE(test::waitUntil([&] { return receive() == expected; }));
    for (std::thread& source : sources)
        source.join();
}

} // namespace
