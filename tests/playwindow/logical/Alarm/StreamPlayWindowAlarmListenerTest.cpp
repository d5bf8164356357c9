/*
 * Feeds numbered alarm starts and ends for one camera into the listener and reads them back in two
 * ways. The replay, asked for by camera, holds at most one alarm of each kind, while the list of
 * active types, asked for by GUID, counts starts against ends. The fixture writes under the GUID
 * of "Gate", so "Dock" stands for a camera without alarms.
 */
#include <playwindow/logical/Alarm/StreamPlayWindowAlarmListener.h>
#include <support/Site.h>

#include <gmock/gmock.h>

using namespace OvixPlayWindow;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;

namespace {

class WindowAlarms : public testing::Test {
protected:
    void start(int type, const QString& name = {}) { listener.UpdateAlarmState(m_gate, type, true, name); }
    void end(int type) { listener.UpdateAlarmState(m_gate, type, false, {}); }

    std::vector<std::pair<int, std::string>> replayed(const std::string& cameraName = "Gate") const
    {
        QList<QVariant> alarms;
        EXPECT_TRUE(listener.GetCameraAlarmParams(&m_site.camera(cameraName), alarms));
        std::vector<std::pair<int, std::string>> result;
        for (const QVariant& entry : qAsConst(alarms)) {
            const auto alarm = entry.value<AlarmParam>();
            result.emplace_back(alarm.type, alarm.name.toStdString());
        }
        return result;
    }

    std::vector<std::pair<int, std::string>> active() const
    {
        std::vector<std::pair<int, std::string>> result;
        for (const auto& [type, name] : listener.GetActiveAlarmTypes(m_gate))
            result.emplace_back(type, name.toStdString());
        return result;
    }

    CStreamPlayWindowAlarmListener listener;

private:
    test::Site m_site;
    // Initialised from m_site, so it must stay declared after it.
    const std::string m_gate = m_site.camera("Gate").getElementGUID();
};

// One record serves both: the windows forget a kind at its first end, the tree keeps a type until each start has ended.
TEST_F(WindowAlarms, TheTreeCountsStartsWhereTheWindowsKeepTheLatestOfEachKind)
{
    start(100002, "A");
    // 100002 and 209501 share a kind, so the single end of 100002 empties the replay although
    // 209501 has two starts open.
    start(209501, "B");
    start(209501, "C");
    end(100002);
    EXPECT_THAT(replayed(), IsEmpty());
    EXPECT_THAT(active(), ElementsAre(Pair(209501, "C")));

    end(209501);
    EXPECT_THAT(active(), ElementsAre(Pair(209501, "C")));
    end(209501);
    // Two starts, three ends: the surplus end must leave the type inactive.
    end(209501);
    EXPECT_THAT(active(), IsEmpty());
}

TEST_F(WindowAlarms, AreReplayedOnceEachInTheOrderOfTheirKinds)
{
    for (int type : {100001, 2, 3, 3, 1103, 18, 17})
        start(type);
    // 1103, 18 and 17 are active but not replayed, and the second start of 3 adds no second entry.
    EXPECT_THAT(replayed(), ElementsAre(Pair(3, ""), Pair(2, ""), Pair(100001, "")));
    EXPECT_THAT(replayed("Dock"), IsEmpty());

    end(3);
    end(6);
    EXPECT_THAT(replayed(), ElementsAre(Pair(2, ""), Pair(100001, "")));

    // Starts with an entry in it to show that a failed call clears the list too.
    QList<QVariant> alarms{1};
    EXPECT_FALSE(listener.GetCameraAlarmParams(nullptr, alarms));
    EXPECT_TRUE(alarms.isEmpty());
}

TEST_F(WindowAlarms, TypesOfOneKindReplaceAndEndEachOther)
{
    // In the second row 209031 was never started, yet it ends 209038, because the kind decides and
    // not the type.
    for (const auto& [first, second, ending] : {std::tuple(100002, 209501, 100002), {209005, 209038, 209031}}) {
        start(first, "A");
        start(second, "B");
        EXPECT_THAT(replayed(), ElementsAre(Pair(second, "B")));
        end(ending);
        EXPECT_THAT(replayed(), IsEmpty());
    }
}

TEST_F(WindowAlarms, AreShownOnlyIfTheyHaveAKind)
{
    // 18 and 1103 count as shown here although a replay leaves them out.
    for (int type : {0, 18, 1103, 1203, 101004, 101009, 209000, 209031, 209514})
        EXPECT_TRUE(listener.IsShownAlarmType(type)) << type;
    for (int type : {-1, 17, 100019, 100046, 101003, 101058, 209032, 209512})
        EXPECT_FALSE(listener.IsShownAlarmType(type)) << type;
}

} // namespace
