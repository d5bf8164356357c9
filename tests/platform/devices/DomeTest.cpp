/*
 * Tests the dome's movement as a calculation over time, and the pictures filmed from the resulting
 * view. Commands and queries carry their own time point, so seconds of movement are checked
 * without waiting. The scene tests compare pixels: a turn must shift the picture by a matching
 * number of columns, and a tracking head must hold its target in the middle.
 */
#include <devices/Dome.h>
#include <devices/Scene.h>
#include <devices/SimulatedStream.h>

#include <gmock/gmock.h>

using namespace devices;
using namespace std::chrono_literals;

namespace {

constexpr int kUp = static_cast<int>(PtzCommand::Up);
constexpr int kRight = static_cast<int>(PtzCommand::Right);
constexpr int kDownLeft = static_cast<int>(PtzCommand::DownLeft);
constexpr int kZoomIn = static_cast<int>(PtzCommand::ZoomIn);

// One command with its speed, the position it starts from and the position expected two seconds
// later. Right at speed 4 turns 4 * 6 * 2 = 48 degrees. Down-left at speed 1 turns 12 each way:
// pan 5 - 12 = -7 wraps to 353, while tilt 85 + 12 = 97 is held at 90.
struct MoveCase {
    int command;
    int speed;
    DomePosition from;
    DomePosition after2s;
};

class DomeMoves : public testing::TestWithParam<MoveCase> {};

TEST_P(DomeMoves, AHeadTurnsAtTheSpeedAskedForUntilItStops)
{
    const auto start = Dome::Clock::now();
    Dome dome;
    dome.origin = GetParam().from;
    // The second argument tells a start (false) from a stop (true), and the last is the moment at
    // which the command takes effect.
    ASSERT_TRUE(dome.apply(GetParam().command, false, GetParam().speed, 0, start));
    const DomePosition moved = dome.positionAt(start + 2s);
    EXPECT_NEAR(moved.pan, GetParam().after2s.pan, 1e-6);
    EXPECT_NEAR(moved.tilt, GetParam().after2s.tilt, 1e-6);
    EXPECT_NEAR(moved.zoom, GetParam().after2s.zoom, 1e-6);

    ASSERT_TRUE(dome.apply(GetParam().command, true, 0, 0, start + 2s));
    // Eight more seconds must change nothing, and the comparison is exact because the head rests
    // at the position it had when it stopped.
    EXPECT_EQ(dome.positionAt(start + 10s), moved);
}

// Six degrees a second for each step of speed; the tilt ends level and straight down, the pan goes round.
INSTANTIATE_TEST_SUITE_P(Dome, DomeMoves,
                         testing::Values(MoveCase{kRight, 4, {0, 10, 1}, {48, 10, 1}},
                                         MoveCase{kUp, 7, {0, 30, 1}, {0, 0, 1}},
                                         MoveCase{kDownLeft, 1, {5, 85, 1}, {353, 90, 1}},
                                         MoveCase{kZoomIn, 2, {0, 0, 1}, {0, 0, 7}}));

// The on-video PTZ ends a turn in any direction with the stop of "up", as the device's protocol allows.
TEST(Dome, AStopEndsTheTurnWhicheverDirectionItNamesAndTheZoomEitherWay)
{
    constexpr int kZoomOut = static_cast<int>(PtzCommand::ZoomOut);
    constexpr int kFocusNear = static_cast<int>(PtzCommand::FocusNear);
    // Each row starts one movement and sends the stop of another. A turn and a zoom are separate
    // movements, so a stop for one leaves the other running, and a focus stop ends neither.
    const struct {
        int running;
        int stopped;
        bool halts;
    } cases[] = {{kRight, kUp, true},      {kDownLeft, kRight, true}, {kZoomIn, kZoomOut, true},
                 {kRight, kZoomIn, false}, {kZoomIn, kUp, false},     {kRight, kFocusNear, false}};
    for (const auto& each : cases) {
        const auto start = Dome::Clock::now();
        Dome dome;
        ASSERT_TRUE(dome.apply(each.running, false, 4, 0, start));
        ASSERT_TRUE(dome.apply(each.stopped, true, 4, 0, start + 1s));
        EXPECT_EQ(dome.movement == 0, each.halts) << each.running << " stopped by " << each.stopped;
        // A turn at speed 4 covers 24 degrees a second. Left running, it goes from 24 to 120
        // degrees between the two readings, so it cannot pass for halted by coming full circle.
        EXPECT_EQ(dome.positionAt(start + 5s) == dome.positionAt(start + 1s), each.halts) << each.running;
    }
}

TEST(Dome, APresetReturnsToWhereItWasSetAndReservedNumbersCannotBeSet)
{
    const auto start = Dome::Clock::now();
    Dome dome;
    dome.origin = {120, 20, 3};
    ASSERT_TRUE(dome.setPreset(5, start));
    EXPECT_FALSE(dome.setPreset(33, start));
    // One second at speed 5 turns the head 30 degrees, from 120 to 150, so going to the preset has
    // a real distance to undo.
    dome.apply(kRight, false, 5, 0, start);
    dome.apply(kRight, true, 5, 0, start + 1s);
    ASSERT_NE(dome.positionAt(start + 1s), (DomePosition{120, 20, 3}));

    ASSERT_TRUE(dome.goToPreset(5, start + 2s));
    EXPECT_EQ(dome.positionAt(start + 3s), (DomePosition{120, 20, 3}));

    dome.abilities.specialPresets = {1, 2};
    EXPECT_TRUE(dome.setPreset(33, start)) << "a device that names its reserved numbers frees the usual ones";
    // The named list takes the place of the usual one: 33 has become free and 2 is now refused.
    EXPECT_FALSE(dome.setPreset(2, start));
}

TEST(Dome, APatrolVisitsItsPresetsInTurnForTheirDwellTimesUntilItIsStopped)
{
    const auto start = Dome::Clock::now();
    Dome dome;
    dome.presets[1].position = {10, 0, 1};
    dome.presets[2].position = {20, 5, 2};
    // Point 2 names a preset that was never set, so the head passes it over.
    dome.patrols[3] = {{1, 2, 30}, {9, 4, 30}, {2, 3, 30}};
    // A point begins with its preset and its dwell time in seconds. Skipping point 2 drops its
    // four seconds too, so a round is 2 + 3 = 5 seconds: preset 1 until second 2, then preset 2
    // until second 5.
    dome.runPatrol(3, start);
    EXPECT_EQ(dome.positionAt(start + 1s).pan, 10);
    EXPECT_EQ(dome.positionAt(start + 3s), (DomePosition{20, 5, 2}));
    EXPECT_EQ(dome.positionAt(start + 6s).pan, 10) << "the second round begins after five seconds";

    // Eight seconds are one round and three seconds, which is within the stay at preset 2, and
    // that is where the head remains.
    dome.stopPatrol(start + 8s);
    EXPECT_EQ(dome.runningPatrol, 0);
    EXPECT_EQ(dome.positionAt(start + 20s), (DomePosition{20, 5, 2}));

    // Steering takes the head out of its patrol, from where the patrol had brought it.
    dome.runPatrol(3, start + 20s);
    ASSERT_TRUE(dome.apply(kRight, false, 1, 0, start + 20s));
    EXPECT_EQ(dome.runningPatrol, 0);
    // The restarted patrol stood at preset 1 with pan 10, and one second at speed 1 adds 6
    // degrees.
    EXPECT_NEAR(dome.positionAt(start + 21s).pan, 16, 1e-6);
}

TEST(DomeScene, PanningShiftsThePictureByTheDegreesTurned)
{
    ChannelSpec channel;
    channel.name = "Dome";
    channel.ptz = PtzKind::Dome;
    const QSize size(320, 180);
    const QDateTime noon(QDate(2024, 6, 1), QTime(12, 0));
    CScene scene(channel, size);
    const QImage level = scene.film(noon, {0, 0, 1});
    const QImage fixedCamera = CScene(channel, size).film(noon);
    EXPECT_EQ(level.copy(0, 0, 320, 150), fixedCamera.copy(0, 0, 320, 150))
        << "a head that looks level at pan 0 sees what a fixed camera does";

    // 320 pixels span 60 degrees, so 6 degrees are 32 pixels. The rows lie below the captions, which do not turn.
    const QImage turned = scene.film(noon, {6, 0, 1});
    int equalColumns = 0;
    // Turning right moves the picture left, so column x after the turn is compared with column x +
    // 32 before it. That makes 288 comparisons, and the limit of 250 leaves room for columns that
    // differ in detail.
    for (int x = 0; x + 32 < size.width(); ++x)
        equalColumns += level.copy(x + 32, 40, 1, 100) == turned.copy(x, 40, 1, 100);
    EXPECT_GT(equalColumns, 250);
    // Without this, a picture with equal columns throughout would pass the count above even if
    // nothing had turned.
    EXPECT_NE(turned.copy(0, 40, 320, 100), level.copy(0, 40, 320, 100));

    const QImage tilted = scene.film(noon, {0, 20, 1});
    EXPECT_NE(tilted.copy(0, 120, 320, 40), level.copy(0, 120, 320, 40)) << "looking down shows the marked ground";
}

/// The middle of the target's pixels across the picture, or -1 where it is out of sight.
double targetColumn(const QImage& picture)
{
    double sum = 0;
    int count = 0;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            // The target is recognised by its exact colour, so blended or recoloured pixels would
            // not be counted.
            if (picture.pixel(x, y) == CScene::kTargetColour) {
                sum += x;
                ++count;
            }
        }
    }
    return count > 0 ? sum / count : -1;
}

