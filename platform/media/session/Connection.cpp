/*
 * Plays one open input on the calling thread. play() reads until an error ends the loop; from the
 * first key frame on, each packet goes to the sound or, through the frame dropper, to the decoder,
 * and then to the recorder and the meter. Waiting and working are timed apart: the wait since the
 * last video packet limits silence and pays off lag, while the work adds to it.
 */
#include "Connection.h"

#include "Session.h"
#include "StreamThreads.h"

namespace media {
namespace {

// A longer pause in a file is a gap in the recording, and is not sat through.
constexpr std::chrono::seconds kLongestPause{2};

std::optional<std::chrono::microseconds> timeOf(const AVPacket& packet)
{
    // The decoding time comes first, since it keeps rising where reordered pictures make the
    // presentation time jump back.
    const int64_t time = packet.dts != AV_NOPTS_VALUE ? packet.dts : packet.pts;
    return time != AV_NOPTS_VALUE ? std::optional(std::chrono::microseconds(time)) : std::nullopt;
}

} // namespace

Connection::Connection(Session& session, Input& input)
    : m_session(session), m_input(input), m_decoder(input.video()), m_meter(session.options().infoInterval)
{
}

std::error_code Connection::play()
{
    if (!m_decoder.isOpen())
        return Error::Unsupported;

    m_session.sound().beginConnection(m_input.sound());
    report(m_session.recorder().beginConnection(m_input));
    m_session.notify({PlayerEvent::Kind::Connected});

    InputPacket packet;
    std::error_code error;
    while (!(error = read(packet))) {
        m_hasKeyFrame = m_hasKeyFrame || packet.isKeyFrame();
        if (m_hasKeyFrame) {
            handle(packet);
            m_dropper.addWork(Clock::now() - packet.arrival);
        }
        // Cleared only after handle(), which passes the wait on to the frame dropper.
        if (packet.track == Track::Video)
            m_waitedForVideo = {};
    }

    if (error != Error::EndOfFile)
        return error;
    // Flushed before the last check, so that a picture the decoder held back can still count as
    // played.
    decodeVideo(nullptr);
    announcePicture();
    return m_hasPlayed ? error : Error::NoPicture;
}

std::error_code Connection::read(InputPacket& packet)
{
    // Only waiting counts as silence, and sound alone does not break it.
    Interrupt& interrupt = m_session.interrupt();
    const auto begin = Clock::now();
    // With a timeout of 10 s and 4 s already waited since the last video packet, 6 s are left.
    interrupt.setDeadline(begin + m_session.options().silenceTimeout - m_waitedForVideo);
    const std::error_code error = m_input.read(packet);
    if (interrupt.isRaised())
        return Error::StreamSilent;
    if (error)
        return error;

    if (m_session.isFile())
        waitUntilDue(packet);
    // Taken after the pacing sleep, which thus counts as waiting and not as work.
    packet.arrival = Clock::now();
    m_waitedForVideo += packet.arrival - begin;
    return {};
}

void Connection::waitUntilDue(const InputPacket& packet)
{
    const auto time = timeOf(*packet.data);
    if (!time || packet.track != Track::Video)
        return;

    const auto now = Clock::now();
    // If 5.00 s has just played on time, 5.04 s is due in 40 ms; 9.00 s would be 4 s off, so zero
    // moves and it plays at once.
    if (!m_fileZero || std::chrono::abs(*m_fileZero + *time - now) > kLongestPause)
        m_fileZero = now - *time;
    m_session.interrupt().sleepUntil(*m_fileZero + *time);
}

void Connection::handle(const InputPacket& packet)
{
    if (packet.track == Track::Sound) {
        m_session.sound().play(*packet.data);
    } else {
        m_session.countFrame();
        // A skipped picture still reaches the recorder and the meter below.
        if (m_dropper.shouldDecode({timeOf(*packet.data), packet.isKeyFrame(), m_waitedForVideo}))
            decodeVideo(packet.data.get());
    }

    report(m_session.recorder().add(packet, m_decoder.pictureSize()));
    announcePicture(); // only now, so that a recording started in answer has its key frame

    if (auto info = m_meter.add(packet)) {
        info->size = m_decoder.pictureSize();
        m_session.notify({PlayerEvent::Kind::Info, {}, *info});
    }
}

void Connection::decodeVideo(const AVPacket* packet)
{
    m_decoder.decode(packet, [this](const AVFrame& frame) { m_session.present(frame); });
}

void Connection::announcePicture()
{
    if (m_hasPlayed || !m_session.newestFrame())
        return;
    m_hasPlayed = true;
    StreamThreads::instance().settled();
    m_session.notify({PlayerEvent::Kind::Playing});
}

void Connection::report(const std::optional<Recording>& aborted)
{
    if (aborted)
        m_session.notify({PlayerEvent::Kind::RecordingAborted, aborted->error, {}, aborted->path});
}

} // namespace media
