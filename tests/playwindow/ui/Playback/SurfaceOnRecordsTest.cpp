// The surface and its delegates over a real playback of a simulated camera's records.
#include "DrawingSupport.h"

#include <ReplayCore/PlaybackCamera.h>
#include <ReplayCore/SearchFile.h>
#include <playwindow/ui/Playback/AudioDBDataDelegate.h>
#include <playwindow/ui/Playback/BasePlayDisplayWnd.h>
#include <playwindow/ui/Playback/DigitalZoomDelegate.h>
#include <site/SiteDescription.h>
#include <support/Site.h>
#include <support/Wait.h>

#include <QImage>

#include <gmock/gmock.h>

#include <cmath>

namespace {

using OvixPlayWindow::CAbstractDrawDelegate;
using OvixPlayWindow::CAudioDBDataDelegate;
using OvixPlayWindow::CBasePlayDisplayWnd;
using OvixPlayWindow::CDigitalZoomDelegate;

/// Plays into the surface as the real controller does, and draws the delegates' shapes.
class PlayerController : public OvixPlayWindow::CAbstractPlaybackController {
public:
    int GetPort() override { return player.GetPort(); }
    void RegisterDrawFun(ReplayCore::DrawCallback callback, void* user, unsigned int flags) override
    {
        player.RegisterDrawFun(callback, user, flags);
    }
    void RegisterAudioDBCBFun(ReplayCore::AudioLevelCallback callback, void* user) override
    {
        player.RegisterAudioDBCBFun(callback, user);
    }
    bool SetDisplayRegion(float left, float top, float right, float bottom) override
    {
        return player.SetDisplayRegion(left, top, right, bottom);
    }
    // Receives the frame that the zoom delegate signals while the operator drags. The shapes are
    // copied from Qt's vector into a standard one, which is what the player takes.
    void OnDrawDigitalZoom(const QVector<AvBridge::Sharp>& shapes)
    {
        player.SetRegion(std::vector<AvBridge::Sharp>(shapes.begin(), shapes.end()), 0);
    }

    ReplayCore::CPlaybackCamera player{false};
};

/// How far two pictures are apart: the mean difference of their channels, 0 to 255, on a coarse grid.
double distance(const QImage& first, const QImage& second)
{
    const QSize grid(80, 60);
    const QImage a =
        first.scaled(grid, Qt::IgnoreAspectRatio, Qt::SmoothTransformation).convertToFormat(QImage::Format_RGB32);
    const QImage b =
        second.scaled(grid, Qt::IgnoreAspectRatio, Qt::SmoothTransformation).convertToFormat(QImage::Format_RGB32);
    double sum = 0;
    for (int y = 0; y < grid.height(); ++y) {
        for (int x = 0; x < grid.width(); ++x) {
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            sum += std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) + std::abs(qBlue(p) - qBlue(q));
        }
    }
    return sum / (3.0 * grid.width() * grid.height());
}

// Puts the surface on a visible page and joins it to the controller, which passes drawing, sound
// levels and the zoomed region on to the player. A test calls play first, then opens a delegate
// and reads the grabbed pixels.
class SurfaceOnRecords : public testing::Test {
protected:
    SurfaceOnRecords()
    {
        page.resize(900, 700);
        surface.resize(800, 600);
        page.show();
        surface.AddDrawDelegate(zoom);
        surface.AddDrawDelegate(wave);
        surface.SetPlaybackController(&controller);
        QObject::connect(zoom, &CAbstractDrawDelegate::SignalDrawDigitalZoom, &controller,
                         &PlayerController::OnDrawDigitalZoom);
    }

    // The body runs before the members are destroyed, so playback stops while the surface that it
    // draws into still exists.
    ~SurfaceOnRecords() override { controller.player.StopPlayback(); }

    // Searches the 90 seconds that ended five minutes ago, starts 10 seconds into the first file
    // found, and returns once the player reports a picture time.
    void play()
    {
        ReplayCore::CSearchFileCamera searcher;
        const std::time_t end = std::time(nullptr) - 5 * 60;
        ASSERT_TRUE(searcher.SearchRecordFiles({&site.camera("Main Gate"), end - 90, end}));
        ASSERT_TRUE(test::waitUntil([&] { return !searcher.IsSearching(); }));
        std::vector<ReplayCore::CPlaybackFile*> files;
        ASSERT_TRUE(searcher.GetFiles(files));
        ASSERT_FALSE(files.empty());
        // The player draws into the native window of the surface, and asking for winId makes Qt
        // create that window if there is none yet.
        ASSERT_TRUE(controller.player.SetParams(surface.winId(), &site.camera("Main Gate"), files));
        ASSERT_TRUE(controller.player.StartSequencePlayback({files.front()->GetFileBegTime() + 10}));
        ASSERT_TRUE(
            test::waitUntil([&] { return controller.player.GetOSDTime() != ReplayCore::CBasePlayback::kNoTime; }));
    }

