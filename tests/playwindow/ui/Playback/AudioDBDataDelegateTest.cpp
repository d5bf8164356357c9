/*
 * Feeds audio levels to a CAudioDBDataDelegate and checks the picture it paints, pixel by pixel.
 * Levels go in through the static callback, which gets the delegate's address as its user pointer,
 * and results come out by grabbing the surface and reading colours. The fixture opens the delegate
 * on the surface first, so a test starts with it open but with no level heard. Expected positions
 * follow from the 800 by 600 surface: the centre line is row 300, and bar n, counted from 0,
 * stands at column 3n.
 */
#include "DrawingSupport.h"

#include <playwindow/ui/Playback/AudioDBDataDelegate.h>
#include <support/Wait.h>

#include <QImage>

#include <gmock/gmock.h>

#include <atomic>
#include <thread>

namespace {

using OvixPlayWindow::CAudioDBDataDelegate;

const QColor kBackground(0x19, 0x1c, 0x1f);
const QColor kBar(0xf4, 0x25, 0x2c);
const QColor kCursor(Qt::white);

/// Counts the paints of a widget.
class Paints : public QObject {
public:
    bool eventFilter(QObject* /*watched*/, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            ++count;
        return false;
    }
    int count = 0;
};

class AudioWave : public testing::Test {
protected:
    AudioWave()
    {
        page.resize(1000, 800);
        surface.resize(800, 600);
        // The dark cyan fill differs from the three colours expected of the delegate, so a surface
        // it has not painted on can be told from its background.
        surface.setAutoFillBackground(true);
        QPalette palette = surface.palette();
        palette.setColor(QPalette::Window, Qt::darkCyan);
        surface.setPalette(palette);
        page.show();
        EXPECT_TRUE(wave.OpenDraw(&surface));
    }

    void hear(std::initializer_list<float> levels)
    {
        for (const float level : levels)
            CAudioDBDataDelegate::DrawAudioDBCallBack(level, &wave);
    }

    /// The colours of a column of the surface, from one row up to but not including another, as one run each.
    QStringList column(int x, int fromY, int toY)
    {
        // grab() renders the widget with its children on the spot, so no event loop has to run
        // between a level and this look.
        const QImage picture = surface.grab().toImage();
        QStringList runs;
        QColor last;
        for (int y = fromY; y < toY; ++y) {
            const QColor colour = picture.pixelColor(x, y);
            const QString name = colour == kBackground ? "background"
                                 : colour == kBar      ? "bar"
                                 : colour == kCursor   ? "cursor"
                                                       : colour.name();
            if (colour != last || runs.isEmpty())
                runs << QString("%1:%2").arg(y).arg(name);
            last = colour;
        }
        return runs;
    }

    QColor at(int x, int y) { return surface.grab().toImage().pixelColor(x, y); }
    int canvases() const { return surface.findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly).size(); }

    QWidget page;
    QWidget surface{&page};
    // Declared after the surface, so it is destroyed while the surface still exists.
    CAudioDBDataDelegate wave{nullptr};
};

TEST_F(AudioWave, DrawsEachLevelAsABarAroundTheCentreLineThreePixelsApart)
{
    EXPECT_EQ(at(1, 300), QColor(Qt::darkCyan)) << "nothing is painted before a level comes";
    hear({10, 0, -5});
    // 2·10 pixels from 310 up to 291; a single pixel for silence; a negative level from the other end.
    EXPECT_THAT(column(0, 285, 315), testing::ElementsAre("285:background", "291:bar", "311:background"));
    EXPECT_THAT(column(3, 295, 305), testing::ElementsAre("295:background", "300:bar", "301:background"));
    EXPECT_THAT(column(6, 290, 310), testing::ElementsAre("290:background", "295:bar", "305:background"));
    EXPECT_THAT(column(9, 0, 600), testing::ElementsAre("0:cursor")) << "a white line right of the newest bar";
    EXPECT_EQ(at(1, 300), kBackground);
    EXPECT_EQ(at(799, 599), kBackground) << "the whole surface";
}

