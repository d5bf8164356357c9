#include "../../container/ContainerTest.h"

#include <playwindow/controller/LiveView/LiveViewController.h>
#include <playwindow/ui/PTZ/PTZCloud.h>
#include <playwindow/ui/PTZ/PTZControlWnd.h>
#include <support/Operator.h>

#include <QGraphicsView>
#include <QSlider>
#include <QToolButton>

namespace {

// A dome beside the site's fixed cameras; the joystick, the disc and the panel all steer it.
class PagePTZ : public test::ContainerTest {
protected:
    void SetUp() override
    {
        host::CameraDescription description;
        description.name = "Mast";
        description.ptz = devices::PtzKind::Dome;
        site.groupManager()->addCamera(site.group("Yard").getGUID(), description);
        ContainerTest::SetUp();
    }

    CPTZControlWnd& panel() const { return *page->GetPTZControlWnd(); }

    std::vector<std::string> received() const
    {
        std::vector<std::string> all;
        for (const devices::DomeCommand& command : site.device("Mast").features(1)->dome.state().commands())
            all.push_back(std::to_string(command.command) + (command.stop ? "-" : "+" + std::to_string(command.speed)));
        return all;
    }

    CStreamPlayWindow& playSelected(const std::string& camera, int place)
    {
        CStreamPlayWindow& window = play(camera, place);
        page->SetSelectedPlayWindow(&window);
        EXPECT_TRUE(test::waitUntil([&] { return window.IsLiveViewing(); }));
        emit window.SignalPlayWindowSelected();
        return window;
    }

    static void joystick(int windowIndex, int code, bool stop, int speed)
    {
        ctrlJoysticKeyboard(1, windowIndex, code, stop, 0, speed, false);
    }
};

TEST_F(PagePTZ, TheJoystickSteersTheAddressedWindowsCameraAtItsOwnSpeedAndStepsThePanelsSpeed)
{
    const CStreamPlayWindow& mast = playSelected("Mast", 0);
    joystick(mast.GetWindowIndex(), 14, false, 6);
    ASSERT_TRUE(test::waitUntil([&] { return received() == std::vector<std::string>{"21+6"}; }))
        << testing::PrintToString(received());
    joystick(mast.GetWindowIndex(), 14, true, 6);
    EXPECT_TRUE(test::waitUntil([&] {
        return received() == std::vector<std::string>{"21+6", "21-"};
    })) << testing::PrintToString(received());

    const struct {
        int code;
        int speed;
    } steps[] = {{2, 5}, {2, 6}, {2, 7}, {2, 7}, {3, 6}};
    for (const auto& step : steps) {
        joystick(mast.GetWindowIndex(), step.code, false, 0);
        EXPECT_EQ(panel().Speed(), step.speed) << "after code " << step.code;
    }
}

TEST_F(PagePTZ, ThePanelFollowsTheSelectedWindowAndItsRight)
{
    playSelected("Mast", 0);
    EXPECT_EQ(panel().Camera(), &site.camera("Mast"));
    EXPECT_TRUE(panel().MayControlCamera());

    CStreamPlayWindow& gate = playSelected("Gate", 1);
    EXPECT_EQ(panel().Camera(), &site.camera("Gate"));
    gate.StopLiveView();
    test::settle();
    EXPECT_EQ(panel().Camera(), nullptr);

    test::deny(ScreenModelKit::Right::PtzControl, site.camera("Mast").getGUID());
    const CStreamPlayWindow& mast = playSelected("Mast", 0);
    EXPECT_EQ(panel().Camera(), &site.camera("Mast"));
    EXPECT_FALSE(panel().findChild<QWidget*>("m_pContentFrame")->isEnabled());
    joystick(mast.GetWindowIndex(), 14, false, 6);
    joystick(mast.GetWindowIndex(), 14, true, 6);
    EXPECT_FALSE(panel().PtzControl(CPTZControlWnd::CallPreset, false, 5, -1, false, std::string()));
    test::settle();
    EXPECT_THAT(received(), testing::IsEmpty());
}

TEST_F(PagePTZ, TheArrowsOpenTheAreaBelowTheTreeAndThenOverTheWholeColumn)
{
    auto& up = child<QToolButton>("m_pBtnUp");
    auto& down = child<QToolButton>("m_pBtnDown");
    QWidget& area = child<QWidget>("m_pFramePTZ");
    QWidget& tabs = child<QWidget>("m_widgetTop");
    EXPECT_FALSE(area.isVisible());

    up.click();
    EXPECT_TRUE(area.isVisible());
    EXPECT_FALSE(panel().IsPanelExpanded());
    up.click();
    EXPECT_TRUE(panel().IsPanelExpanded());
    EXPECT_FALSE(tabs.isVisible());
    EXPECT_FALSE(up.isEnabled());

    down.click();
    EXPECT_FALSE(panel().IsPanelExpanded());
    EXPECT_TRUE(tabs.isVisible());
    down.click();
    EXPECT_FALSE(area.isVisible());
    EXPECT_FALSE(down.isEnabled());
}

} // namespace
