#include "../PlayWindowFixture.h"

#include <LiveCore/PreviewICamera.h>
#include <playwindow/ui/LiveView/CondoraController.h>
#include <playwindow/ui/LiveView/PanoramicView.h>
#include <playwindow/ui/PTZ/PTZControlWnd.h>
#include <playwindow/ui/WindowParts/PlayWindowDrag.h>

#include <QDrag>
#include <QTest>
#include <QTimer>
#include <QWheelEvent>

namespace {

TEST(PanoramicViewStep, MovesOnlyAtTheSpeedsOneToSevenAndOnlyForTheDirectionsAndZoom)
{
    const struct {
        int code;
        int speed;
        float x, y, zoom;
    } cases[] = {
        {21, 3, 0, -0.00195F, 0},
        {28, 7, 0.00455F, 0.00455F, 0},
        {25, 1, -0.00065F, -0.00065F, 0},
        {23, -2, -0.0013F, 0, 0},
        {11, 1, 0, 0, 0.0075F},
        {12, 2, 0, 0, -0.0125F},
        {24, 0, 0, 0, 0},
        {24, 8, 0, 0, 0},
        {15, 4, 0, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.code << " at " << c.speed);
        const AvBridge::CondoraMove step = CPanoramicView::StepOf(c.code, c.speed);
        EXPECT_FLOAT_EQ(step.fX, c.x);
        EXPECT_FLOAT_EQ(step.fY, c.y);
        EXPECT_FLOAT_EQ(step.fZ, 0);
        EXPECT_FLOAT_EQ(step.fValue, c.zoom);
    }
}

TEST(PanoramicViewDragStep, ADragAcrossThePictureMovesTheViewByWhatItShows)
{
    const struct {
        QPoint to;
        QSize picture;
        QSizeF shown;
        float x, y;
    } cases[] = {
        {{110, 105}, {400, 200}, {0.5, 0.5}, 10 / 400.F * 0.5F, 5 / 200.F * 0.5F},
        {{90, 100}, {1000, 1000}, {0.2, 0.1}, -10 / 1000.F * 0.2F, 0},
        {{500, 300}, {400, 200}, {0.25, 0.5}, 0.25F, 0.5F},
        {{150, 150}, {}, {0.5, 0.5}, 0, 0},
    };
    for (const auto& c : cases) {
        const AvBridge::CondoraMove step = CPanoramicView::DragStepOf({100, 100}, c.to, c.picture, c.shown);
        EXPECT_FLOAT_EQ(step.fX, c.x);
        EXPECT_FLOAT_EQ(step.fY, c.y);
        EXPECT_FLOAT_EQ(step.fValue, 0);
    }
}

class PanoramicView : public PlayWindowFixture {
protected:
    /// What the panoramic view of `shownIn`'s picture shows, as a part of the whole.
    static QRectF viewOf(const CStreamPlayWindow& shownIn)
    {
        return AvBridge::CCondoraCtrl::ViewOf(shownIn.GetLiveViewController()->GetPreview().GetPlayPort());
    }
    QRectF view() const { return viewOf(window); }

    /// A live window of its own that plays "Gate" and offers the panoramic view in its menu.
    std::unique_ptr<CStreamPlayWindow> playingLiveWindow()
    {
        std::unique_ptr<CStreamPlayWindow> live = windowWith({Menu::ActionPanoramicView});
        playOn(*live, guid("Gate"));
        return live;
    }
    static QWidget& pictureOf(const CStreamPlayWindow& live) { return *live.findChild<QWidget*>("m_pLiveViewWindow"); }

