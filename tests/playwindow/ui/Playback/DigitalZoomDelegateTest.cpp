/*
 * Sends mouse, wheel and cursor events to a widget watched by a CDigitalZoomDelegate and checks
 * the regions and frames that come out. Regions and the closing arrive as text in heard, which
 * take() reads and empties; each list of shapes signalled for the player goes to frames. The zoom
 * keeps its region from one gesture to the next, so expected numbers depend on the gestures before
 * them. On the 800 by 600 surface a point becomes a fraction of the region shown, and four times
 * -1 turns the zoom off.
 */
#include "DrawingSupport.h"

#include <playwindow/ui/Playback/DigitalZoomDelegate.h>
#include <support/Wait.h>

#include <QImage>

#include <gmock/gmock.h>

namespace {

using OvixPlayWindow::CDigitalZoomDelegate;
using testing::ElementsAre;
using testing::IsEmpty;

class DigitalZoom : public testing::Test {
protected:
    DigitalZoom()
    {
        page.resize(1000, 800);
        surface.resize(800, 600);
        page.show();
        test::listenToRegions(zoom, heard);
        QObject::connect(&zoom, &CDigitalZoomDelegate::SignalDrawDigitalZoom,
                         [this](const QVector<AvBridge::Sharp>& shapes) { frames << test::shapesText(shapes); });
        // The listeners are connected before this, so whatever opening reports is cleared
        // afterwards and a test starts with an empty heard.
        EXPECT_TRUE(zoom.OpenDraw(&surface));
        heard.clear();
    }

    /// The frame drawn with the player's painter, on a black picture of the surface's size.
    QImage drawn() { return test::drawnBy(zoom, surface.size()); }

    // Leaves heard empty, so each look covers only the gestures since the last one.
    QStringList take() { return std::exchange(heard, {}); }

