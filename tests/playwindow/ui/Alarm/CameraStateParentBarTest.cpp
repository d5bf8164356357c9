/*
 * Builds the strip of camera state icons without a play window and checks its size, visibility and
 * pictures. A state must be switched on before its bar shows, and setting an alarm only prepares
 * that bar. AdaptToSize then decides from the window's size whether texts fit and how large the
 * icons are.
 */
#include <playwindow/ui/Alarm/CameraStateBars.h>
#include <playwindow/ui/Alarm/CameraStateParentBar.h>
#include <support/Printers.h>
#include <support/Wait.h>

#include <gtest/gtest.h>

namespace {

using Strip = CCameraStateParentBar;

constexpr QSize kLargeWindow(800, 600);

QImage pictureOfAlarm(int type)
{
    // The strip is drawn without being shown, and the alarm has no name, so two pictures can
    // differ only by their icons.
    Strip strip;
    strip.SetAlarmState(type, {});
    strip.SetStateVisible(Strip::Alarm, true);
    strip.AdaptToSize(kLargeWindow);
    return strip.grab().toImage();
}

TEST(CameraStateStrip, GivesUpTextsInANarrowWindowAndIconSizeInALowOne)
{
    Strip strip;
    strip.SetStateVisible(Strip::DeviceRecording, true);
    strip.SetAlarmState(3, "Motion detection");
    strip.SetStateVisible(Strip::Alarm, true);
    strip.show();

    // Two icons of 24 with a gap of 3, then 12 more and the text's own width.
    const int full = 24 + 3 + 24 + 12 + strip.fontMetrics().horizontalAdvance("Motion detection");
    // Texts need a window at least 3 wider than the full strip; one pixel less leaves 24 + 3 + 24
    // = 51. A height of 99 shrinks the icons to 15 and drops the text even at width 800, giving
    // 33. The last case shows that both come back.
    const std::pair<QSize, QSize> cases[] = {
        {{full + 3, 100}, {full, 24}},
        {{full + 2, 100}, {24 + 3 + 24, 24}},
        {{800, 99}, {15 + 3 + 15, 15}},
        {kLargeWindow, {full, 24}},
    };
    for (const auto& [window, expected] : cases) {
        strip.AdaptToSize(window);
        test::settle();
        EXPECT_EQ(strip.size(), expected);
        EXPECT_EQ(strip.childrenRect(), strip.rect());
    }
}

TEST(CameraStateStrip, ShowsOnlyTheStatesThatAreOn)
{
    Strip strip;
    strip.show();
    strip.SetStateVisible(Strip::AudioAlarm, false);
    // Switching off a state that was never on creates no bar for it.
    EXPECT_EQ(strip.findChild<CCameraStateBaseBar*>(), nullptr);

    strip.SetAlarmState(3, "First");
    strip.SetAlarmState(3, "Second");
    test::settle();
    const auto* alarm = strip.findChild<CCameraAlarmStateBar*>();
    // A second start of the same type does not replace the name already there.
    EXPECT_EQ(alarm->toolTip(), "First");
    EXPECT_FALSE(alarm->isVisible() || strip.HasVisibleState());

    strip.SetStateVisible(Strip::Alarm, true);
    strip.SetStateVisible(Strip::LightAlarm, true);
    EXPECT_TRUE(alarm->isVisible() && strip.HasVisibleState());

    strip.HideAllStates();
    EXPECT_FALSE(alarm->isVisible() || strip.HasVisibleState());
    EXPECT_EQ(strip.sizeHint(), QSize(1, 1));
}

TEST(CameraStateStrip, EachFamilyOfAlarmsHasItsOwnIcon)
{
    const std::pair<int, int> typesOfOneFamily[] = {{100112, 100509}, {1103, 209503}, {3, 3}, {2, 100005}};
    QList<QImage> seen;
    for (const auto& [one, another] : typesOfOneFamily) {
        const QImage picture = pictureOfAlarm(one);
        EXPECT_TRUE(picture == pictureOfAlarm(another)) << one;
        // Compared with the pictures of the earlier families, so no two families may share an
        // icon.
        EXPECT_FALSE(seen.contains(picture)) << one;
        seen.append(picture);
    }
}

} // namespace
