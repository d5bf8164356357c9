/*
 * Turns a list of recorded files into one line of pictures stamped with wall time, read forward or
 * backwards. Forward play starts with startForward, after which next pulls packets through
 * readPacket and decode into m_decoded and steps into the following file at each end. Reverse play
 * goes through previous, which hands out m_cache from its back and refills it by a Fill that
 * advance works off step by step, partly ahead of need in workAhead. Both directions share the one
 * open file, the decoder and m_decoded, so startForward must come before next once reverse play
 * has moved them.
 */
#include "RecordReader.h"

#include <Bedrock/Logger.h>

#include <algorithm>

namespace media {
namespace {

// The smallest step of RecordTime. Taken off a time, it turns a search for "at or before" into one
// for "strictly before": at the exact begin of a file it leads to the file before.
constexpr RecordTime kJustBefore{1};

// A seek that lands on a key frame after the time asked for is tried again this often from further back.
constexpr int kSeekAttempts = 3;

} // namespace

RecordInput::RecordInput(std::string path, const Interrupt& interrupt)
    : DemuxInput(interrupt, Error::EndOfFile), m_path(std::move(path))
{
}

std::error_code RecordInput::open()
{
    const int result = openUrl(fileUrl(m_path), {});
    if (result < 0)
        return toError(result, result == AVERROR(ENOENT) ? Error::NotFound : Error::Unsupported);

    avformat_find_stream_info(&format(), nullptr);
    // A file of sound alone plays too: its sound paces the playback.
    const bool pictures = !chooseTracks();
    if (!pictures && !sound())
        return Error::Unsupported;
    // Seeking needs the index of a stream, while the chosen tracks are known by their parameters,
    // so the streams are matched by address. Without sound the pointer is null and matches none.
    int soundIndex = -1;
    for (unsigned i = 0; i < format().nb_streams; ++i) {
        const AVCodecParameters* track = format().streams[i]->codecpar;
        if (pictures && track == &video())
            m_videoIndex = static_cast<int>(i);
        if (track == sound())
            soundIndex = static_cast<int>(i);
    }
    m_seekIndex = m_videoIndex >= 0 ? m_videoIndex : soundIndex;
    return {};
}

std::error_code RecordInput::seekBefore(std::chrono::microseconds time)
{
    const AVStream& stream = *format().streams[m_seekIndex];
    // Rounded down, or a time just before a key frame would find that key frame in a coarser time base.
    const auto rounding = static_cast<AVRounding>(AV_ROUND_DOWN | AV_ROUND_PASS_MINMAX);
    // With a time base of 1/1000, 1,999,999 us becomes 1999; rounded to the nearest it would be
    // 2000 and hit a key frame at exactly two seconds.
    const int64_t timestamp = av_rescale_q_rnd(time.count(), kMicroseconds, stream.time_base, rounding);
    return toError(av_seek_frame(&format(), m_seekIndex, timestamp, AVSEEK_FLAG_BACKWARD), Error::Unsupported);
}

std::chrono::microseconds RecordInput::startTime() const
{
    return std::chrono::microseconds(format().start_time != AV_NOPTS_VALUE ? format().start_time : 0);
}

std::chrono::microseconds RecordInput::pictureInterval() const
{
    if (!hasPictures())
        return {};
    const AVRational rate = format().streams[m_videoIndex]->avg_frame_rate;
    // An unknown rate is 0/0, which must not reach the division below.
    if (rate.num <= 0 || rate.den <= 0)
        return {};
    // A rate of 25/1 gives 40,000 us, and 30000/1001 gives 33,367 us.
    return std::chrono::microseconds(av_rescale(AV_TIME_BASE, rate.den, rate.num));
}

bool RecordInput::hasKnownLength() const
{
    return format().duration != AV_NOPTS_VALUE && format().duration > 0;
}

RecordReader::RecordReader(std::vector<RecordFile> files, const Interrupt& interrupt, PacketHook hook,
                           RecordPreparer preparer)
    : m_files(std::move(files)), m_interrupt(interrupt), m_hook(std::move(hook)), m_preparer(std::move(preparer))
{
}

RecordReader::~RecordReader() = default;

void RecordReader::startForward(RecordTime time)
{
    forgetCache();
    m_fileChange.reset();
    m_startFailure.reset();
    if (m_files.empty()) {
        closeFile();
        return;
    }

    const size_t index = fileAt(time);
    // A file that is already open is only sought in, without preparing or opening it again.
    std::error_code error = m_index == index ? std::error_code() : openFile(index);
    if (!error) {
        // From wall time to the file's own time: five seconds after the file's begin, with a first
        // packet time of 1.4 s, is 6.4 s. timeOf does the reverse.
        const auto local = m_fileStart + (time - m_fileBegin);
        error = m_input->seekBefore(std::max(local, m_fileStart));
        restartDecoding();
    }
    if (error) {
        closeFile();
        // This method returns nothing, so the failure waits here for next, which gives it out
        // once. After that the closed file makes next return an empty result.
        m_startFailure = Result{std::nullopt, error, m_files[index].path};
    }
}

RecordReader::Result RecordReader::next(bool keyFramesOnly)
{
    // The decoder holds pictures back, which must not come out between the key frames.
    if (keyFramesOnly && !std::exchange(m_keyFramesOnly, true) && m_decoder)
        restartDecoding();
    // Only the change to key frames alone needs a restart. On the way back the decoder is already
    // waiting for a key frame.
    m_keyFramesOnly = keyFramesOnly;
    // One packet often gives no picture, as with sound or packets before the first key frame, so
    // reading goes on until there is a picture, an error or the end of the last file.
    while (true) {
        if (!m_decoded.empty()) {
            Picture picture = std::move(m_decoded.front());
            m_decoded.pop_front();
            return {std::move(picture), {}, {}};
        }
        if (m_startFailure)
            return *std::exchange(m_startFailure, std::nullopt);
        if (!m_input)
            return {};

        if (m_atEndOfFile) {
            // The index is set whenever a file is open, which was checked above.
            const size_t index = *m_index + 1;
            if (index >= m_files.size()) {
                closeFile();
                return {};
            }
            if (const auto error = openFile(index))
                return {std::nullopt, error, m_files[index].path};
            m_fileChange = m_files[index].path;
            continue;
        }
        if (const auto error = readPacket(keyFramesOnly, true))
            return {std::nullopt, error, m_files[*m_index].path};
    }
}

std::optional<std::string> RecordReader::takeFileChange()
{
    return std::exchange(m_fileChange, std::nullopt);
}

RecordReader::Result RecordReader::previous(RecordTime time, bool keyFramesOnly)
{
    m_startFailure.reset();
    // Pictures at or after the time are of no use to a caller going backwards, and the cache is in
    // order of time, so they all sit at its back.
    while (!m_cache.empty() && m_cache.back().time >= time)
        m_cache.pop_back();
    if (m_cache.empty() && !m_files.empty()) {
        // The pictures before the time may have been decoded ahead, in part or whole.
        if (!m_fill || m_fill->before != time || m_fill->keyFramesOnly != keyFramesOnly)
            m_fill.emplace(time, keyFramesOnly, fileAt(time - kJustBefore));
        while (!m_fill->done)
            advance(*m_fill);
        // Taken out before the error is looked at, so that a failed fill is not kept and the next
        // call tries afresh.
        Fill filled = std::move(*m_fill);
        m_fill.reset();
        if (filled.error)
            return {std::nullopt, filled.error, filled.path};
        m_cache = std::move(filled.pictures);
        // A file entered while working ahead is reported only now, when its pictures come into
        // use.
        if (filled.fileChange)
            m_fileChange = filled.fileChange;
    }
    if (m_cache.empty())
        return {};

    Picture picture = std::move(m_cache.back());
    m_cache.pop_back();
    m_handedBack = picture.time;
    return {std::move(picture), {}, {}};
}

bool RecordReader::workAhead(bool keyFramesOnly)
{
    // Until previous has given a picture there is no place to work back from.
    if (!m_handedBack || m_files.empty() || m_cache.size() > kReverseRefillFrom)
        return false;
    // The new group must end where the cached one begins. That is also the time previous will ask
    // for once the cache is used up, so it finds this fill by it.
    const RecordTime before = m_cache.empty() ? *m_handedBack : m_cache.front().time;
    if (!m_fill || m_fill->before != before || m_fill->keyFramesOnly != keyFramesOnly)
        m_fill.emplace(before, keyFramesOnly, fileAt(before - kJustBefore));
    // A finished fill stays in place until previous collects it.
    if (m_fill->done)
        return false;
    advance(*m_fill);
    return !m_fill->done;
}

void RecordReader::forgetCache()
{
    m_cache.clear();
    m_fill.reset();
    // Otherwise workAhead would go on decoding before the place that was left.
    m_handedBack.reset();
}

// Does one small piece of work for each call, opening, seeking or reading a single packet, so that
// workAhead returns soon; previous calls it until the fill is done.
void RecordReader::advance(Fill& fill)
{
    const auto finish = [&fill](std::error_code error = {}) {
        fill.error = error;
        fill.done = true;
    };

    switch (fill.step) {
    case Fill::Step::Open:
        fill.path = m_files[fill.index].path;
        if (m_index != fill.index) {
            // Opening a file when none was open is not a change of file.
            const bool moves = m_index.has_value();
            if (const auto error = openFile(fill.index))
                return finish(error);
            if (moves)
                fill.fileChange = fill.path;
        }
        fill.attempt = 0;
        // For a time ten seconds into a file whose first packet is at 1.4 s, the target is
        // 11.399999 s.
        fill.target = m_fileStart + (fill.before - kJustBefore - m_fileBegin);
        fill.fromFileStart = fill.target <= m_fileStart;
        fill.step = Fill::Step::Seek;
        return;

    case Fill::Step::Seek:
        if (const auto error = m_input->seekBefore(std::max(fill.target, m_fileStart)))
            return finish(error);
        restartDecoding();
        fill.first.reset();
        fill.passed = false;
        fill.step = Fill::Step::Read;
        return;

    case Fill::Step::Read:
        break;
    }

    // Reading stops at the first picture not before the time, at the end of the file, or, for key
    // frames only, as soon as one is found.
    if (!fill.passed && !m_atEndOfFile && !(fill.keyFramesOnly && !fill.pictures.empty())) {
        if (const auto error = readPacket(fill.keyFramesOnly, false))
            return finish(error);
        for (; !m_decoded.empty(); m_decoded.pop_front()) {
            Picture& picture = m_decoded.front();
            fill.first = fill.first.value_or(picture.time);
            fill.passed = fill.passed || picture.time >= fill.before;
            if (fill.passed)
                continue;
            // Only the latest 50 are kept. Of a group of 120 pictures the first fill keeps 71 to
            // 120, the next one, ending before 71, keeps 21 to 70, and the last keeps 1 to 20.
            fill.pictures.push_back(std::move(picture));
            if (fill.pictures.size() > kReverseCachePictures)
                fill.pictures.pop_front();
        }
        return;
    }

    if (!fill.pictures.empty())
        return finish();
    // A seek that landed on a key frame after the time is tried again from further back.
    if (!fill.fromFileStart && fill.first && ++fill.attempt < kSeekAttempts) {
        fill.target = m_fileStart + (*fill.first - kJustBefore - m_fileBegin);
        fill.fromFileStart = fill.target <= m_fileStart;
        fill.step = Fill::Step::Seek;
        return;
    }
    // Nothing of this file lies before the time: the picture before it is in an earlier file.
    if (fill.index == 0)
        return finish();
    --fill.index;
    fill.step = Fill::Step::Open;
}

// Closes the current file first, so after a failure no file is open and m_index is empty.
std::error_code RecordReader::openFile(size_t index)
{
    closeFile();
    if (m_preparer) {
        const std::error_code error = m_preparer(m_files[index], m_interrupt);
        // Looked at before the preparer's own error, so that a cancelled wait is not logged as a
        // file that cannot be had.
        if (m_interrupt.isCancelled())
            return Error::Cancelled;
        if (error) {
            LOG_WARN("The record file [%s] cannot be had: %s", m_files[index].path.c_str(), error.message().c_str());
            return error;
        }
    }
    auto input = std::make_unique<RecordInput>(m_files[index].path, m_interrupt);
    if (const auto error = input->open()) {
        LOG_WARN("Cannot play the record file [%s]: %s", m_files[index].path.c_str(), error.message().c_str());
        return error;
    }
    // Sound is decoded where it is heard; a file of sound alone has nothing for the reader to decode.
    if (input->hasPictures()) {
        m_decoder.emplace(input->video());
        if (!m_decoder->isOpen()) {
            m_decoder.reset();
            return Error::Unsupported;
        }
    }

    // The members are set only when nothing can fail any more, so an index always comes with an
    // open input.
    m_input = std::move(input);
    m_index = index;
    m_fileBegin = recordTimeOf(m_files[index].beginTime);
    m_fileStart = m_input->startTime();
    m_pictureInterval = m_input->pictureInterval();
    m_fileHasPicture = false;
    restartDecoding();
    return {};
}

void RecordReader::closeFile()
{
    m_decoder.reset();
    m_input.reset();
    m_index.reset();
    m_decoded.clear();
}

void RecordReader::restartDecoding()
{
    if (m_decoder)
        m_decoder->restart();
    m_decoded.clear();
    // A restarted decoder has no earlier pictures to refer to, so packets are passed over until a
    // key frame comes.
    m_needsKeyFrame = true;
    m_atEndOfFile = false;
    m_resumes = true;
}

// Needs the files sorted by begin time. With begins at 100, 200 and 300, time 200 gives index 1,
// 250 also 1, and 50 gives 0. An empty list gives 0 too, so callers check for that first.
size_t RecordReader::fileAt(RecordTime time) const
{
    const auto after = std::upper_bound(m_files.begin(), m_files.end(), time, [](RecordTime t, const RecordFile& file) {
        return t < recordTimeOf(file.beginTime);
    });
    return after == m_files.begin() ? 0 : static_cast<size_t>(after - m_files.begin()) - 1;
}

std::error_code RecordReader::readPacket(bool keyFramesOnly, bool forward)
{
    InputPacket packet;
    const std::error_code error = m_input->read(packet);
    if (error == Error::Cancelled || m_interrupt.isCancelled())
        return Error::Cancelled;
    if (error && !m_fileHasPicture && (error != Error::EndOfFile || m_input->hasKnownLength()))
        return Error::Unsupported;
    if (error) {
        // A file whose end was cut off ends where it was cut.
        if (error != Error::EndOfFile)
            LOG_WARN("The record file [%s] ends early: %s", m_files[*m_index].path.c_str(), error.message().c_str());
        if (!m_needsKeyFrame && m_decoder)
            decode(nullptr);
        restartDecoding();
        // Set last, because restartDecoding clears it.
        m_atEndOfFile = true;
        return {};
    }

    // The hook gets sound and skipped packets too, so it stands before the checks below.
    if (m_hook)
        m_hook(packet, *m_input, std::exchange(m_resumes, false), forward);
    if (!m_decoder) {
        if (packet.track == Track::Sound && packet.data->pts != AV_NOPTS_VALUE) {
            m_fileHasPicture = true;
            // A negative duration counts as unknown, which is 0.
            const RecordTime length(std::max<int64_t>(packet.data->duration, 0));
            m_decoded.push_back({timeOf(packet.data->pts), nullptr, length});
        }
        return {};
    }
    if (packet.track != Track::Video || (m_needsKeyFrame && !packet.isKeyFrame()))
        return {};

    decode(packet.data.get());
    m_needsKeyFrame = false;
    if (keyFramesOnly) {
        // Alone, a key frame must be drained out of the decoder, which then waits for the next key frame.
        decode(nullptr);
        // Only the decoder starts over: restartDecoding would also tell the hook that the next
        // packet follows a jump.
        m_decoder->restart();
        m_needsKeyFrame = true;
    }
    return {};
}

void RecordReader::decode(const AVPacket* packet)
{
    // The callback may run several times for one packet or not at all, since the decoder holds
    // pictures back. A null packet makes it give up those it still holds.
    m_decoder->decode(packet, [this](const AVFrame& frame) {
        m_fileHasPicture = true;
        const RecordTime duration = frame.pkt_duration > 0 ? RecordTime(frame.pkt_duration) : m_pictureInterval;
        // The clone is a reference of its own to the picture data, so the picture outlives the
        // decoder's frame.
        m_decoded.push_back({timeOf(frame), FramePtr(av_frame_clone(&frame)), duration});
    });
}

RecordTime RecordReader::timeOf(const AVFrame& frame) const
{
    // FFmpeg's best estimate also covers frames whose own time stamp is missing or out of order.
    return timeOf(frame.best_effort_timestamp != AV_NOPTS_VALUE ? frame.best_effort_timestamp : frame.pts);
}

RecordTime RecordReader::timeOf(int64_t timestamp) const
{
    if (timestamp == AV_NOPTS_VALUE)
        return m_fileBegin;
    // With a file begun at 10:00:00 and a first packet at 1.4 s, a time stamp of 3.4 s is
    // 10:00:02.
    return m_fileBegin + (std::chrono::microseconds(timestamp) - m_fileStart);
}

} // namespace media
