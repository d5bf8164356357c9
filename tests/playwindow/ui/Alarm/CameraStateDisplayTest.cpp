#include "../PlayWindowFixture.h"

#include <playwindow/logical/Alarm/StreamPlayWindowAlarmListener.h>
#include <playwindow/ui/Alarm/CameraStateParentBar.h>
#include <support/Wait.h>

#include <QGuiApplication>

namespace {

constexpr int kMotion = 3;
constexpr int kRegionEntrance = 1103;
constexpr int kLineCrossing = 100001;

class PlayWindowAlarms : public PlayWindowFixture {
protected:
    // The store lives as long as the process, and the next test's cameras have the same keys.
    ~PlayWindowAlarms() override
    {
        for (const auto& [key, type, name] : started)
            OvixPlayWindow::CStreamPlayWindowAlarmListener::Instance()->UpdateAlarmState(key, type, false, name);
    }

    // As the plug-in does it: the store records the alarm once, and the window hears of it.
    void alarm(int type, bool start, const QString& name, const std::string& camera = "Gate")
    {
        const std::string key = site.camera(camera).getElementGUID();
        OvixPlayWindow::CStreamPlayWindowAlarmListener::Instance()->UpdateAlarmState(key, type, start, name);
        window.UpdateAlarmState(key, {}, type, start, name);
        if (start)
            started.emplace_back(key, type, name);
    }

    QWidget* strip() { return window.findChild<CCameraStateParentBar*>(); }
    QString shownAlarm()
    {
        return strip() && strip()->isVisible() ? strip()->findChild<QWidget*>()->toolTip() : QString();
    }
    QPoint stripCorner() { return window.mapFromGlobal(strip()->geometry().topRight() + QPoint(1, 0)); }

    std::vector<std::tuple<std::string, int, QString>> started;
};

TEST_F(PlayWindowAlarms, OpensWithTheAlarmsThatTheCameraAlreadyHas)
{
    alarm(kLineCrossing, true, "Line");
    alarm(kMotion, true, "Motion");
    EXPECT_EQ(shownAlarm(), "");
    play();
    EXPECT_EQ(shownAlarm(), "Line");

    play("Dock");
    EXPECT_EQ(shownAlarm(), "");
}

TEST_F(PlayWindowAlarms, SomeAlarmsShowOnlyInAWindowThatAlreadyPlays)
{
    play();
    alarm(kMotion, true, "Motion", "Dock");
    EXPECT_EQ(shownAlarm(), "");
    alarm(kRegionEntrance, true, "Entrance");
    EXPECT_EQ(shownAlarm(), "Entrance");

    play();
    EXPECT_EQ(shownAlarm(), "");
}

TEST_F(PlayWindowAlarms, ANamelessEndDoesNotCostTheNextStartItsName)
{
    play();
    alarm(kLineCrossing, true, "Line");
    alarm(kMotion, false, "");
    EXPECT_EQ(shownAlarm(), "");
    alarm(kMotion, true, "Motion");
    EXPECT_EQ(shownAlarm(), "Motion");
}

TEST_F(PlayWindowAlarms, TheStripKeepsToTheCornerAndClearOfTheTitle)
{
    play();
    alarm(kMotion, true, "Motion");
    window.resize(131, 200);
    EXPECT_EQ(stripCorner(), QPoint(120, 10));
    window.resize(130, 200);
    EXPECT_EQ(stripCorner(), QPoint(124, 5));
    send(QEvent(QEvent::Enter));
    EXPECT_EQ(stripCorner(), QPoint(124, 29));

    // It must not slip away from under a pointer that has come for its tooltip.
    QCursor::setPos(strip()->geometry().center());
    send(QEvent(QEvent::Leave));
    EXPECT_EQ(stripCorner(), QPoint(124, 29));
}

TEST_F(PlayWindowAlarms, TheStripLeavesWithThePageAndReturnsAfterAMove)
{
    play();
    alarm(kMotion, true, "Motion");
    strip()->setWindowState(Qt::WindowMinimized); // as a window manager does with the frame's tool windows
    page.hide();
    EXPECT_EQ(shownAlarm(), "");
    page.show();
    EXPECT_EQ(shownAlarm(), "Motion");
    EXPECT_FALSE(strip()->isMinimized());

    page.move(50, 70);
    window.onMainFrameMoved();
    EXPECT_EQ(shownAlarm(), "");
    ASSERT_TRUE(test::waitUntil([&] { return shownAlarm() == "Motion"; }));
    EXPECT_EQ(stripCorner(), QPoint(391, 10));
}

// Another screen's page that the operator has brought over this one, or the other way round.
TEST_F(PlayWindowAlarms, AStripAppearsOnlyWhereNoWindowInFrontOfItsOwnCoversIt)
{
    const auto bringToFront = [](QWidget& widget) {
        widget.activateWindow();
        return test::waitUntil([&] { return QGuiApplication::focusWindow() == widget.windowHandle(); });
    };
    play();
    QWidget other;
    other.setGeometry(page.geometry());
    other.show();
    ASSERT_TRUE(bringToFront(other));
    alarm(kMotion, true, "Motion");
    EXPECT_EQ(shownAlarm(), "");
    other.move(page.geometry().topRight() + QPoint(1, 0));
    ASSERT_TRUE(test::waitUntil([&] { return shownAlarm() == "Motion"; }));
    alarm(kMotion, false, "");

    // Where the page is in front, another window under it does not matter.
    other.move(page.pos());
    ASSERT_TRUE(bringToFront(page));
    alarm(kLineCrossing, true, "Line");
    EXPECT_EQ(shownAlarm(), "Line");
}

} // namespace