TEST_F(AudioWave, KeepsAsManyLevelsAsFitSevenEighthsOfTheWidth)
{
    // 300 levels are more than the room holds: seven eighths of 800 is 700, 700 / 3 gives 233, and
    // the line stands at 233 · 3 = 699, right after the last bar at 696.
    for (int count = 0; count < 300; ++count)
        hear({1});
    // 800 pixels keep 233 levels, so the line follows the 233rd bar.
    EXPECT_EQ(at(699, 10), kCursor);
    EXPECT_EQ(at(696, 300), kBar);
    EXPECT_EQ(at(702, 300), kBackground);

    // The centre and the room follow a new size at once, the levels kept only at the next one.
    surface.resize(80, 200);
    // The new centre is 200 / 2 = 100. Column 69 below has no line yet, because with 233 levels
    // still kept the line falls far outside the 80 pixels.
    EXPECT_THAT(column(3, 95, 105), testing::ElementsAre("95:background", "100:bar", "102:background"));
    EXPECT_EQ(at(69, 10), kBackground);
    hear({1});
    EXPECT_EQ(at(69, 10), kCursor) << "23 levels fit";
    EXPECT_EQ(at(66, 100), kBar);
}

TEST_F(AudioWave, AWidgetTooNarrowForABarShowsTheNewestLevelAlone)
{
    surface.resize(7, 200);
    hear({20, 30, 40});
    // Level 40 covers 80 rows, 61 to 140, and the line at column 3 leaves room for that one bar.
    EXPECT_THAT(column(0, 50, 150), testing::ElementsAre("50:background", "61:bar", "141:background"));
    EXPECT_EQ(at(3, 10), kCursor);
}

TEST_F(AudioWave, RepaintsItselfWhileOpen)
{
    hear({10});
    const auto canvas = surface.findChildren<QWidget*>();
    ASSERT_EQ(canvas.size(), 1);
    Paints paints;
    canvas.first()->installEventFilter(&paints);
    // No level arrives during the wait, so these paints are not answers to new data.
    EXPECT_TRUE(test::waitUntil([&] { return paints.count >= 3; })) << "painted " << paints.count << " times";
}

TEST_F(AudioWave, ClosingStopsItForgetsTheLevelsAndLeavesTheWidgetClean)
{
    hear({10, 20});
    ASSERT_EQ(at(0, 300), kBar);
    wave.CloseDraw();
    EXPECT_FALSE(wave.IsOpened());
    // No event loop runs between the close and this count, so the canvas has to be gone when
    // CloseDraw returns.
    EXPECT_EQ(canvases(), 0);
    EXPECT_EQ(at(0, 300), QColor(Qt::darkCyan));

    ASSERT_TRUE(wave.OpenDraw(&surface));
    EXPECT_EQ(at(0, 300), QColor(Qt::darkCyan)) << "the levels before the close are gone";
    ASSERT_TRUE(wave.OpenDraw(&surface));
    EXPECT_EQ(canvases(), 1) << "opening again gives up what the first opening painted on";
    hear({5});
    EXPECT_EQ(at(0, 300), kBar);
    // A null widget is refused without ending the opening in force.
    EXPECT_FALSE(wave.OpenDraw(nullptr));
    EXPECT_TRUE(wave.IsOpened());
}

TEST_F(AudioWave, TakesLevelsFromAnotherThreadWhilePainting)
{
    std::atomic<bool> done{false};
    std::thread player([&] {
        for (int count = 0; count < 20000; ++count)
            CAudioDBDataDelegate::DrawAudioDBCallBack(static_cast<float>(count % 60), &wave);
        done = true;
    });
    // grab() paints in this thread while the other one adds levels, so painting and adding
    // overlap.
    while (!done)
        surface.grab();
    player.join();
    // The highest level, 59, reaches rows 242 to 359 only, so row 10 shows the line and never a
    // bar.
    EXPECT_EQ(at(699, 10), kCursor) << "full, and no more than full";
}

} // namespace
