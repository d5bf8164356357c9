/*
 * Posts alarm records the way a host does and checks which state changes the listener announces
 * and which alarms it holds active for a camera. A record becomes a pooled event, which the plugin
 * hands by signal to the current listener, and the listener drops it or turns it into a change.
 * Pulses have no end record, so a dealer thread ends them by a clock that the tests set by hand.
 * Changes are collected until takeChanges() empties the list, so each check sees those since the
 * last one.
 */
#include <WatchDeckPlugin/Exports.h>
#include <WatchDeckPlugin/WatchDeckPlugin.h>
#include <WatchDeckPlugin/logical/Alarm/AlarmListener.h>
#include <WatchDeckPlugin/logical/Alarm/ClientAlarmEventPool.h>
#include <support/Site.h>
#include <support/Wait.h>
#include <viewmodels/AlarmParam.h>

#include <gmock/gmock.h>

using namespace WatchDeckPlugin;
using namespace std::chrono_literals;
using AlarmState::kEnd;
using AlarmState::kPulse;
using AlarmState::kStart;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class AlarmListener : public testing::Test {
protected:
    using Change = std::tuple<std::string, int, bool, std::string>;

    // The lambda is connected without a receiver object, so it runs on whichever thread emits. It
    // needs no lock as long as the listener announces on the GUI thread.
    AlarmListener()
    {
        const auto record = [this](const std::string& key, const std::string&, int type, bool on, const QString& name) {
            m_changes.emplace_back(key, type, on, name.toStdString());
        };
        QObject::connect(&listener, &CAlarmListener::SignalUpdateAlarmState, record);
        CWatchDeckPlugin::Instance()->ListenToAlarms(listener);
    }

    static void post(const std::string& source, int type, int state, int kind = 1, std::vector<std::string> linked = {})
    {
        ClientAlarmEventData record;
        record.strSourceGUID = source;
        record.iAlarmType = type;
        record.iAlarmState = state;
        record.iEventKind = kind;
        record.vecLinkedGUIDs = std::move(linked);
        postMainViewAlarmMessage(&record);
    }

    std::vector<Change> takeChanges() { return std::exchange(m_changes, {}); }

    // The lookup must succeed for a known camera even when none of its alarms is active, since one
    // test polls this until the list is empty.
    std::vector<int> activeTypes(const std::string& cameraName) const
    {
        QVariantList alarms;
        EXPECT_TRUE(listener.GetCameraAlarmInfo(&site.camera(cameraName), alarms));
        std::vector<int> types;
        for (const QVariant& alarm : qAsConst(alarms))
            types.push_back(alarm.value<AlarmParam>().type);
        return types;
    }

    void setTime(std::chrono::seconds time) { m_time = time; }

    // Returns when a whole pass has seen the new time: the pass after it has begun. A pulse must outlast it.
    void advanceTo(std::chrono::seconds time)
    {
        setTime(time);
        // The count is read after the time is set, so a later reading returns the new time. From a
        // count of 7, reading 8 opens a pass with that time and reading 9 shows that the pass is
        // over. A dealer without pulses takes no readings, and the wait would fail.
        const int readings = m_readings;
        ASSERT_TRUE(test::waitUntil([&] { return m_readings >= readings + 2; }));
        test::settle();
    }

private:
    std::chrono::seconds readClock()
    {
        ++m_readings;
        return m_time;
    }

    // The dealer's thread reads the clock while the test sets it, hence the atomics. They stand
    // before the listener, so they exist before it starts and outlive it.
    std::atomic<std::chrono::seconds> m_time = 0s;
    std::atomic<int> m_readings = 0;
    std::vector<Change> m_changes;

protected:
    test::Site site;
    const std::string gate = site.camera("Gate").getElementGUID();
    const std::string dock = site.camera("Dock").getElementGUID();
    CAlarmListener listener{{[this] { return readClock(); }, 1ms}};
};

TEST_F(AlarmListener, FindsTheCameraByTheKindOfEvent)
{
    // Kinds 1 and 14 belong to the source itself, even if cameras are linked. Kind 3 belongs to
    // the first linked camera: A is announced, B is not.
    post("S", 3, kStart, 1, {"A"});
    post("T", 2, kStart, 14);
    post("S", 3, kStart, 3, {"A", "B"});
    EXPECT_THAT(takeChanges(),
                ElementsAre(Change("S", 3, true, "MotionDetectionAlarm"), Change("T", 2, true, "VideoLossAlarm"),
                            Change("A", 3, true, "MotionDetectionAlarm")));

    // Four events that must be dropped: kind 2, kind 3 with no linked camera, a type outside live
    // view, and an object that is no alarm event.
    post("S", 3, kStart, 2, {"A"});
    post("S", 3, kStart, 3);
    post("S", 1203, kStart);
    QObject notAnEvent;
    emit CWatchDeckPlugin::Instance()->SignalClientAlarmEvent(&notAnEvent);
    EXPECT_THAT(takeChanges(), IsEmpty());
}

// Each listener releases the events that it takes: two that both took one would release it twice.
TEST_F(AlarmListener, ANewListenerTakesTheEventsInPlaceOfTheOneBefore)
{
    std::vector<std::string> heardByNext;
    {
        CAlarmListener next{{[] { return 0s; }, 1ms}};
        QObject::connect(
            &next, &CAlarmListener::SignalUpdateAlarmState,
            [&](const std::string& key, const std::string&, int, bool, const QString&) { heardByNext.push_back(key); });
        CWatchDeckPlugin::Instance()->ListenToAlarms(next);
        post("S", 3, kStart);
        EXPECT_THAT(heardByNext, ElementsAre("S"));
        EXPECT_THAT(takeChanges(), IsEmpty());

        CWatchDeckPlugin::Instance()->ListenToAlarms(listener);
        post("T", 3, kStart);
        EXPECT_THAT(heardByNext, ElementsAre("S"));
        EXPECT_THAT(takeChanges(), ElementsAre(Change("T", 3, true, "MotionDetectionAlarm")));
    }
    // The one before is gone, but the current one still takes them.
    post("U", 3, kStart);
    EXPECT_THAT(takeChanges(), ElementsAre(Change("U", 3, true, "MotionDetectionAlarm")));
}