TEST(DomeScene, ATrackingDomeKeepsItsMovingTargetInTheMiddleOfThePicture)
{
    ChannelSpec channel;
    channel.name = "Tracker";
    channel.ptz = PtzKind::Dome;
    channel.autoTracking = true;
    CConnection connection(true);
    CCloudSessions cloud(connection);
    ChannelFeatures features(connection, cloud);
    const QSize size(320, 180);
    CScene scene(channel, size);

    // A quarter of its walk apart, the target stands at one side and then in the middle.
    const QDateTime start = QDateTime::fromMSecsSinceEpoch(0);
    QDateTime aside = start.addMSecs(3000);
    ASSERT_GT(std::abs(CScene::targetPan(aside)), 15);
    QDateTime middle = start.addMSecs(6000);

    const double asideColumn = targetColumn(scene.film(aside, viewOfDome(features, aside)));
    const double middleColumn = targetColumn(scene.film(middle, viewOfDome(features, middle)));
    ASSERT_GE(asideColumn, 0);
    ASSERT_GE(middleColumn, 0);
    // More than 15 degrees aside, at 320 / 60 pixels a degree, is about 80 pixels or more, so 60
    // leaves a margin.
    EXPECT_GT(std::abs(asideColumn - middleColumn), 60) << "without tracking the target walks across the picture";

    // The channel can track from the start, but the head follows only once the feature is enabled.
    // The view is then worked out for each time, so both pictures show the target near column 160.
    features.tracking.adjust([](Tracking& tracking) { tracking.enabled = true; });
    for (const QDateTime& time : {aside, middle})
        EXPECT_NEAR(targetColumn(scene.film(time, viewOfDome(features, time))), size.width() / 2.0, 3);
}

} // namespace
