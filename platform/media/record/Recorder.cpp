/*
 * Keeps the packets since the latest key frame in memory, so that a file can begin with a picture
 * that decodes on its own. While the muxer has no header, add writes the whole backlog, the newest
 * packet included; afterwards it writes packet by packet. A recording started before a key frame
 * or the picture size is known waits without a header. The mutex guards what the player's calls
 * and the stream's thread share, and finish closes the file for stop, a changed format and a write
 * error alike.
 */
#include "Recorder.h"

#include <algorithm>

namespace media {
namespace {

// Where key frames lie further apart than this, a recording waits for the next one.
constexpr size_t kMaxBacklogBytes = 4 << 20;
constexpr size_t kMaxBacklogPackets = 1000;

// What a killed process loses at most.
constexpr char kClusterMilliseconds[] = "500";

// Null matches only null, so a sound track that appears or goes away counts as a change. With both
// ends given, std::equal compares the lengths of the extradata too.
bool isSameFormat(const AVCodecParameters* a, const AVCodecParameters* b)
{
    if (!a || !b)
        return a == b;
    return a->codec_id == b->codec_id && a->sample_rate == b->sample_rate
           && std::equal(a->extradata, a->extradata + a->extradata_size, b->extradata,
                         b->extradata + b->extradata_size);
}

// The file's header needs the parameter sets, which some cameras send only inside their key frames.
void takeParameterSets(AVCodecParameters& video, InputPacket keyFrame)
{
    const FilterPtr filter = video.extradata ? nullptr : openFilter("extract_extradata", video);
    if (!filter || !applyFilter(*filter, *keyFrame.data))
        return;

    size_t size = 0;
    if (const uint8_t* sets = av_packet_get_side_data(keyFrame.data.get(), AV_PKT_DATA_NEW_EXTRADATA, &size)) {
        // The side data belongs to the packet, so the sets are copied. FFmpeg frees extradata
        // itself and expects zeroed padding behind it.
        video.extradata = static_cast<uint8_t*>(av_mallocz(size + AV_INPUT_BUFFER_PADDING_SIZE));
        video.extradata_size = static_cast<int>(size);
        std::copy_n(sets, size, video.extradata);
    }
}

std::time_t calendarTime(Clock::time_point time)
{
    using std::chrono::system_clock;
    // The packet's age on Clock is taken off the calendar's present: one that arrived 2 s ago, at
    // 12:00:10, gives 12:00:08.
    return system_clock::to_time_t(system_clock::now()
                                   - std::chrono::duration_cast<system_clock::duration>(Clock::now() - time));
}

} // namespace

std::error_code Recorder::start(const std::string& path)
{
    const std::lock_guard lock(m_mutex);
    if (m_muxer)
        return Error::AlreadyRecording;

    std::error_code error = m_muxer.emplace().create(path, "matroska");
    if (!error)
        error = writeBacklog();
    if (error) {
        m_muxer.reset();
        return error;
    }
    m_path = path;
    m_recording = true;
    return {};
}

std::optional<std::time_t> Recorder::pendingBegin() const
{
    const std::lock_guard lock(m_mutex);
    // The same test by which writeBacklog puts the header off, so a time is given when start would
    // write at once.
    if (m_backlog.empty() || m_pictureSize.isEmpty())
        return std::nullopt;
    return m_backlogBegin;
}

Recording Recorder::stop()
{
    const std::lock_guard lock(m_mutex);
    if (!m_muxer)
        return {};
    return finish(m_muxer->hasHeader() ? std::error_code() : Error::NoPicture);
}

std::optional<Recording> Recorder::beginConnection(const Input& input)
{
    const std::lock_guard lock(m_mutex);
    // Compared before the parameters are replaced. A file with a header goes on over the new
    // connection if the format is the same; one still waiting takes whatever format comes.
    const bool fits = isSameFormat(m_video.get(), &input.video()) && isSameFormat(m_sound.get(), input.sound());
    m_video = copyOf(input.video());
    m_sound = input.sound() ? copyOf(*input.sound()) : nullptr;
    forgetBacklog();
    m_videoTimes.restart();
    m_soundTimes.restart();

    if (m_muxer && m_muxer->hasHeader() && !fits)
        return finish(Error::FormatChanged);
    return std::nullopt;
}

std::optional<Recording> Recorder::add(const InputPacket& packet, const QSize& pictureSize)
{
    const std::lock_guard lock(m_mutex);
    m_pictureSize = pictureSize;
    remember(packet);
    if (!m_muxer)
        return std::nullopt;

    if (const auto error = m_muxer->hasHeader() ? write(packet) : writeBacklog())
        return finish(error);
    return std::nullopt;
}

void Recorder::remember(const InputPacket& packet)
{
    if (packet.isKeyFrame()) {
        forgetBacklog();
        m_backlogBegin = calendarTime(packet.arrival);
    } else if (m_backlog.empty()) {
        return;
    }

    const AVPacket& data = *packet.data;
    // The offset is taken before the bytes are appended. It is an index and not a pointer, since
    // the vector may move as it grows.
    Remembered remembered{
        {PacketPtr(av_packet_alloc()), packet.track, packet.arrival}, m_backlogData.size(), size_t(data.size)};
    if (!remembered.properties.data || av_packet_copy_props(remembered.properties.data.get(), &data) < 0) {
        // Out of memory: the recording then waits for the next key frame.
        forgetBacklog();
        return;
    }
    m_backlogData.insert(m_backlogData.end(), data.data, data.data + data.size);
    m_backlog.push_back(std::move(remembered));
    // The key frame itself is exempt, however large. With 1000 packets kept, the next one clears
    // the backlog, and packets are then passed over until a key frame comes.
    if (!packet.isKeyFrame() && (m_backlogData.size() > kMaxBacklogBytes || m_backlog.size() > kMaxBacklogPackets))
        forgetBacklog();
}

void Recorder::forgetBacklog()
{
    m_backlog.clear();
    m_backlogData.clear();
}

std::error_code Recorder::recall(const Remembered& remembered, InputPacket& packet) const
{
    packet.track = remembered.properties.track;
    packet.arrival = remembered.properties.arrival;
    AVPacket* data = packet.data.get();
    if (!data)
        return Error::WriteFailed;
    av_packet_unref(data);
    // This call resets the packet's fields, so the properties can only be copied after it.
    if (const auto error = toError(av_new_packet(data, int(remembered.size)), Error::WriteFailed))
        return error;
    std::copy_n(m_backlogData.data() + remembered.offset, remembered.size, data->data);
    return toError(av_packet_copy_props(data, remembered.properties.data.get()), Error::WriteFailed);
}

std::error_code Recorder::writeBacklog()
{
    if (m_backlog.empty() || m_pictureSize.isEmpty())
        return {};

    InputPacket keyFrame;
    if (const auto error = recall(m_backlog.front(), keyFrame))
        return error;
    // A copy, so that the extracted parameter sets stay out of m_video, which beginConnection
    // compares with what the next input gives.
    const ParametersPtr video = copyOf(*m_video);
    video->width = m_pictureSize.width();
    video->height = m_pictureSize.height();
    takeParameterSets(*video, keyFrame.share());
    m_muxer->addVideo(*video, kMicroseconds);
    if (m_sound)
        m_muxer->addSound(*m_sound);

    // Both tracks count from the key frame's arrival. The key frame lands at 999 µs, 1000 above
    // the initial m_latest of -1; a first sound packet that arrives 40 ms later lands at 40000.
    m_videoTimes = m_soundTimes = Timeline(keyFrame.arrival);
    std::error_code error =
        m_muxer->writeHeader(m_backlogBegin, {{"cluster_time_limit", kClusterMilliseconds}, {"flush_packets", "1"}});
    for (auto remembered = m_backlog.cbegin(); !error && remembered != m_backlog.cend(); ++remembered) {
        InputPacket packet;
        error = recall(*remembered, packet);
        if (!error)
            error = write(packet);
    }
    return error;
}

std::error_code Recorder::write(const InputPacket& packet)
{
    InputPacket placed = packet.share();
    (packet.track == Track::Video ? m_videoTimes : m_soundTimes).place(placed);
    return m_muxer->write(placed.track, std::move(placed.data));
}

Recording Recorder::finish(std::error_code error)
{
    // Needs the mutex held and a muxer present. The file is closed even after an error, and the
    // earlier error is the one reported.
    const std::error_code closing = m_muxer->finish();
    m_muxer.reset();
    m_recording = false;
    return {m_path, error ? error : closing};
}

} // namespace media
