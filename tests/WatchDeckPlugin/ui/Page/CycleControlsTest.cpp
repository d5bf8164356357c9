#include "../PageTest.h"

#include <LiveCore/CycleClock.h>
#include <WatchDeckPlugin/ui/Cycle/CycleButton.h>

#include <QToolButton>

namespace {

// The texts are the translation keys, as the tests install no translation.
class CycleControls : public test::PageTest {
protected:
    QToolButton& button(const QString& name) const { return child<QToolButton>(name); }
    QString dwellText() const { return button("m_pBtnCyclePreviewCtrl").text(); }

    LiveCore::CManualCycleClock clock;
};

TEST_F(CycleControls, TheDwellTimeReadsInMinutesOrSecondsAndTheStepsStopAtTheEnds)
{
    const struct {
        unsigned seconds;
        QString text;
        bool shorter, longer;
    } cases[] = {
        {5, "5s", false, true},  {20, "20s", true, true},    {60, "1 Min", true, true},
        {75, "75s", true, true}, {180, "3 Min", true, true}, {300, "5 Min", true, false},
    };
    for (const auto& c : cases) {
        page->SetCycleTime(c.seconds, true);
        EXPECT_EQ(dwellText(), c.text) << c.seconds;
        EXPECT_EQ(button("m_pBtnTimePre").isEnabled(), c.shorter) << c.seconds;
        EXPECT_EQ(button("m_pBtnTimeNext").isEnabled(), c.longer) << c.seconds;
    }

    page->SetCycleTime(75, false);
    click("m_pBtnTimeNext");
    EXPECT_EQ(dwellText(), "3 Min");
    click("m_pBtnTimePre");
    click("m_pBtnTimePre");
    EXPECT_EQ(dwellText(), "40s");
    bool preset = false;
    EXPECT_EQ(page->GetCycleTime(preset), 40);
    EXPECT_TRUE(preset);
}

TEST_F(CycleControls, TheButtonsFollowTheCycleOfTheSelectedWindow)
{
    page->SetSplitType(Split::Split4);
    auto& cycle = child<CCycleButton>(); // its name changes with its look
    EXPECT_FALSE(cycle.isEnabled());
    EXPECT_FALSE(button("m_pBtnCycleNext").isEnabled());

    page->SetSelectedPlayWindow(window(1));
    ASSERT_TRUE(page->StartGroupCycle(&site.group("Yard"), window(1), 20));
    test::settle();
    EXPECT_TRUE(cycle.isEnabled());
    EXPECT_EQ(cycle.toolTip(), "PauseCycling");
    EXPECT_EQ(dwellText(), "20s");

    cycle.click();
    EXPECT_TRUE(window(1)->IsCyclePaused());
    click("m_pBtnCycleNext");
    EXPECT_EQ(shown(), std::vector<std::string>({"", "Dock", "", ""}));
    EXPECT_TRUE(window(1)->IsCyclePaused());

    click("m_pBtnCycleStop");
    EXPECT_FALSE(window(1)->IsStreamCycling());
    EXPECT_FALSE(cycle.isEnabled());
}

TEST_F(CycleControls, AWindowsOwnCycleButtonsReachThePage)
{
    page->SetSplitType(Split::Split4);
    page->SetSelectedPlayWindow(window(0));
    ASSERT_TRUE(page->StartGroupCycle(&site.group("Yard"), window(0), 20));
    const auto press = [&](CLiveViewMenuMgr::LiveViewActionType action) {
        emit window(0)->GetLiveViewMenuMgr()->SignalLiveViewActionTriggered(action, 0, 0);
        test::settle();
    };
    press(CLiveViewMenuMgr::ActionCycle);
    EXPECT_TRUE(window(0)->IsCyclePaused());
    press(CLiveViewMenuMgr::ActionCycleNext);
    EXPECT_EQ(shown(), std::vector<std::string>({"Dock", "", "", ""}));
    press(CLiveViewMenuMgr::ActionCyclePre);
    EXPECT_EQ(shown(), std::vector<std::string>({"Gate", "", "", ""}));
    press(CLiveViewMenuMgr::ActionCycleTimeNext);
    EXPECT_EQ(window(0)->GetCycleTime(), 40u);
    press(CLiveViewMenuMgr::ActionCycle);
    EXPECT_FALSE(window(0)->IsCyclePaused());
}

} // namespace