    CPlayWindowDrag drag{window};
    CPanoramicView panoramic{window, *window.GetLiveViewMenuMgr(), *window.GetLiveViewController(), drag};
};

TEST_F(PanoramicView, TurnsWhileTheDirectionIsHeldAndShowsAllWhenSwitchedOff)
{
    play();
    panoramic.Toggle();
    ASSERT_TRUE(panoramic.IsOn());
    EXPECT_EQ(view(), QRectF(0.25, 0.25, 0.5, 0.5));

    panoramic.OnCondoraControl(24, 7);
    EXPECT_NEAR(view().left(), 0.25455, 1e-6);
    EXPECT_TRUE(panoramic.PtzTimer().isActive());
    EXPECT_EQ(panoramic.PtzTimer().interval(), CPanoramicView::kStepInterval);
    panoramic.OnTimerPTZControl();
    EXPECT_NEAR(view().left(), 0.2591, 1e-6);

    panoramic.OnCondoraControlStop();
    EXPECT_FALSE(panoramic.PtzTimer().isActive());
    panoramic.OnTimerPTZControl();
    EXPECT_NEAR(view().left(), 0.2591, 1e-6);

    panoramic.OnCondoraCondoraAutoScan(2);
    panoramic.OnTimerAutoScan();
    EXPECT_NEAR(view().left(), 0.2604, 1e-6);
    panoramic.OnCondoraCondoraAutoScan(0);
    EXPECT_FALSE(panoramic.AutoScanTimer().isActive());

    panoramic.Toggle();
    EXPECT_FALSE(panoramic.IsOn());
    EXPECT_TRUE(view().isEmpty());
    // Off, the panel's directions turn nothing.
    panoramic.OnCondoraControl(24, 7);
    EXPECT_FALSE(panoramic.PtzTimer().isActive());
}

TEST_F(PanoramicView, TheDragTheWheelAndAPinchTurnAndZoomItOnlyWhileItIsOn)
{
    play();
    panoramic.StartDrag({100, 100});
    EXPECT_FALSE(panoramic.IsDragging()) << "the view is off";

    panoramic.Toggle();
    panoramic.StartDrag({100, 100});
    panoramic.DragTo({200, 100}, {1000, 1000});
    EXPECT_NEAR(view().left(), 0.25 + 0.5 * 100 / 1000, 1e-5) << "a tenth of the picture moves a tenth of the view";
    panoramic.DragTo({200, 200}, {1000, 1000});
    EXPECT_NEAR(view().top(), 0.25 + 0.5 * 100 / 1000, 1e-5) << "each step goes from the last point";
    panoramic.EndDrag({101, 101});
    const QRectF dropped = view();
    panoramic.DragTo({300, 300}, {1000, 1000});
    EXPECT_EQ(view(), dropped);

    panoramic.WheelZoom(120);
    EXPECT_NEAR(view().width(), 0.5 * 0.7, 1e-6);
    panoramic.PinchZoom(600.9);
    EXPECT_NEAR(view().width(), 0.5 * 0.7 * 0.5, 1e-6) << "whole pixels of the spread count";

    panoramic.Toggle();
    panoramic.WheelZoom(120);
    panoramic.PinchZoom(600);
    EXPECT_TRUE(view().isEmpty());
    EXPECT_FALSE(notices.saw("MovingTheViewFailed"));
}

// The page's one panel is handed to every window; its turns go to the selected window's view alone, as the drag
// does, and its stops to every view, since one may come once another window is selected.
TEST_F(PanoramicView, ThePanelTurnsTheViewOfTheSelectedWindowAloneAndItsStopEndsAnyTurn)
{
    CPTZControlWnd panel(nullptr, false, false, true);
    const std::unique_ptr<CStreamPlayWindow> first = playingLiveWindow();
    const std::unique_ptr<CStreamPlayWindow> second = playingLiveWindow();
    for (CStreamPlayWindow* live : {first.get(), second.get()}) {
        live->SetPtzControlWnd(&panel);
        live->GetLiveViewMenuMgr()->GetAction(Menu::ActionPanoramicView)->trigger();
        ASSERT_FALSE(viewOf(*live).isEmpty());
    }
    first->SetPlayWindowSelected(true);
    second->SetPlayWindowSelected(false);
    const QRectF still = viewOf(*second);

    emit panel.SignalCondoraControl(24, 7);
    const QRectF turned = viewOf(*first);
    EXPECT_NE(turned, QRectF(0.25, 0.25, 0.5, 0.5));
    emit panel.SignalCondoraAutoScanClicked(7);
    EXPECT_EQ(viewOf(*second), still);

    first->SetPlayWindowSelected(false);
    second->SetPlayWindowSelected(true);
    emit panel.SignalCondoraControlStop();
    const QRectF stopped = viewOf(*first);
    // A clock of the turn's own pace, started after it: by its third tick a turn that went on has taken a step.
    QTimer pace;
    int ticks = 0;
    QObject::connect(&pace, &QTimer::timeout, [&] { ++ticks; });
    pace.start(30);
    ASSERT_TRUE(test::waitUntil([&] { return ticks >= 3; }));
    EXPECT_EQ(viewOf(*first), stopped);
    EXPECT_EQ(viewOf(*second), still);
    for (CStreamPlayWindow* live : {first.get(), second.get()})
        live->SetPtzControlWnd(nullptr);
}

// In a live window the view takes the pointer: a drag turns it rather than carry the window away, and the wheel
// zooms it, also while a turn goes to the lens, but not while a lens pulse ignores the turns that come meanwhile.
TEST_F(PanoramicView, InALiveWindowTheDragTurnsTheViewAndTheWheelZoomsIt)
{
    const std::unique_ptr<CStreamPlayWindow> live = playingLiveWindow();
    const auto shown = [&] { return viewOf(*live); };
    QWidget& video = pictureOf(*live);
    const QPoint at = video.geometry().center();
    const auto toLive = [&](QEvent&& event) { QApplication::sendEvent(live.get(), &event); };
    const auto turn = [&](QPoint angle) {
        toLive(QWheelEvent(QPointF(at), QPointF(live->mapToGlobal(at)), {}, angle, Qt::NoButton, Qt::NoModifier,
                           Qt::NoScrollPhase, false));
    };
    const auto wheel = [&](int delta) { turn({0, delta}); };
    wheel(240);
    EXPECT_TRUE(shown().isEmpty()) << "the view is off";

    live->GetLiveViewMenuMgr()->GetAction(Menu::ActionPanoramicView)->trigger();
    ASSERT_EQ(shown(), QRectF(0.25, 0.25, 0.5, 0.5));
    wheel(240);
    EXPECT_NEAR(shown().width(), 0.5 * 0.4, 1e-6) << "two notches zoom in by 0.6";
    wheel(-120);
    EXPECT_NEAR(shown().width(), 0.5 * 0.4 * 1.3, 1e-6);

    bool dragged = false;
    QTimer::singleShot(0, live.get(), [&] {
        if (live->findChild<QDrag*>()) {
            dragged = true;
            QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
            QApplication::sendEvent(live.get(), &escape);
        }
    });
    const QRectF before = shown();
    const QPoint step(-QApplication::startDragDistance() - 10, 0);
    toLive(QMouseEvent(QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier));
    toLive(QMouseEvent(QEvent::MouseMove, at + step, Qt::NoButton, Qt::LeftButton, Qt::NoModifier));
    toLive(QMouseEvent(QEvent::MouseButtonRelease, at + step, Qt::LeftButton, Qt::NoButton, Qt::NoModifier));
    test::settle();
    EXPECT_FALSE(dragged) << "no window is dragged";
    EXPECT_NEAR(before.center().x() - shown().center().x(), -step.x() * before.width() / video.width(), 1e-5);

    // A sideways turn zooms the view by its own delta, and a turn more up than across by the upward one.
    const QRectF upright = shown();
    turn({-240, 120});
    EXPECT_NEAR(shown().width(), upright.width() * 1.6, 1e-6) << "sideways";
    turn({120, 240});
    EXPECT_NEAR(shown().width(), upright.width() * 1.6 * 0.4, 1e-6) << "upwards";

    // With the wheel given to PTZ a turn pulses the lens and zooms the view; a turn during the pulse does neither.
    site.videoSystemConfig()->set(host::VideoSetting::WheelPtz, true);
    const QRectF unzoomed = shown();
    wheel(120);
    EXPECT_NEAR(shown().width(), unzoomed.width() * 0.7, 1e-6);
    wheel(120);
    EXPECT_NEAR(shown().width(), unzoomed.width() * 0.7, 1e-6) << "the turn came during the lens pulse";
    site.videoSystemConfig()->set(host::VideoSetting::WheelPtz, false);
}

// Touches come as the system hands them over: to the picture's own window, which the player draws in, and from there
// to the live window around it.
TEST_F(PanoramicView, InALiveWindowAPinchZoomsTheViewWhileItIsOn)
{
    const std::unique_ptr<CStreamPlayWindow> live = playingLiveWindow();
    const auto shown = [&] { return viewOf(*live); };
    QWidget& video = pictureOf(*live);
    QTouchDevice* const screen = QTest::createTouchDevice();
    // The first finger holds still, so that the mouse that Qt makes of touches no one takes drags nothing.
    const auto pinch = [&](int spread) {
        const QPoint held(100, 150), from(200, 150), to = from + QPoint(spread, 0);
        QTest::QTouchEventSequence touch = QTest::touchEvent(&video, screen, false);
        touch.press(0, held, &video).press(1, from, &video).commit();
        touch.stationary(0).move(1, to, &video).commit();
        touch.release(0, held, &video).release(1, to, &video).commit();
        test::settle();
    };

    pinch(300);
    EXPECT_TRUE(shown().isEmpty()) << "the view is off";

    live->GetLiveViewMenuMgr()->GetAction(Menu::ActionPanoramicView)->trigger();
    ASSERT_EQ(shown(), QRectF(0.25, 0.25, 0.5, 0.5));
    pinch(300);
    EXPECT_NEAR(shown().width(), 0.5 * (1 - 300 / 1200.0), 1e-6) << "spread fingers zoom in";
    pinch(-60);
    EXPECT_NEAR(shown().width(), 0.5 * (1 - 300 / 1200.0) * (1 + 60 / 1200.0), 1e-6) << "closing ones zoom out";
    EXPECT_FALSE(notices.saw("MovingTheViewFailed"));
}

TEST_F(PanoramicView, CannotBeSwitchedOnWithoutAPictureAndSaysSo)
{
    const auto entry = windowWith({Menu::ActionStopLiveView, Menu::ActionPanoramicView});
    CPlayWindowDrag drag(*entry);
    CPanoramicView view(*entry, *entry->GetLiveViewMenuMgr(), *entry->GetLiveViewController(), drag);
    view.Toggle();
    EXPECT_FALSE(view.IsOn());
    EXPECT_TRUE(notices.saw("FailedToSetParameters"));
    EXPECT_EQ(entry->GetLiveViewMenuMgr()->GetAction(Menu::ActionPanoramicView)->text(), "PanoramicView")
        << "the entry still offers the view";

    playOn(*entry, guid());
    view.Toggle();
    ASSERT_TRUE(view.IsOn());
    EXPECT_EQ(entry->GetLiveViewMenuMgr()->GetAction(Menu::ActionPanoramicView)->text(), "OriginalView");
}

TEST_F(PanoramicView, ALinkedStepAddsUpWhereTheCamerasViewStandsAndGivesItToTheCamera)
{
    play();
    OvixPlayWindow::CCondoraController linkage;
    const int port = window.GetLiveViewController()->GetPreview().GetPlayPort();
    host::CCamera& camera = site.camera("Gate");
    const ovixzentor::ElementParam element{camera.getGroupGUID(), {}, camera.getGUID(), {}, 1};
    const AvBridge::CondoraMove step{0.01F, 0.02F, 0, 0.3F};
    const AvBridge::CondoraTransform transform{&step, 0};
    ovixzentor::ICamera::CondoraPlayBackStruct record;
    EXPECT_FALSE(linkage.CondoraLinkage(record, port, element, transform, false)) << "the view is off";
    EXPECT_EQ(record.iActive, 0);

    panoramic.Toggle();
    ASSERT_TRUE(linkage.CondoraLinkage(record, port, element, transform, false));
    ASSERT_TRUE(linkage.CondoraLinkage(record, port, element, transform, false));
    EXPECT_EQ(record.iActive, 1);
    EXPECT_FLOAT_EQ(record.fHorizontal, 0.02F);
    EXPECT_FLOAT_EQ(record.fVertical, 0.04F);
    EXPECT_FLOAT_EQ(record.fZoom, 0.6F);
    const ovixzentor::ICamera::CondoraPlayBackStruct kept = camera.getCondoraPlayBackParam();
    EXPECT_EQ(kept.iActive, 1);
    EXPECT_FLOAT_EQ(kept.fHorizontal, 0.02F);
    EXPECT_FLOAT_EQ(kept.fZoom, 0.6F);

    // Only turned, the view moves and nothing is kept.
    const QRectF before = view();
    EXPECT_TRUE(linkage.CondoraLinkage(record, port, element, transform, true));
    EXPECT_NE(view(), before);
    EXPECT_FLOAT_EQ(record.fHorizontal, 0.02F);
}

} // namespace
