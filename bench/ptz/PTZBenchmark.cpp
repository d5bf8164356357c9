// What an operator waits for when steering a simulated dome: from a press on the GUI thread, through the steering
// thread that a panel sends its movements with and the device connection that the program uses, to the dome's
// answer back on the GUI thread, where the panel hears it. And how late the GUI thread gets while the operator
// steers a dome that answers after two seconds.

#include <LiveCore/PTZCtrlStream.h>
#include <UtilityKit/Handover.h>
#include <playwindow/controller/PTZ/PTZSteering.h>

#include <support/Environment.h>
#include <support/Site.h>
#include <support/Statistics.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <optional>

using devices::Dome;
using OvixPlayWindow::CPTZSteering;
using OvixPlayWindow::SteeringCommand;
using OvixPlayWindow::SteeringOutcome;
using namespace std::chrono_literals;

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kPresses = 400;
constexpr int kLeft = 23;
constexpr int kRight = 24;
constexpr int kSpeed = 4;
constexpr auto kSlowAnswer = 2000ms;
constexpr auto kPatience = 5s;
constexpr int kTickMs = 5;
constexpr int kPressEveryMs = 40;
constexpr int kSteeringMs = 8000;
constexpr double kMaxAnswerMs = 50;
constexpr double kMaxLatenessMs = 10;

double percentile99(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values.empty() ? 0 : values[std::min(values.size() - 1, values.size() * 99 / 100)];
}

host::SiteDescription oneDome()
{
    host::GroupDescription group{"Domes", {}};
    devices::ChannelSpec& camera = group.cameras.emplace_back();
    camera.name = "Dome";
    camera.ptz = devices::PtzKind::Dome;
    return {{group}, {}, std::chrono::hours(1)};
}

/// What one press or release came to.
struct Answer {
    Clock::time_point at;
    bool succeeded = false;
    int movement = 0; // what the dome was doing when the answer arrived
};

class Bench {
public:
    Bench() { m_stream->SetStream(&site.camera("Dome")); }

    devices::CFeature<Dome>& dome() const
    {
        return site.device("Dome").features(site.camera("Dome").getChannelNo())->dome;
    }

    void press(int command, bool stop)
    {
        SteeringCommand steering;
        steering.stream = m_stream;
        steering.command = command;
        steering.stop = stop;
        steering.speed = kSpeed;
        steering.camera = &site.camera("Dome");
        m_steering.send(std::move(steering));
    }

    /// From each press to its answer on the GUI thread, in milliseconds, while the GUI thread waits in its event loop
    /// as the program's does. Empty when an answer did not come, or did not find the dome turning.
    std::vector<double> roundTrips()
    {
        std::vector<double> delays;
        for (int pressNumber = 0; pressNumber < kPresses; ++pressNumber) {
            const int command = pressNumber % 2 ? kLeft : kRight;
            const auto pressed = Clock::now();
            press(command, false);
            const std::optional<Answer> started = awaitAnswer();
            if (!started || !started->succeeded || started->movement != command)
                return {};
            delays.push_back(std::chrono::duration<double, std::milli>(started->at - pressed).count());
            press(command, true);
            const std::optional<Answer> stopped = awaitAnswer();
            if (!stopped || !stopped->succeeded || stopped->movement != 0)
                return {};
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
        int pressNumber = 0;
        QTimer ticks;
        ticks.setTimerType(Qt::PreciseTimer);
        QObject::connect(&ticks, &QTimer::timeout, [&] {
            const double now = double(clock.nsecsElapsed()) / kNanosecondsPerMs;
            late.push_back(std::max(0.0, now - due));
            due = now + kTickMs;
        });
        QTimer presses;
        QObject::connect(&presses, &QTimer::timeout, [&] {
            press((pressNumber / 2) % 2 ? kLeft : kRight, pressNumber % 2);
            ++pressNumber;
        });
        ticks.start(kTickMs);
        presses.start(kPressEveryMs);
        QEventLoop loop;
        QTimer::singleShot(kSteeringMs, &loop, &QEventLoop::quit);
        loop.exec();
        m_steering.awaitIdle();
        QCoreApplication::processEvents();
        m_answers.clear();
        return late;
    }

    test::Site site{oneDome()};

private:
    // On the GUI thread.
    void onAnswer(const SteeringOutcome& outcome)
    {
        m_answers.push_back({Clock::now(), outcome.succeeded, dome().state().movement});
        if (m_waiting)
            m_waiting->quit();
    }

    std::optional<Answer> awaitAnswer()
    {
        if (m_answers.empty()) {
            QEventLoop loop;
            m_waiting = &loop;
            QTimer::singleShot(kPatience, &loop, &QEventLoop::quit);
            loop.exec();
            m_waiting = nullptr;
        }
        if (m_answers.empty())
            return std::nullopt;
        const Answer answer = m_answers.front();
        m_answers.erase(m_answers.begin());
        return answer;
    }

    const std::shared_ptr<LiveCore::CPTZCtrlStream> m_stream = std::make_shared<LiveCore::CPTZCtrlStream>();
    std::vector<Answer> m_answers;
    QEventLoop* m_waiting = nullptr;
    // The panel hears the outcome through the hand-over to the GUI thread, as the program's does.
    CPTZSteering m_steering{[this](const SteeringOutcome& outcome) {
        utilkitlib::PostToGuiThread([this, outcome] { onAnswer(outcome); });
    }};
};

} // namespace

int main(int argc, char** argv)
{
    const test::Environment environment(argc, argv);
    Bench bench;

    const std::vector<double> roundTrips = bench.roundTrips();
    const double answer = percentile99(roundTrips);
    if (roundTrips.empty())
        std::printf("A press went unanswered, failed, or was answered before the dome turned.\n");
    else
        std::printf("From a press to the dome's answer back on the GUI thread, over %zu presses: median %.2f ms, 99th "
                    "percentile %.2f ms (at most %.0f)\n",
                    roundTrips.size(), test::median(roundTrips), answer, kMaxAnswerMs);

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
    return !roundTrips.empty() && answer <= kMaxAnswerMs && slowLate <= kMaxLatenessMs ? 0 : 1;
}