    /// Pauses, and waits until the picture stands still. The surface may paint the paused picture only after the
    /// pause, when the stream has finished scaling it, so an empty surface does not count as standing still.
    QImage stillPicture()
    {
        EXPECT_TRUE(controller.player.Pause(true));
        QImage last = surface.grab().toImage();
        EXPECT_TRUE(test::waitUntil([&] {
            const QImage now = surface.grab().toImage();
            QImage filled(now.size(), now.format());
            filled.fill(now.pixel(0, 0));
            // The exchange stores the new grab and yields the one before it, so the comparison
            // holds when two grabs in a row are equal. A surface of one colour is 0 away from a
            // picture filled with its corner pixel, and the wait goes on.
            return std::exchange(last, now) == now && distance(now, filled) > 0;
        }));
        return last;
    }

    QColor at(int x, int y) { return surface.grab().toImage().pixelColor(x, y); }

    // Its main gate is filmed with its sound.
    test::Site site{host::demonstrationSite()};
    // Declared before the surface, which keeps being wired to it, so it is destroyed after the
    // surface.
    PlayerController controller;
    QWidget page;
    // A child of the page and also a member. Declared after the page, it goes first and leaves the
    // page's children, so the page does not delete it a second time.
    CBasePlayDisplayWnd surface{&page};
    CDigitalZoomDelegate* zoom = new CDigitalZoomDelegate(&surface);
    CAudioDBDataDelegate* wave = new CAudioDBDataDelegate(&surface);
    test::Hand hand{surface};
};

TEST_F(SurfaceOnRecords, ZoomsIntoThePictureOfARecord)
{
    play();
    // The playback stays paused from here on, so later differences come from the zoom and not from
    // a picture that moves on.
    const QImage whole = stillPicture();
    // The surface is 800 by 600, so this is its middle half each way, the same rectangle that the
    // hand drags out below.
    const QImage centre = whole.copy(200, 150, 400, 300);
    ASSERT_GT(distance(whole, centre), 10) << "a picture whose middle differs from the whole";

    surface.OpenDraw(CAbstractDrawDelegate::DigitalZoom);
    hand.press({200, 150});
    hand.move({600, 450});
    const QColor band(0xac, 0xa8, 0xa8);
    // One point lies on the left edge of the dragged frame and one on its top edge. The centre,
    // checked next, must keep the picture's colour, as the frame is an outline.
    EXPECT_TRUE(test::waitUntil([&] { return at(200, 300) == band && at(400, 150) == band; }))
        << "the frame over the picture";
    EXPECT_NE(at(400, 300), band);

    hand.release({600, 450});
    QImage zoomed;
    EXPECT_TRUE(test::waitUntil([&] {
        zoomed = surface.grab().toImage();
        // The ratio leaves room for the blur of enlarging: if the grab is 30 away from the whole
        // picture, it must be less than 10 away from the middle.
        return distance(zoomed, centre) < distance(zoomed, whole) / 3;
    })) << "from the middle "
        << distance(zoomed, centre) << ", from the whole " << distance(zoomed, whole);
    EXPECT_NE(zoomed.pixelColor(200, 300), band) << "no frame once released";

    // A click without a drag takes the zoom back, so the same comparison must now hold the other
    // way round.
    hand.click({400, 300});
    QImage again;
    EXPECT_TRUE(test::waitUntil([&] {
        again = surface.grab().toImage();
        return distance(again, whole) < distance(again, centre) / 3;
    })) << "from the whole "
        << distance(again, whole) << ", from the middle " << distance(again, centre);
}

TEST_F(SurfaceOnRecords, DrawsTheLevelOfTheSoundOfARecord)
{
    play();
    // The sound can be opened once its first packet has come.
    ASSERT_TRUE(test::waitUntil([&] { return controller.player.OpenSound(); }));
    surface.OpenDraw(CAbstractDrawDelegate::AudioLevel);
    const QColor background(0x19, 0x1c, 0x1f);
    const QColor bar(0xf4, 0x25, 0x2c);
    // The chime strikes every other second, so some bars stand out of the centre line.
    EXPECT_TRUE(test::waitUntil([&] {
        const QImage picture = surface.grab().toImage();
        // Row 300 is the centre line of the surface, and row 290 lies ten pixels above it. A
        // column with the bar's colour in both rows is a bar that rises at least that far, which
        // silence would not give.
        for (int x = 0; x < 700; x += 3) {
            if (picture.pixelColor(x, 300) == bar && picture.pixelColor(x, 290) == bar)
                return picture.pixelColor(1, 300) == background;
        }
        return false;
    }));
    surface.CloseDraw(CAbstractDrawDelegate::AudioLevel);
    // With the delegate closed, its background must leave the surface too, not just the bars.
    EXPECT_TRUE(test::waitUntil([&] { return at(1, 300) != background; }));
}

} // namespace
