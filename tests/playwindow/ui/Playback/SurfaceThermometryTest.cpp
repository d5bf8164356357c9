// The temperatures of a thermal camera's playback: the rules that its records hold reach the surface, and a click
// reads the heat of the place or of the rule under it, as in live view.
#include "../../controller/Playback/PlaybackFixture.h"

#include "DrawingSupport.h"

#include <devices/Thermal.h>
#include <playwindow/controller/Playback/InstantPlaybackController.h>
#include <playwindow/ui/Playback/InstantPlaybackDisplayWnd.h>
#include <site/SiteDescription.h>

#include <QToolTip>

using OvixPlayWindow::CInstantPlaybackDisplayWnd;

namespace {

// One thermal camera and one ordinary camera in the same group, so that a test can set the
// measuring one against one that measures nothing.
host::SiteDescription heatAndGate()
{
    devices::ChannelSpec heat;
    heat.name = "Heat";
    heat.isThermal = true;
    devices::ChannelSpec gate;
    gate.name = "Gate";
    host::SiteDescription site;
    site.groups.push_back({"Store", {heat, gate}});
    return site;
}

// Plays a camera into the instant playback surface and switches the temperatures on through the
// menu. The surface, the window and the expected positions share kSize, so a place given as a
// fraction of the picture can be turned into the pixel to click.
class SurfaceThermometry : public PlaybackFixture {
protected:
    static constexpr QSize kSize{800, 600};

    SurfaceThermometry() : PlaybackFixture(heatAndGate())
    {
        QList<Action> actions{Action::ActionPlay, Action::ActionPause, Action::ActionTemperatureInfo};
        menu.InitMenu(actions);
        window.resize(kSize + QSize(20, 20));
        surface->resize(kSize);
        window.show();
    }

    // Deleted by hand while the menu and the window still stand. Members go in reverse order, so a
    // surface left to the window would outlive the menu that it was given.
    ~SurfaceThermometry() override { delete surface; }

    // Plays from two minutes back within the last two hours, waits for the start, then sends the
    // menu's signal as a chosen entry would. The result is false if playback does not start or the
    // controller does not take the temperatures on.
    [[nodiscard]] bool playWithTemperatures(host::CCamera& camera)
    {
        // The spy is set up before the start, so a signal sent during the call is not missed.
        QSignalSpy started(surface, &CInstantPlaybackDisplayWnd::SignalPlaybackStarted);
        const std::time_t now = std::time(nullptr);
        if (!surface->StartInstantPlayback(&camera, now - 7200, now, now - 120)
            || !test::waitUntil([&] { return !started.isEmpty(); }))
            return false;
        OvixPlayWindow::PlaybackMenuParam param;
        param.eActionType = Action::ActionTemperatureInfo;
        emit menu.SignalPlaybackMenuTriggered(param);
        return controller().IsTemperatureShown();
    }

    OvixPlayWindow::CBaseCameraPlaybackController& controller() { return *surface->GetInstantController(); }

    // Scales a fraction of the picture to the surface and cuts off the remainder: (0.5, 0.25)
    // becomes the pixel (400, 150).
    static QPoint pixelOf(QPointF fraction)
    {
        return {static_cast<int>(fraction.x() * kSize.width()), static_cast<int>(fraction.y() * kSize.height())};
    }

    /// The temperature that the tip shows after a click there.
    float readAt(QPointF fraction)
    {
        test::Hand(*surface).click(pixelOf(fraction));
        EXPECT_TRUE(test::waitUntil([] { return QToolTip::isVisible(); }));
        // The number stands between two fixed words, so "CurrentTemperature36.5DegreeC" is read as
        // 36.5.
        QString text = QToolTip::text();
        EXPECT_TRUE(text.startsWith("CurrentTemperature") && text.endsWith("DegreeC")) << text.toStdString();
        return text.remove("CurrentTemperature").remove("DegreeC").toFloat();
    }

    host::CCamera& heat = site.camera("Heat");
    QWidget window;
    OvixPlayWindow::CPlaybackMenuManager menu{&window};
    CInstantPlaybackDisplayWnd* surface = new CInstantPlaybackDisplayWnd(&menu, &window);
};

TEST_F(SurfaceThermometry, TheRulesOfTheRecordsReachTheSurfaceInItsPixels)
{
    ASSERT_TRUE(playWithTemperatures(heat));
    test::Hand(*surface).click({1, 1}); // hands over the surface's size
    const std::vector<devices::DeviceRule> rules = devices::deviceRules();
    QPolygon expected;
    for (const QPointF& corner : rules.front().outline)
        expected << pixelOf(corner);
    // Within a pixel, as the outline comes in thousandths of the picture.
    const auto near = [](const QPolygon& a, const QPolygon& b) {
        if (a.size() != b.size())
            return false;
        for (int i = 0; i < a.size(); ++i) {
            // One pixel off in both directions gives a length of 2 and passes, while two across
            // and one down gives 3 and fails.
            if ((a.at(i) - b.at(i)).manhattanLength() > 2)
                return false;
        }
        return true;
    };
    QMap<int, QPolygon> shown;
    // The rules arrive with the playing stream, so the rectangles are fetched again on each try
    // until their number and the first outline fit.
    EXPECT_TRUE(test::waitUntil([&] {
        controller().GetRealRects(shown);
        return shown.size() == static_cast<int>(rules.size()) && near(shown.value(0), expected);
    })) << shown.value(0).size();

    const OvixPlayWindow::PlaybackRuleTemperature area = controller().GetThermometricData()->GetRuleTemperature(0);
    EXPECT_FALSE(area.invalid);
    EXPECT_EQ(area.ruleType, OvixPlayWindow::CPlaybackThermometricData::AreaRule);
    EXPECT_GT(area.maximum, area.minimum);
}

TEST_F(SurfaceThermometry, AClickReadsTheHeatOfThePlaceAsRecorded)
{
    ASSERT_TRUE(playWithTemperatures(heat));
    // Paused, so that both clicks read the same recorded picture.
    ASSERT_TRUE(controller().Pause(true));
    test::Hand(*surface).click({1, 1}); // hands over the surface's size
    EXPECT_GT(readAt(devices::hottestPlace()), readAt(devices::coldestPlace()) + 10);
}

TEST_F(SurfaceThermometry, ACameraThatMeasuresNothingReadsNoPlace)
{
    // Switching the temperatures on succeeds for this camera too. What must be missing is the
    // data, not the mode.
    ASSERT_TRUE(playWithTemperatures(gate));
    test::Hand hand(*surface);
    hand.click({1, 1});
    hand.click(pixelOf(devices::hottestPlace()));
    // The absence of a tip cannot be waited for, so pending events are given their chance to bring
    // one up first.
    test::settle();
    EXPECT_FALSE(QToolTip::isVisible());
    QMap<int, QPolygon> shown;
    controller().GetRealRects(shown);
    EXPECT_TRUE(shown.isEmpty());
}

} // namespace
