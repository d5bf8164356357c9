// What one camera's alarm costs, from the host's call to the alarm store, while others are in alarm.

#include <WatchDeckPlugin/Exports.h>
#include <WatchDeckPlugin/WatchDeckPlugin.h>
#include <WatchDeckPlugin/logical/Alarm/AlarmListener.h>

#include <support/Environment.h>

#include <cstdio>
#include <ctime>
#include <limits>

using namespace WatchDeckPlugin;

namespace {

constexpr int kFewCameras = 10;
constexpr int kManyCameras = 10'000;
constexpr int kRounds = 15;
constexpr int kAlarmsPerRound = 200;
constexpr int kEventOfSource = 1;
constexpr int kMotionDetection = 3;
constexpr double kMaxGrowth = 1.5;

// Goes through the exported entry point, so the cost of decoding the record is measured too. The
// camera number becomes a GUID of 32 hexadecimal digits: 10 ends in 0A.
void post(int camera, int state)
{
    ClientAlarmEventData record;
    record.strSourceGUID = QString::asprintf("%032X", camera).toStdString();
    record.iEventKind = kEventOfSource;
    record.iAlarmType = kMotionDetection;
    record.iAlarmState = state;
    postMainViewAlarmMessage(&record);
}

// The best of several rounds, in microseconds of processor time for a start and its end.
double measure(int camerasInAlarm)
{
    CAlarmListener listener;
    CWatchDeckPlugin::Instance()->ListenToAlarms(listener);
    for (int camera = 0; camera < camerasInAlarm; ++camera)
        post(camera, AlarmState::kStart);

    double best = std::numeric_limits<double>::max();
    for (int round = 0; round < kRounds; ++round) {
        const std::clock_t start = std::clock();
        for (int alarm = 0; alarm < kAlarmsPerRound; ++alarm) {
            // Numbering from 10,000 keeps these cameras apart from the background ones, which end
            // at 9,999. Each start is paired with its end, so every round begins with the same
            // cameras in alarm.
            post(kManyCameras + alarm, AlarmState::kStart);
            post(kManyCameras + alarm, AlarmState::kEnd);
        }
        // Clock ticks become microseconds per pair: 4,000 ticks at 1,000,000 a second are 4,000
        // us, or 20 us for each of 200 alarms.
        best = std::min(best, 1e6 * static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC / kAlarmsPerRound);
    }
    std::printf("%6d other cameras in alarm: %7.2f us\n", camerasInAlarm, best);
    return best;
}

} // namespace

int main(int argc, char** argv)
{
    const test::Environment environment(argc, argv);
    // The small run must come first: nothing ends the background alarms that measure() starts.
    const double few = measure(kFewCameras);
    const double growth = measure(kManyCameras) / few;
    std::printf("One alarm, among many against among few: %.2f (at most %.1f)\n", growth, kMaxGrowth);
    // The limit is inclusive: 2 us growing to 3 us gives 1.5 and still passes.
    return growth <= kMaxGrowth ? 0 : 1;
}