TEST_F(AlarmListener, AcceptsOnlyTheTypesOfLiveView)
{
    for (int type : {0, 2, 3, 6, 801, 803, 901, 904, 1001, 1101, 1110, 1202, 100001, 199999, 209500, 209516})
        EXPECT_FALSE(CAlarmListener::isAlarmTypeFiltered(type)) << type;
    // True means that the type is rejected. The values sit next to accepted ones to pin the ends
    // of the ranges, such as 1100 and 1111 around 1101 to 1110.
    for (int type : {-1, 1, 4, 18, 800, 902, 1100, 1111, 1203, 100000, 200000, 209000, 209517})
        EXPECT_TRUE(CAlarmListener::isAlarmTypeFiltered(type)) << type;
}

TEST_F(AlarmListener, ReturnsEveryEventToThePoolEvenIfItIsDropped)
{
    for (int kind : {1, 2, 3}) {
        ClientAlarmEventData record;
        record.iEventKind = kind;
        // A QPointer becomes null when its object is destroyed, so it shows that the event was
        // released by the time the emit returned.
        const QPointer event = CClientAlarmEventPool::CreateAlarmEvent(&record);
        emit CWatchDeckPlugin::Instance()->SignalClientAlarmEvent(event);
        EXPECT_TRUE(event.isNull()) << kind;
    }
}

TEST_F(AlarmListener, AnAlarmStaysActiveUntilEachOfItsStartsHasEnded)
{
    post(gate, 1103, kStart);
    post(gate, 3, kStart);
    post(gate, 3, kStart);
    post(gate, 3, kEnd);
    // Type 3 was started twice and ended once, so one start is left and it stays active. All four
    // records were announced, the end included.
    EXPECT_THAT(activeTypes("Gate"), ElementsAre(3, 1103));
    EXPECT_EQ(takeChanges().size(), 4U);

    // An end without a start is still announced, but must not count against the same type on
    // another camera.
    post(dock, 3, kEnd);
    EXPECT_THAT(takeChanges(), ElementsAre(Change(dock, 3, false, "MotionDetectionAlarm")));
    EXPECT_THAT(activeTypes("Gate"), ElementsAre(3, 1103));

    post(gate, 3, kEnd);
    post(gate, 3, kEnd);
    EXPECT_THAT(activeTypes("Gate"), ElementsAre(1103));

    // Starts with an entry in the list, to show that a failed lookup empties it too.
    QVariantList alarms{1};
    EXPECT_FALSE(listener.GetCameraAlarmInfo(nullptr, alarms));
    EXPECT_TRUE(alarms.isEmpty());
}

TEST_F(AlarmListener, EachPulseEndsByItsOwnTimeAndWithoutAName)
{
    post(gate, 3, kPulse);
    post(dock, 2, kStart);
    advanceTo(5s);
    post(gate, 3, kPulse);
    EXPECT_EQ(takeChanges().front(), Change(gate, 3, true, "MotionDetectionAlarm"));

    // A pulse lasts until more than 10 seconds have passed. The first, from 0 s, is still on at 10
    // s and over at 11 s, while the second, from 5 s, keeps type 3 active until 16 s.
    advanceTo(10s);
    EXPECT_THAT(takeChanges(), IsEmpty());
    advanceTo(11s);
    EXPECT_THAT(takeChanges(), ElementsAre(Change(gate, 3, false, "")));
    EXPECT_THAT(activeTypes("Gate"), ElementsAre(3));
    // Not advanceTo(): once the last pulse has ended, the dealer stops reading the clock and the
    // second reading might not come.
    setTime(16s);
    EXPECT_TRUE(test::waitUntil([&] { return activeTypes("Gate").empty(); }));
    EXPECT_THAT(takeChanges(), ElementsAre(Change(gate, 3, false, "")));
    EXPECT_THAT(activeTypes("Dock"), ElementsAre(2));

    // The dealer, which has had nothing to watch, wakes for the next pulse.
    post(gate, 3, kPulse);
    advanceTo(26s);
    EXPECT_THAT(activeTypes("Gate"), ElementsAre(3));
}

TEST_F(AlarmListener, AnAlarmFromAnotherThreadIsAnnouncedOnTheGuiThread)
{
    std::thread([this] { post(gate, 3, kStart); }).join();
    // The thread has ended, yet nothing is announced until the GUI thread processes its events.
    EXPECT_THAT(takeChanges(), IsEmpty());
    test::settle();
    EXPECT_THAT(takeChanges(), ElementsAre(Change(gate, 3, true, "MotionDetectionAlarm")));
}

TEST(PulseAlarmDealer, StopsWithoutWaitingForItsNextPass)
{
    // With a pass only once an hour, the wait can succeed only if Stop() interrupts the dealer's
    // sleep.
    PluseAlarmWarnStatDealer dealer(nullptr, {&PulseClock::steadyTime, 1h});
    dealer.start();
    dealer.Stop();
    EXPECT_TRUE(dealer.wait(QDeadlineTimer(test::kPatience)));
}

} // namespace
