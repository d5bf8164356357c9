/*
 * Plays clips through a Player into a shown window and lets a test wait for what comes of it.
 * Packets come from a given address or from a source registered under the "scripted" scheme, which
 * repeats a clip at its own frame rate. Events are recorded and looked up under one mutex, and the
 * waiting methods poll that record, the frame counts or the painted pixels.
 */
#include "PlayerFixture.h"

#include <QBackingStore>

using namespace std::chrono_literals;

namespace media {
namespace {

constexpr int16_t kToneLevel = 8000;

class ScriptedSource final : public PacketSource {
public:
    ScriptedSource(test::Clip clip, std::function<std::error_code(int, Packet&)> script)
        : m_clip(std::move(clip)), m_script(std::move(script))
    {
    }

    std::error_code open(SourceFormat& format, const Interrupt& /*interrupt*/) override
    {
        format = {m_clip.format.codec, m_clip.hasSound};
        return {};
    }

    std::error_code read(Packet& packet, const Interrupt& interrupt) override
    {
        // Multiplying before dividing keeps rounding from adding up: at 25 pictures a second,
        // picture 3 is due 120000 microseconds after m_begin, however late the earlier ones were
        // read.
        const auto time = m_number * std::chrono::microseconds(1s) / m_clip.format.frameRate;
        if (!interrupt.sleepUntil(m_begin + time))
            return Error::Cancelled;

        // With sound the reads alternate, sound first. Only a picture moves m_number on, so a
        // sound packet and the picture after it carry the same time.
        m_soundIsNext = m_clip.hasSound && !m_soundIsNext;
        if (m_soundIsNext) {
            packet = encodeSound(std::vector(kSourceSampleRate / m_clip.format.frameRate, kToneLevel), time);
            return {};
        }
        // The script gets a copy, so its changes don't reach the clip's next round. A failed
        // picture still counts, and the next read moves on.
        packet = m_clip.packets[m_number % m_clip.packets.size()];
        const std::error_code error = m_script ? m_script(m_number, packet) : std::error_code();
        ++m_number;
        packet.time = time;
        return error;
    }

private:
    const test::Clip m_clip;
    const std::function<std::error_code(int, Packet&)> m_script;
    const Clock::time_point m_begin = Clock::now();
    int m_number = 0;
    bool m_soundIsNext = false;
};

} // namespace

PlayerFixture::PlayerFixture()
{
    options.connectTimeout = test::kPatience;
    options.retryDelay = 20ms;
    frame.setPalette(QPalette(kBackground, kBackground));
    frame.resize(400, 300);
    window->resize(203, 111);
    frame.show();
}

PlayerFixture::~PlayerFixture()
{
    // The event callback writes to m_events, which is destroyed before player because members go
    // in reverse order, so the player has to stop here.
    player.stop();
    waitForStoppedPlayers();
}

void PlayerFixture::play(const std::string& address)
{
    player.stop();
    m_events.clear();
    const auto remember = [this](const PlayerEvent& event) {
        const std::lock_guard lock(m_mutex);
        m_events.push_back(event);
    };
    player.start(address, window->winId(), remember, options);
}

void PlayerFixture::play(const test::Clip& clip, const Script& script)
{
    serve(clip, script);
    play(kScriptedAddress);
}

void PlayerFixture::serve(const test::Clip& clip, const Script& script)
{
    // Clip and script are captured by value and may outlive the caller's. Each connection gets a
    // new source, which starts again at picture 0.
    registerScheme("scripted", [=](const std::string&) { return std::make_unique<ScriptedSource>(clip, script); });
}

std::vector<PlayerEvent> PlayerFixture::events(Kind kind) const
{
    const std::lock_guard lock(m_mutex);
    std::vector<PlayerEvent> found;
    std::copy_if(m_events.begin(), m_events.end(), std::back_inserter(found),
                 [kind](const PlayerEvent& event) { return event.kind == kind; });
    return found;
}

bool PlayerFixture::waitFor(Kind kind, size_t count) const
{
    return test::waitUntil([&] { return events(kind).size() >= count; });
}

bool PlayerFixture::waitForMoreFrames(uint64_t count) const
{
    // Counted from this call: with 40 frames received, a count of 5 waits for 45.
    const uint64_t wanted = player.frameCounts().received + count;
    return test::waitUntil([&] { return player.frameCounts().received >= wanted; });
}

bool PlayerFixture::waitForQuarters() const
{
    return test::waitUntil([this] { return test::showsQuarters(screen()); });
}

bool PlayerFixture::waitForColour(const QColor& colour, const QPointF& place) const
{
    return test::waitUntil([&] { return test::hasColour(screen(), colour, place); });
}

QImage PlayerFixture::screenOf(const QWidget& widget)
{
    const auto* pixels = static_cast<const QImage*>(widget.backingStore()->paintDevice());
    const qreal scale = widget.devicePixelRatioF();
    // The backing store belongs to the top-level window and is in device pixels: at scale 2, a
    // widget at (10, 20) is copied from (20, 40).
    return pixels->copy(QRect(widget.mapTo(widget.window(), QPoint()) * scale, widget.size() * scale));
}

} // namespace media
