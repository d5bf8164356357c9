/*
 * Shows a slider at three places on the screen, clicks its date and checks where the calendar
 * opens. Escape must then take away the calendar and leave the slider visible. Each row builds its
 * own slider, so a calendar of one row cannot be found in the next.
 */
#include <OvixGUIToolkit/timeslider/MultiTimeSlider.h>

#include <support/Wait.h>
#include <support/XInput.h>

#include <QApplication>
#include <QCalendarWidget>
#include <QScreen>
#include <QTest>

#include <gmock/gmock.h>

#include <chrono>

using namespace OvixGUIToolkit;

TEST(TimeSliderCalendar, OpensBesideTheDateWithinTheScreenAndClosesAloneOnEscape)
{
    const struct {
        const char* what;
        QPoint place;
    } cases[] = {
        {"in the middle of the screen", {600, 300}},
        {"at the bottom of the screen", {600, 850}},
        {"at the right end of the screen", {1450, 300}},
    };
    for (const auto& row : cases) {
        CMultiTimeSlider slider(nullptr, true);
        slider.resize(300, slider.GetHintHeight());
        slider.move(row.place);
        slider.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&slider, int(std::chrono::milliseconds(test::kPatience).count())));
        // The date stands at the left end.
        const QPoint date = slider.mapToGlobal(QPoint(10, slider.height() / 2));
        test::clickAt(date);
        QCalendarWidget* calendar = nullptr;
        ASSERT_TRUE(test::waitUntil([&] {
            calendar = slider.findChild<QCalendarWidget*>();
            return calendar && calendar->isVisible();
        })) << row.what;

        const QRect area = calendar->frameGeometry();
        const std::string where = QStringLiteral("%1 at %2,%3").arg(row.what).arg(area.x()).arg(area.y()).toStdString();
        const QRect bar(slider.mapToGlobal(QPoint(0, 0)), slider.size());
        EXPECT_TRUE(slider.screen()->availableGeometry().contains(area)) << where;
        // QRect::bottom() is top + height - 1: a bar at y 300 that is 40 high ends at 339, so a
        // calendar that touches it from below starts at 340.
        EXPECT_TRUE(area.top() == bar.bottom() + 1 || area.bottom() == bar.top() - 1) << where;
        EXPECT_LE(area.left(), date.x()) << row.what;

        test::pressKey("Escape");
        // findChild also finds hidden children, so this waits until the calendar is destroyed or
        // detached, not merely closed.
        EXPECT_TRUE(test::waitUntil([&] { return !slider.findChild<QCalendarWidget*>(); })) << row.what;
        EXPECT_TRUE(slider.isVisible()) << row.what;
    }
}
