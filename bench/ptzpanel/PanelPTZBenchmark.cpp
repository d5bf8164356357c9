// How soon a press on the PTZ panel's direction disc comes back to the panel as the dome's answer: the whole road
// from the mouse event through the disc, the panel and its controller to the turning head, and from there through the
// hand-over back to the GUI thread, where the panel hears the outcome.
#include <UtilityKit/Handover.h>
#include <playwindow/controller/PTZ/PTZControl.h>
#include <playwindow/ui/PTZ/PTZCloud.h>
#include <playwindow/ui/PTZ/PTZControlWnd.h>
#include <support/Environment.h>
#include <support/Site.h>

#include <QCoreApplication>
#include <QEventLoop>
#include <QGraphicsView>
#include <QMouseEvent>

#include <algorithm>
#include <cstdio>
#include <thread>

namespace {

constexpr int kPresses = 400;
constexpr double kMaxAnswerMs = 50;
constexpr int kLeft = 23;
constexpr int kRight = 24;
// Inside the disc's left and right sections.
const QPoint kLeftSection{20, 68};
const QPoint kRightSection{116, 68};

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

// Runs the GUI thread's event loop until what the hand-over carried before now has run there, and returns then: the
// hand-over keeps the order of posting.
std::chrono::steady_clock::time_point handedOver()
{
    QEventLoop loop;
    std::chrono::steady_clock::time_point at;
    utilkitlib::PostToGuiThread([&] {
        at = std::chrono::steady_clock::now();
        loop.quit();
    });
    loop.exec();
    return at;
}

void send(QWidget* viewport, QEvent::Type type, const QPoint& at)
{
    const bool down = type == QEvent::MouseButtonPress;
    QMouseEvent event(type, at, Qt::LeftButton, down ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(viewport, &event);
}

} // namespace

int main(int argc, char** argv)
{
    const test::Environment environment(argc, argv);
    test::Site site{oneDome()};
    CPTZControlWnd panel(nullptr, false, false, true);
    panel.show();
    panel.SetCamera(&site.camera("Dome"), std::string());
    panel.SetPTZEnable(true);
    devices::CFeature<devices::Dome>& dome = site.device("Dome").features(site.camera("Dome").getChannelNo())->dome;
    QWidget* viewport = panel.findChild<CPTZCloud*>()->findChild<QGraphicsView*>()->viewport();

    std::vector<double> delays;
    for (int press = 0; press < kPresses; ++press) {
        const bool left = press % 2;
        const QPoint at = left ? kLeftSection : kRightSection;
        const int command = left ? kLeft : kRight;
        const auto pressed = std::chrono::steady_clock::now();
        send(viewport, QEvent::MouseButtonPress, at);
        // The steering thread hands the outcome over before it counts as idle.
        while (dome.state().movement != command || !panel.Control().IsSteeringIdle())
            std::this_thread::yield();
        delays.push_back(std::chrono::duration<double, std::milli>(handedOver() - pressed).count());
        send(viewport, QEvent::MouseButtonRelease, at);
        while (dome.state().movement != 0 || !panel.Control().IsSteeringIdle())
            std::this_thread::yield();
        handedOver();
    }
    const double answer = percentile99(delays);
    std::printf("From a press on the disc to the dome's answer back at the panel, 99th percentile: %.2f ms (at most "
                "%.0f)\n",
                answer, kMaxAnswerMs);
    return answer <= kMaxAnswerMs ? 0 : 1;
}