    QWidget page;
    QWidget surface{&page};
    CDigitalZoomDelegate zoom{nullptr};
    test::Hand hand{surface};
    QStringList heard;
    QList<QStringList> frames;
};

TEST_F(DigitalZoom, ADragChoosesAPartAndADragWhileZoomedAPartOfThatPart)
{
    hand.drag({200, 150}, {600, 450});
    EXPECT_THAT(take(), ElementsAre("region 0.25,0.25,0.75,0.75"));
    hand.drag({200, 150}, {600, 450});
    EXPECT_THAT(take(), ElementsAre("region 0.375,0.375,0.625,0.625"));

    // Past the widget's bottom right, the part chosen still ends at that of the region shown.
    hand.drag({400, 300}, {1000, 900});
    // The region shown is 0.25 wide from 0.375, so the middle of the widget is 0.375 + 0.5 · 0.25
    // = 0.5.
    EXPECT_THAT(take(), ElementsAre("region 0.5,0.5,0.625,0.625"));

    hand.click({300, 300});
    EXPECT_THAT(take(), ElementsAre("region -1,-1,-1,-1"));
    hand.drag({200, 150}, {600, 450});
    EXPECT_THAT(take(), ElementsAre("region 0.25,0.25,0.75,0.75")) << "after a click the whole picture is shown";
}

TEST_F(DigitalZoom, KeepsTheRegionInForceWhenThePartChosenIsTooSmall)
{
    hand.drag({200, 150}, {600, 450});
    take();
    // Zoomed two times, a frame of 62 pixels chooses 31 pixels of the picture's width.
    hand.drag({100, 100}, {162, 400});
    // The height chosen, 300 · 0.5 = 150 pixels, would be enough: one side that is too small is
    // reason to refuse the part.
    EXPECT_THAT(take(), IsEmpty());
    hand.drag({200, 150}, {600, 450});
    EXPECT_THAT(take(), ElementsAre("region 0.375,0.375,0.625,0.625")) << "chosen within the region kept";
}

TEST_F(DigitalZoom, TurnsOffOnADragBackwardsAndShowsOnlyWhatIsMoreThan32PixelsEachWay)
{
    struct Case {
        const char* what;
        QPointF from;
        QPointF to;
        const char* heard; // nothing when empty
    };
    // The cases share one zoom, so their order counts. The third leaves it zoomed and "leftwards"
    // turns it off again, which "upwards" then does once more although the whole picture is shown.
    // An equal column counts as backwards, so "straight down" turns the zoom off, while an equal
    // row is merely too small, so "straight right" does nothing.
    const Case cases[] = {
        {"32 pixels wide", {100, 100}, {132, 300}, ""},
        {"32 pixels high", {100, 100}, {300, 132}, ""},
        {"34 wide and 33 high", {100, 100}, {134, 133}, "region 0.125,0.1667,0.1675,0.2217"},
        {"leftwards", {600, 450}, {200, 500}, "region -1,-1,-1,-1"},
        {"upwards", {200, 450}, {600, 150}, "region -1,-1,-1,-1"},
        {"straight down", {200, 150}, {200, 450}, "region -1,-1,-1,-1"},
        {"straight right", {200, 150}, {600, 150}, ""},
    };
    for (const Case& c : cases) {
        hand.drag(c.from, c.to);
        EXPECT_EQ(take().join(' '), c.heard) << c.what;
    }
}

TEST_F(DigitalZoom, DrawsTheFrameWhileDraggingStoppedAtTheWidgetsEdges)
{
    EXPECT_EQ(drawn().pixelColor(200, 150), Qt::black) << "no frame before a drag";
    hand.press({200, 150});
    hand.move({600, 450});
    // takeLast looks at the newest signal only; earlier frames of the same drag stay in the list
    // unread.
    EXPECT_THAT(frames.takeLast(), ElementsAre("rect #aca8a8 w1 (200,150) (600,450)"));
    QImage picture = drawn();
    for (const QPoint corner : {QPoint(200, 150), QPoint(600, 150), QPoint(600, 450), QPoint(200, 450)})
        EXPECT_EQ(picture.pixelColor(corner), QColor(0xac, 0xa8, 0xa8)) << corner.x() << "," << corner.y();
    EXPECT_EQ(picture.pixelColor(400, 150), QColor(0xac, 0xa8, 0xa8));
    EXPECT_EQ(picture.pixelColor(400, 300), Qt::black) << "the frame is not filled";

    // Backwards too, and out of the widget.
    hand.move({-100, 900});
    // Positions outside stop at the last pixel, not at the size: -100 becomes 0 and 900 becomes
    // 599. The end may lie left of the start, as the frame shows the drag even when its release
    // will choose nothing.
    EXPECT_THAT(frames.takeLast(), ElementsAre("rect #aca8a8 w1 (200,150) (0,599)"));
    picture = drawn();
    EXPECT_EQ(picture.pixelColor(0, 300), QColor(0xac, 0xa8, 0xa8));
    EXPECT_EQ(picture.pixelColor(100, 599), QColor(0xac, 0xa8, 0xa8));

    hand.release({-100, 900});
    EXPECT_THAT(frames.takeLast(), IsEmpty()) << "the player's frame goes at the release";
    // Compares the whole picture, so a single pixel left over from the frame would fail.
    EXPECT_EQ(drawn(), [this] {
        QImage black(surface.size(), QImage::Format_RGB32);
        black.fill(Qt::black);
        return black;
    }());
}

TEST_F(DigitalZoom, TheWheelZoomsAroundThePointerInStepsOfTwoPercent)
{
    hand.wheel({400, 300}, 1);
    EXPECT_THAT(take(), ElementsAre("region 0.01,0.01,0.99,0.99"));
    // A step keeps 0.98 of the width shown: 0.98 · 0.98 = 0.9604, and from the fixed corner 0.01 +
    // 0.9604 = 0.9704.
    hand.wheel({0, 0}, 1);
    EXPECT_THAT(take(), ElementsAre("region 0.01,0.01,0.9704,0.9704")) << "the top left corner stays put";

    for (int step = 0; step < 5; ++step)
        hand.wheel({400, 300}, -1);
    const QStringList out = take();
    // Each step out reports a region, even those that come when the whole picture is already
    // reached.
    ASSERT_EQ(out.size(), 5);
    EXPECT_EQ(out.last(), "region 0,0,1,1") << "zooming out ends at the whole picture, which stays a region";
    hand.wheel({400, 300}, -1);
    EXPECT_THAT(take(), ElementsAre("region 0,0,1,1"));
}

TEST_F(DigitalZoom, TheWheelIgnoresWhatIsNoVerticalStepOverTheWidget)
{
    // Differs from the end of the wheel test above: there a region of 0,0,1,1 was in force and was
    // reported again, here none has been chosen yet.
    hand.wheel({400, 300}, -1);
    EXPECT_THAT(take(), IsEmpty()) << "nothing to zoom out of";
    hand.wheel({400, 300}, 1, Qt::Horizontal);
    // Columns run from 0 to 799 and rows from 0 to 599, so 800, 600 and -1 are each just outside.
    hand.wheel({800, 300}, 1);
    hand.wheel({400, 600}, 1);
    hand.wheel({400, -1}, 1);
    EXPECT_THAT(take(), IsEmpty());
    // The 0.02 taken off is shared out by the pointer's place: at column 0 it all goes on the
    // right, and at row 599 the top gets 599 / 600 · 0.02 = 0.01997.
    hand.wheel({0, 599}, 1);
    EXPECT_THAT(take(), ElementsAre("region 0,0.01997,0.98,1")) << "the edges belong to the widget";
    hand.wheel({400, 300}, 0);
    EXPECT_THAT(take(), IsEmpty()) << "a touchpad's scroll begins and ends without a step, which zooms nowhere";
}

TEST_F(DigitalZoom, IgnoresOtherButtonsAndOtherWidgets)
{
    hand.press({200, 150}, Qt::RightButton);
    hand.move({600, 450});
    hand.release({600, 450});
    EXPECT_THAT(take(), IsEmpty());
    EXPECT_THAT(frames, IsEmpty());

    // As large as the surface and given the same drag, so only the widget itself can make the
    // difference.
    QWidget other;
    other.resize(800, 600);
    test::Hand(other).drag({200, 150}, {600, 450});
    EXPECT_THAT(take(), IsEmpty());
}

TEST_F(DigitalZoom, ShowsItsCursorOverTheWidgetOnly)
{
    QEvent enter(QEvent::Enter);
    // Sent directly, so the cursor does not depend on where the real pointer is.
    QApplication::sendEvent(&surface, &enter);
    EXPECT_EQ(surface.cursor().shape(), Qt::BitmapCursor);
    EXPECT_EQ(surface.cursor().hotSpot(), QPoint(11, 11));
    EXPECT_FALSE(surface.cursor().pixmap().isNull());
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(&surface, &leave);
    EXPECT_EQ(surface.cursor().shape(), Qt::ArrowCursor);
}

TEST_F(DigitalZoom, ClosingTurnsTheZoomOffFirstAndOnlyOnce)
{
    hand.drag({200, 150}, {600, 450});
    take();
    QEvent enter(QEvent::Enter);
    QApplication::sendEvent(&surface, &enter);

    zoom.CloseDraw();
    // The order matters to a listener: the whole picture has to be asked for before it hears that
    // the zoom is closed.
    EXPECT_THAT(take(), ElementsAre("region -1,-1,-1,-1", "closed"));
    EXPECT_FALSE(zoom.IsOpened());
    // No leave event was sent, so closing itself has to put the cursor back.
    EXPECT_EQ(surface.cursor().shape(), Qt::ArrowCursor);
    zoom.CloseDraw();
    EXPECT_THAT(take(), IsEmpty());

    hand.drag({200, 150}, {600, 450});
    EXPECT_THAT(take(), IsEmpty()) << "a closed zoom does not watch the widget";
    EXPECT_FALSE(zoom.OpenDraw(nullptr));
    EXPECT_FALSE(zoom.IsOpened());
}

TEST_F(DigitalZoom, FollowsTheWidgetsSizeAndForgetsItsWidgetWhenItGoes)
{
    surface.resize(400, 300);
    // The same fractions as on the larger widget, 100 / 400 = 75 / 300 = 0.25, show that the new
    // size is used.
    hand.drag({100, 75}, {300, 225});
    EXPECT_THAT(take(), ElementsAre("region 0.25,0.25,0.75,0.75"));
    hand.press({100, 75});
    hand.move({300, 225});
    EXPECT_THAT(frames.takeLast(), ElementsAre("rect #aca8a8 w1 (100,75) (300,225)"));

    {
        auto gone = std::make_unique<QWidget>();
        // Opened on a second widget without a close and with a drag still unfinished on the first.
        // The widget is destroyed at the end of the block while the zoom is open on it.
        ASSERT_TRUE(zoom.OpenDraw(gone.get()));
    }
    EXPECT_FALSE(zoom.IsOpened());
    // Drops what the change of widget has reported, so the check below covers the close alone.
    take();
    zoom.CloseDraw();
    EXPECT_THAT(take(), IsEmpty());
}

} // namespace
