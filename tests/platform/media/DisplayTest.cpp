/*
 * Plays generated clips through a player and reads colours back from the screen, so that the whole
 * way from packet to pixel is covered. A function given to play can alter or replace each packet
 * before it is decoded, which is how streams freeze, change size or arrive damaged here. Where the
 * screen can't tell what work was done, the tests compare the player's counts of scaled and drawn
 * frames. The last test runs FrameDropper alone, on a clock that it advances itself.
 */
#include "PlayerFixture.h"

#include <media/session/FrameDropper.h>

#include <QPainter>
#include <QProcess>

#include <cstdlib>
#include <random>
#include <vector>

using namespace std::chrono_literals;

namespace media {
namespace {

using MediaDisplay = PlayerFixture;

// The one picture of this clip is never followed by another.
test::Clip frozenClip()
{
    test::Clip clip = test::stillClip(test::quarters());
    clip.format.frameRate = 1;
    return clip;
}

// The small blocks that the C library keeps for the calling thread, taken: how many of them it had given out of
// another thread's heap.
size_t takeKeptBlocks(std::vector<void*>& taken)
{
    constexpr size_t kKept = 8; // more than it keeps of each size
    constexpr size_t kLargestKept = 1032;
    constexpr size_t kNonMainArena = 4; // a mark in the size before each block
    size_t fromOtherHeaps = 0;
    // Takes 65 sizes from 8 to 1032 bytes, eight blocks of each, 520 in all. Steps of 16 follow
    // the allocator's size classes on 64-bit systems.
    for (size_t bytes = 8; bytes <= kLargestKept; bytes += 16) {
        for (size_t count = 0; count < kKept; ++count) {
            // The blocks stay allocated until the caller frees them. Freed here, they would go
            // back to the kept ones and be handed out again.
            taken.push_back(std::malloc(bytes));
            // glibc stores a block's size in the word before it. Sizes are multiples of 16, which
            // leaves the low bits free for marks such as this one.
            fromOtherHeaps += (static_cast<const size_t*>(taken.back())[-1] & kNonMainArena) != 0 ? 1 : 0;
        }
    }
    return fromOtherHeaps;
}

// Later packets still arrive, but empty and without an error, so the stream stays open while its
// picture stands still.
std::error_code onlyTheFirstPicture(int number, Packet& packet)
{
    if (number > 0)
        packet.data.clear();
    return {};
}

TEST_F(MediaDisplay, FollowsItsWindowThroughResizingAndANewParent)
{
    play(test::stillClip(test::quarters()));
    ASSERT_TRUE(waitForQuarters());

    window->resize(390, 290);
    EXPECT_TRUE(waitForQuarters());

    QWidget fullScreen;
    fullScreen.resize(500, 400);
    // From here on fullScreen owns the window. Qt hides a widget that changes its parent, and
    // showing the new parent shows it again.
    window->setParent(&fullScreen);
    fullScreen.show();
    EXPECT_TRUE(waitForQuarters());
    EXPECT_TRUE(test::showsQuarters(window->grab().toImage()));
}

TEST_F(MediaDisplay, DrawsEveryDevicePixel)
{
    // One-pixel stripes turn grey if they pass through the window's logical size.
    QImage stripes(QSize(200, 100) * window->devicePixelRatioF(), QImage::Format_RGB32);
    for (int y = 0; y < stripes.height(); ++y)
        std::fill_n(reinterpret_cast<QRgb*>(stripes.scanLine(y)), stripes.width(), y % 2 ? qRgb(255, 255, 255) : 0);

    play(test::stillClip(stripes));
    test::settle(); // the offscreen platform forgets the scale when it creates a native window
    frame.resize(400, 300);
    window->resize(200, 100);
    // Even rows are black and odd ones white. Row 0 and the last row, an odd one because the
    // height is even, must both keep their pure colour.
    EXPECT_TRUE(waitForColour(Qt::black, {0.5, 0}));
    EXPECT_TRUE(waitForColour(Qt::white, {0.5, 0.999}));
}

TEST(MediaDisplayScaled, DrawsEveryDevicePixelAt200Percent)
{
    // Qt reads the scale factor when the application starts, so the test above runs again in a
    // process of its own. Its exit code is 0 if it passes.
    EXPECT_EQ(QProcess::execute("env", {"QT_SCALE_FACTOR=2", QCoreApplication::applicationFilePath(), "--gtest_brief=1",
                                        "--gtest_filter=MediaDisplay.DrawsEveryDevicePixel"}),
              0);
}

TEST_F(MediaDisplay, LiesUnderOverlaysAndLetsTheMouseThrough)
{
    auto* badge = new QWidget(window);
    badge->setPalette(QPalette(Qt::white, Qt::white));
    badge->setAutoFillBackground(true);
    badge->setGeometry(0, 0, 30, 30);
    badge->show();
    // Qt now sends the window no paint events, and the picture must appear all the same.
    window->setUpdatesEnabled(false);

    play(test::colourClip(Qt::blue));
    ASSERT_TRUE(waitForColour(Qt::blue));
    EXPECT_TRUE(waitForColour(Qt::white, {0.05, 0.05}));
    // The window is found, not the widget that shows the picture, so mouse events reach the
    // window.
    EXPECT_EQ(frame.childAt(100, 50), window);

    player.stop();
    EXPECT_TRUE(waitForColour(kBackground));
    // The badge is the one child left: stopping removes the display's widget.
    EXPECT_TRUE(test::waitUntil([&] { return window->children().size() == 1; }));
}

TEST_F(MediaDisplay, ShowsARegionAndTheDrawHookEvenOnAStillPicture)
{
    play(frozenClip(), onlyTheFirstPicture);
    ASSERT_TRUE(waitForQuarters());

    // The region lies wholly in the green top right quarter, so green must fill even the bottom
    // left corner.
    player.setDisplayRegion({0.55, 0.05, 0.4, 0.4});
    EXPECT_TRUE(waitForColour(Qt::green, {0.02, 0.98}));

    QColor ink = Qt::white;
    // The hook covers the top left quarter, so 0.45 lies inside it and 0.55 outside. It refers to
    // `ink`, whose change shows only after a new drawing, and as no picture follows, refresh() has
    // to ask for that.
    player.setDrawHook([&](QPainter& painter, const QSize& size) { painter.fillRect(QRect({}, size / 2), ink); });
    EXPECT_TRUE(waitForColour(Qt::white, {0.45, 0.45}));
    ink = Qt::black;
    player.refresh();
    EXPECT_TRUE(waitForColour(Qt::black, {0.45, 0.45}));
    EXPECT_TRUE(test::hasColour(screen(), Qt::green, {0.55, 0.55}));

    player.setDrawHook(nullptr);
    // Reaches far beyond the right and lower edges, which lie at 1. What remains is a sliver of
    // the yellow bottom right corner.
    player.setDisplayRegion({0.999, 0.999, 5, 5});
    EXPECT_TRUE(waitForColour(Qt::yellow, {0.1, 0.1}));
    // An empty region stands for the whole picture.
    player.setDisplayRegion({});
    EXPECT_TRUE(waitForQuarters());
}

TEST_F(MediaDisplay, ScalesAndDrawsNothingWhileHiddenOrSwitchedOff)
{
    const std::function<void(bool)> switches[] = {
        [this](bool on) { frame.setVisible(on); },
        [this](bool on) { player.setDisplayEnabled(on); },
    };
    play(test::stillClip(test::quarters(), VideoCodec::H264, 100));

    for (const auto& setShown : switches) {
        setShown(false);
        // Lets frames that were already under way finish before the counts are taken. The ten
        // frames after that must add nothing to them, though decoding goes on and picture() stays
        // current.
        ASSERT_TRUE(waitForMoreFrames(3));
        test::settle();
        const FrameCounts before = player.frameCounts();
        ASSERT_TRUE(waitForMoreFrames(10));
        EXPECT_EQ(player.frameCounts().scaled, before.scaled);
        EXPECT_EQ(player.frameCounts().drawn, before.drawn);
        EXPECT_TRUE(test::showsQuarters(player.picture()));

        setShown(true);
        EXPECT_TRUE(test::waitUntil([&] { return player.frameCounts().drawn > before.drawn + 2; }));
    }
}

TEST_F(MediaDisplay, FollowsAChangeOfResolution)
{
    // Neither side is a multiple of 16, a common block size of video codecs, so decoded pictures
    // may carry padding. The check close to the far corner would show it.
    const test::Clip larger = test::colourClip(Qt::green, {642, 362});
    std::atomic<bool> changed = false;
    play(test::colourClip(Qt::red), [&](int number, Packet& packet) {
        if (changed)
            packet = larger.packets[number % larger.packets.size()];
        return std::error_code();
    });
    ASSERT_TRUE(waitForColour(Qt::red));

    changed = true;
    EXPECT_TRUE(waitForColour(Qt::green, {0.99, 0.99}));
    EXPECT_EQ(player.pictureSize(), QSize(642, 362));
    // The packet function refers to `larger` and `changed`, which are destroyed when this body
    // ends, so the player must have finished with them by then.
    player.stop();
    waitForStoppedPlayers();
}

TEST_F(MediaDisplay, RecoversFromDamagedPackets)
{
    constexpr int kDamagedPackets = 200;
    for (const VideoCodec codec : {VideoCodec::H264, VideoCodec::H265, VideoCodec::Mjpeg}) {
        // The generator starts from its default seed for each codec, so every run does the same
        // damage.
        play(test::stillClip(test::quarters(), codec, 1000),
             [random = std::minstd_rand()](int number, Packet& packet) mutable {
                 if (number < kDamagedPackets) {
                     // Keeps at least one byte, so that the remainder below never divides by zero.
                     // Packet 7, for example, then has three bytes overwritten, packet 8 none.
                     packet.data.truncate(1 + int(random() % packet.data.size()));
                     for (int flips = number % 4; flips > 0; --flips)
                         packet.data[int(random() % packet.data.size())] = char(random());
                 }
                 return std::error_code();
             });
        ASSERT_FALSE(player.startRecording(pathOf("damaged.mkv")));
        ASSERT_TRUE(waitForMoreFrames(kDamagedPackets));
        EXPECT_TRUE(waitForQuarters());
        EXPECT_TRUE(events(Kind::Failed).empty());
    }
}

TEST_F(MediaDisplay, KeepsOnlyTheNewestPictureForABusyGuiThread)
{
    play(test::stillClip(test::quarters(), VideoCodec::H264, 500));
    ASSERT_TRUE(waitForQuarters());
    const FrameCounts before = player.frameCounts();
    // Sleeping here keeps the GUI thread from handling events while 50 more pictures are scaled.
    // Had they queued up, settle() would draw them all; two at most may follow.
    while (player.frameCounts().scaled < before.scaled + 50)
        std::this_thread::sleep_for(1ms);

    player.setDisplayEnabled(false);
    test::settle();
    EXPECT_LE(player.frameCounts().drawn, before.drawn + 2);
}

// What a thread frees is kept for its own next allocations of that size, also a block that another thread
// allocated: what the GUI thread then keeps would hold the memory of the stream's heap, long after the stream.
TEST_F(MediaDisplay, HandsTheGuiThreadNoSmallBlockOfTheStreamWhilePicturesKeepComing)
{
#if defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)
    GTEST_SKIP() << "The sanitizers allocate in heaps of their own.";
#endif
#endif
    play(test::stillClip(test::quarters(), VideoCodec::H264, 500));
    ASSERT_TRUE(waitForQuarters());
    const auto waitForMoreDrawn = [this](uint64_t count) {
        const uint64_t wanted = player.frameCounts().drawn + count;
        return test::waitUntil([&] { return player.frameCounts().drawn >= wanted; });
    };
    // What came with the stream's start and its first pictures.
    ASSERT_TRUE(waitForMoreDrawn(10));
    std::vector<void*> taken;
    // Empties what the thread has kept so far, so the count doesn't matter yet. The second call
    // then finds only blocks that were freed in between, or new ones from the main thread's own
    // heap, which have no mark.
    takeKeptBlocks(taken);

    ASSERT_TRUE(waitForMoreDrawn(100));
    EXPECT_EQ(takeKeptBlocks(taken), 0U);
    for (void* block : taken)
        std::free(block);
}

TEST(MediaFrameDropper, KeepsTheDelayBoundedAndResumesOnlyAtKeyFrames)
{
    constexpr auto kFrameTime = 40ms;
    // An hour at 25 frames a second, counted rather than waited for.
    constexpr int kFrames = 25 * 3600;
    // Work of 30 or 15 ms fits into the 40 ms of a frame, so nothing may be dropped. At 80 ms at
    // most half can be decoded, and at 900 ms about 4 in 100. With key frames 50 apart the share
    // is lower, because a drop lasts until the next key frame.
    const struct {
        std::chrono::milliseconds work;
        int keyFrameInterval;
        bool hasTimes;
        double leastDecoded;
    } cases[] = {
        {30ms, 50, true, 1},  {15ms, 50, false, 1},    {80ms, 50, true, 0.15},
        {80ms, 1, true, 0.4}, {900ms, 25, true, 0.02},
    };

    for (const auto& [work, keyFrameInterval, hasTimes, leastDecoded] : cases) {
        SCOPED_TRACE(testing::Message() << work.count() << " ms, interval " << keyFrameInterval << ", " << hasTimes);
        FrameDropper dropper;
        std::chrono::milliseconds now{0};
        int decoded = 0;
        bool decodedPrevious = false;
        for (int number = 0; number < kFrames; ++number) {
            const auto sent = number * kFrameTime;
            const bool isKey = number % keyFrameInterval == 0;
            // Zero when decoding is behind: for a frame sent at 400 ms it is 30 at 370 ms, but 0
            // at 450 ms.
            const auto waited = std::max(sent - now, 0ms);
            now += waited;
            const bool decodes = dropper.shouldDecode({hasTimes ? std::optional(sent) : std::nullopt, isKey, waited});
            if (decodes) {
                // Other frames build on the one before, so after a gap only a key frame can be
                // decoded.
                ASSERT_TRUE(isKey || decodedPrevious);
                ASSERT_LT(now - sent, 1s);
                now += work;
                dropper.addWork(work);
                ++decoded;
            }
            decodedPrevious = decodes;
        }
        EXPECT_GE(decoded, leastDecoded * kFrames);
    }
}

} // namespace
} // namespace media
