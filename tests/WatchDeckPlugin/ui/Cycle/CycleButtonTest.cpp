/*
 * Checks that the button offers what a click would do, so a paused cycle gets the play button, and
 * that the unknown state 7 leaves it so.
 */
#include <WatchDeckPlugin/ui/Cycle/CycleButton.h>

#include <support/Printers.h>

#include <gtest/gtest.h>

namespace {

TEST(CycleButton, OffersToResumeAPausedCycleAndIgnoresUnknownStates)
{
    CCycleButton button;
    button.SetCycleState(CCycleButton::Cycling);
    EXPECT_EQ(button.objectName(), "m_pBtnCyclePause");
    button.SetCycleState(CCycleButton::Paused);
    button.SetCycleState(7);
    EXPECT_EQ(button.objectName(), "m_pBtnCyclePlay");
    EXPECT_EQ(button.toolTip(), "ResumeAuto-switching");
}

} // namespace
