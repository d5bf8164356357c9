// How soon a press reaches a simulated dome, and how late the GUI thread gets while the operator steers a dome that
// answers after two seconds.

#include <playwindow/controller/PTZ/PTZControl.h>

#include <support/Environment.h>
#include <support/Site.h>

#include <QElapsedTimer>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <cstdio>
#include <thread>

using devices::Dome;
using OvixPlayWindow::CPTZControl;
using namespace std::chrono_literals;

namespace {

constexpr int kPresses = 400;
constexpr int kLeft = 23;
constexpr int kRight = 24;
constexpr int kStart = 0;
constexpr int kStop = CPTZControl::kStopAction;
constexpr int kSpeed = 4;
constexpr auto kSlowAnswer = 2000ms;
constexpr int kTickMs = 5;
constexpr int kPressEveryMs = 40;
constexpr int kSteeringMs = 8000;
constexpr double kMaxFirstMoveMs = 50;
constexpr double kMaxLatenessMs = 10;

double percentile99(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[std::min(values.size() - 1, values.size() * 99 / 100)];
}

host::SiteDescription oneDome()
{
    host::GroupDescription group{"Domes", {}};
    devices::ChannelSpec& camera = group.cameras.emplace_back();
    camera.name = "Dome";
    camera.ptz = devices::PtzKind::Dome;
    return {{group}, {}, std::chrono::hours(1)};
}

class Bench {
public:
    devices::CFeature<Dome>& dome() const
    {
        return site.device("Dome").features(site.camera("Dome").getChannelNo())->dome;
    }

    /// From the call to the moment when the head starts to turn, in milliseconds, for each press.
    std::vector<double> firstMoves()
    {
        std::vector<double> delays;
        for (int press = 0; press < kPresses; ++press) {
            const int command = press % 2 ? kLeft : kRight;
            const auto pressed = Dome::Clock::now();
            control.ControlPtz(command, kStart, kSpeed);
            Dome state;
            while ((state = dome().state()).movement != command)
                std::this_thread::yield();
            delays.push_back(std::chrono::duration<double, std::milli>(state.movementStart - pressed).count());
            control.ControlPtz(command, kStop, kSpeed);
            while (!control.IsSteeringIdle())
                std::this_thread::yield();
        }
        return delays;
    }

    /// How late each tick of a fast timer comes on the GUI thread, in milliseconds, while a press or release goes out
    /// every few ticks.
    std::vector<double> lateness()
    {
        std::vector<double> late;
        QElapsedTimer clock;
        clock.start();
        constexpr double kNanosecondsPerMs = 1e6;
        double due = kTickMs;
        int press = 0;
        QTimer ticks;
        ticks.setTimerType(Qt::PreciseTimer);
        QObject::connect(&ticks, &QTimer::timeout, [&] {
            const double now = double(clock.nsecsElapsed()) / kNanosecondsPerMs;
            late.push_back(std::max(0.0, now - due));
            due = now + kTickMs;
        });
        QTimer presses;
        QObject::connect(&presses, &QTimer::timeout, [&] {
            const int command = (press / 2) % 2 ? kLeft : kRight;
            control.ControlPtz(command, press % 2 ? kStop : kStart, kSpeed);
            ++press;
        });
        ticks.start(kTickMs);
        presses.start(kPressEveryMs);
        QTimer::singleShot(kSteeringMs, qApp, &QCoreApplication::quit);
        QCoreApplication::exec();
        return late;
    }

    test::Site site{oneDome()};
    QWidget panel;
    CPTZControl control{&panel, false, &panel};
};

} // namespace

int main(int argc, char** argv)
{
    const test::Environment environment(argc, argv);
    Bench bench;
    bench.control.SetStream(&bench.site.camera("Dome"));

    const double firstMove = percentile99(bench.firstMoves());
    std::printf("From a press to the dome's first move, 99th percentile: %.2f ms (at most %.0f)\n", firstMove,
                kMaxFirstMoveMs);

    const double quickLate = percentile99(bench.lateness());
    bench.dome().adjust([](Dome& state) {
        state.answerDelay = kSlowAnswer;
        state.received.clear();
    });
    const double slowLate = percentile99(bench.lateness());
    const auto received = bench.dome().state().received.size();
    std::printf("GUI thread late by, 99th percentile, steering a quick dome: %.2f ms; one that answers after 2 s: "
                "%.2f ms (at most %.0f); ratio %.2f\n",
                quickLate, slowLate, kMaxLatenessMs, slowLate / std::max(quickLate, 1.0));
    std::printf("Of %d presses and releases in %d s, the slow dome was sent %zu\n", kSteeringMs / kPressEveryMs,
                kSteeringMs / 1000, received);
    return firstMove <= kMaxFirstMoveMs && slowLate <= kMaxLatenessMs ? 0 : 1;
}
