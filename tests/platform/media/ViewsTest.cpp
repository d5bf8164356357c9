#include "PlayerFixture.h"

#include <media/session/Session.h>

namespace media {
namespace {

// A session shown in the fixture's window and in a second one of another size, which it feeds from one decode.
class MediaViews : public PlayerFixture {
protected:
    MediaViews()
    {
        other->setGeometry(210, 120, 150, 170);
        other->show();
    }

    ~MediaViews() override
    {
        session->stop();
        waitForStoppedPlayers(); // the stream's thread counts into this fixture
    }

    /// Counts the connections too: each one reads its source from the first picture on.
    void serveCounted(const test::Clip& clip, const Script& script = {})
    {
        serve(clip, [this, script](int number, Packet& packet) {
            connections += number == 0;
            return script ? script(number, packet) : std::error_code();
        });
    }

    [[nodiscard]] static bool waitForScaled(const Canvas& view, uint64_t count)
    {
        return test::waitUntil([&] { return view.counts().scaled >= count; });
    }

    [[nodiscard]] static bool waitForImageOf(Canvas& view, const QWidget& widget)
    {
        return test::waitUntil(
            [&] { return view.takeDrawing().image.size() == widget.size() * widget.devicePixelRatioF(); });
    }

    QWidget* other = new QWidget(&frame);
    std::atomic<int> connections = 0;
    const std::shared_ptr<Session> session = std::make_shared<Session>(kScriptedAddress, options, nullptr);
};

TEST_F(MediaViews, EachScaleTheOneDecodedPictureForTheirOwnWindowAndRegion)
{
    serveCounted(test::stillClip(test::quarters(), VideoCodec::H264, 100));
    const auto whole = session->addView(window->winId());
    const auto corner = session->addView(other->winId());
    corner->configure({0.55, 0.05, 0.4, 0.4}, true, nullptr);
    session->start();

    EXPECT_TRUE(waitForQuarters());
    EXPECT_TRUE(test::waitUntil([&] { return test::hasColour(screenOf(*other), Qt::green, {0.02, 0.02}); }));
    EXPECT_TRUE(test::hasColour(screenOf(*other), Qt::green, {0.98, 0.98}));
    EXPECT_TRUE(waitForImageOf(*whole, *window));
    EXPECT_TRUE(waitForImageOf(*corner, *other));

    ASSERT_TRUE(waitForScaled(*whole, 20));
    ASSERT_TRUE(waitForScaled(*corner, 20));
    const FrameCounts counts = session->frameCounts();
    EXPECT_EQ(connections, 1);
    EXPECT_LE(counts.decoded, counts.received);
    EXPECT_EQ(counts.scaled, whole->counts().scaled + corner->counts().scaled);

    // A view that is switched off costs nothing, and the other goes on.
    corner->configure({}, false, nullptr);
    // A picture that the stream's thread was scaling for it just then may still be counted; the views are served in
    // turn, so once the other has two more, that one is done.
    ASSERT_TRUE(waitForScaled(*whole, whole->counts().scaled + 2));
    const uint64_t cornerScaled = corner->counts().scaled;
    EXPECT_TRUE(waitForScaled(*whole, whole->counts().scaled + 10));
    EXPECT_EQ(corner->counts().scaled, cornerScaled);
}

TEST_F(MediaViews, ComeAndGoWhileTheStreamPlays)
{
    // The clip's one picture is never followed by another, so a late view can only have it from the session.
    test::Clip frozen = test::stillClip(test::quarters());
    frozen.format.frameRate = 1;
    serveCounted(frozen, [](int number, Packet& packet) {
        if (number > 0)
            packet.data.clear();
        return std::error_code();
    });
    session->addView(window->winId());
    session->start();
    ASSERT_TRUE(waitForQuarters());

    const auto late = session->addView(other->winId());
    EXPECT_TRUE(test::waitUntil([&] { return test::showsQuarters(screenOf(*other)); }));
    EXPECT_EQ(session->frameCounts().decoded, 1u);

    session->removeView(late);
    EXPECT_TRUE(test::waitUntil([&] { return other->children().isEmpty(); }));
    EXPECT_TRUE(test::waitUntil([&] { return test::hasColour(screenOf(*other), kBackground); }));
    EXPECT_TRUE(test::showsQuarters(screen()));
    EXPECT_EQ(connections, 1);
}

} // namespace
} // namespace media
