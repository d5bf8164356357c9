#include "PlaybackCamera.h"

#include "ConvertCodes.h"
#include "Notifier.h"
#include "Recorder.h"

#include <AvBridge/CondoraCtrl.h>
#include <AvBridge/PlayPorts.h>
#include <Bedrock/ErrorPairs.h>
#include <Bedrock/Logger.h>
#include <devices/DeviceRegistry.h>
#include <devices/PictureMarks.h>
#include <media/Error.h>
#include <media/ErrorPair.h>
#include <media/playback/Playback.h>
#include <ovixzentor/IElement.h>
#include <ovixzentor/ITask.h>

#include <QPainter>
#include <QSize>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <condition_variable>
#include <filesystem>
#include <limits>
#include <map>
#include <mutex>

#include <unistd.h>

namespace ReplayCore {
namespace {

using namespace Bedrock::Error;
using media::PlaybackEvent;

/// The records of the files to come that are made ready while one plays, so that a fast playback finds them there.
constexpr size_t kFetchedAhead = 2;
// The measured areas of a thermal camera, drawn as live view draws them.
constexpr QRgb kTemperatureRegionColour = 0xffcc00;
constexpr int kRegionLineWidth = 2;
constexpr int kRegionFillOpacity = 40;
constexpr double kTenths = 10;
constexpr double kFullVolume = std::numeric_limits<uint16_t>::max();

/// How often a playback that waits for a record looks whether it has been stopped.
constexpr auto kStopLookInterval = std::chrono::milliseconds(10);

/// Smart play runs through the records without an event at four times real speed unless told otherwise.
constexpr int kDefaultSmartSpeed = 2;
constexpr int kFastestSpeed = 4;

struct Pacing {
    std::mutex mutex;
    std::shared_ptr<media::PlaybackClock> clock = media::PlaybackClock::steady();
    std::shared_ptr<media::PlaybackPace> shared;
};

Pacing& pacing()
{
    static Pacing instance;
    return instance;
}

std::shared_ptr<media::PlaybackPace> ownPace()
{
    Pacing& all = pacing();
    const std::lock_guard lock(all.mutex);
    return std::make_shared<media::PlaybackPace>(all.clock);
}

/// The pace of the playbacks that play in step, on the clock in use.
std::shared_ptr<media::PlaybackPace> sharedPace()
{
    Pacing& all = pacing();
    const std::lock_guard lock(all.mutex);
    if (!all.shared || &all.shared->clock() != all.clock.get())
        all.shared = std::make_shared<media::PlaybackPace>(all.clock);
    return all.shared;
}

/// The fetch of one record's media from its recorder, on a worker; a playback that reaches the record waits for it.
class Fetch {
public:
    Fetch() = default;
    /// One that has finished.
    explicit Fetch(devices::Refusal refusal) { finish(refusal); }
    Fetch(const Fetch&) = delete;
    Fetch& operator=(const Fetch&) = delete;
    /// The record encoded again for this playback is its own, and goes with it.
    ~Fetch()
    {
        if (!m_output.empty()) {
            std::error_code unused;
            std::filesystem::remove(m_output, unused);
        }
    }

    /// The file that the fetch writes for the playback alone.
    void own(std::string path) { m_output = std::move(path); }

    void finish(devices::Refusal refusal)
    {
        const std::lock_guard lock(m_mutex);
        m_refusal = refusal;
        m_finished = true;
        m_done.notify_all();
    }

    bool hasFailed() const
    {
        const std::lock_guard lock(m_mutex);
        return m_finished && m_refusal;
    }

    /// None when the wait was interrupted.
    std::optional<devices::Refusal> wait(const media::Interrupt& interrupt) const
    {
        std::unique_lock lock(m_mutex);
        while (!m_finished) {
            if (interrupt.isCancelled())
                return std::nullopt;
            m_done.wait_for(lock, kStopLookInterval);
        }
        return m_refusal;
    }

private:
    mutable std::mutex m_mutex;
    mutable std::condition_variable m_done;
    bool m_finished = false;
    devices::Refusal m_refusal;
    std::string m_output;
};

/// Where the records encoded again for a playback are kept while it plays.
std::filesystem::path transcodedFolder()
{
    return std::filesystem::temp_directory_path() / "watchdeck-transcoded";
}

/// The sound's level is counted from this many decibels below full scale.
constexpr double kQuietestLevel = 60;

float soundLevel(const std::vector<int16_t>& samples)
{
    if (samples.empty())
        return 0;
    double sum = 0;
    for (const int16_t sample : samples)
        sum += double(sample) * sample;
    const double rms = std::sqrt(sum / samples.size()) / 32768.0;
    if (rms <= 0)
        return 0;
    return static_cast<float>(std::clamp(20 * std::log10(rms) + kQuietestLevel, 0.0, kQuietestLevel));
}

bool endsWithBmp(const std::string& path)
{
    static const std::string bmp = ".bmp";
    return path.size() >= bmp.size()
           && std::equal(bmp.rbegin(), bmp.rend(), path.rbegin(), [](char a, char b) { return a == std::tolower(b); });
}

/// A record file that is not there cannot be read: the media layer's word for it is that of a stream's address.
ErrorCode recordFailure(ErrorCode error)
{
    return error == kUnknownStreamPath ? kUnreadableFile : error;
}

} // namespace

void usePlaybackClock(std::shared_ptr<media::PlaybackClock> clock)
{
    Pacing& all = pacing();
    const std::lock_guard lock(all.mutex);
    all.clock = clock ? std::move(clock) : media::PlaybackClock::steady();
}

struct CBasePlayback::Core : std::enable_shared_from_this<Core> {
    struct Span {
        int index;
        std::time_t begin;
        std::time_t end;
    };
    struct Entry {
        devices::Record record;
        int fileIndex;
        /// The file that plays: the record's own, or the record encoded again.
        std::string played;
    };

    explicit Core(std::shared_ptr<media::PlaybackPace> pace)
        : inStep(pace != nullptr), playback(pace ? std::move(pace) : ownPace())
    {
    }

    /// Hooks the drawing to the callback; the hooks hold the core weakly, as the playback is its own.
    void installHooks()
    {
        const std::weak_ptr<Core> weak = weak_from_this();
        playback.setDrawHook([weak](QPainter& painter, const QSize& size) {
            if (const auto core = weak.lock())
                core->draw(painter, size);
        });
        playback.setRecordPreparer([weak](const media::RecordFile& file, const media::Interrupt& interrupt) {
            const auto core = weak.lock();
            return core ? core->awaitMedia(file, interrupt) : std::error_code(media::Error::Cancelled);
        });
    }

    /// On the playback's thread, before it opens a file: waits for the record's media, and fetches it again if the
    /// recorder refused it before, so that a recorder that is back serves it.
    std::error_code awaitMedia(const media::RecordFile& file, const media::Interrupt& interrupt)
    {
        std::shared_ptr<Fetch> fetch;
        {
            const std::lock_guard lock(mutex);
            const auto entry = std::find_if(entries.begin(), entries.end(),
                                            [&](const Entry& candidate) { return candidate.played == file.path; });
            if (entry == entries.end())
                return {};
            fetch = fetchLocked(*entry, true);
        }
        const std::optional<devices::Refusal> refusal = fetch->wait(interrupt);
        if (!refusal)
            return media::Error::Cancelled;
        return *refusal ? media::fromErrorPair(**refusal) : std::error_code();
    }

    /// With the mutex held. The fetch of the record under way or done in this start, or a new one.
    std::shared_ptr<Fetch> fetchLocked(const Entry& entry, bool againAfterFailure)
    {
        std::shared_ptr<Fetch>& fetch = fetches[entry.record.path];
        if (fetch && !(againAfterFailure && fetch->hasFailed()))
            return fetch;
        fetch = std::make_shared<Fetch>();
        if (!recorder) {
            fetch->finish(kCameraNotFound);
            return fetch;
        }
        if (transcode)
            fetch->own(entry.played);
        runOnWorker(
            [recorder = *recorder, entry, fetch, transcode = transcode, cancel = cancel, session = cloudSession] {
                fetch->finish(makeReady(recorder, entry, transcode, session, *cancel));
            });
        return fetch;
    }

    /// On a worker: has the recorder make the record's file, and encodes it again when the playback asks for that.
    static devices::Refusal makeReady(const CRecorder& recorder, const Entry& entry,
                                      const std::optional<media::TranscodeSettings>& transcode,
                                      const std::string& session, const media::Interrupt& cancel)
    {
        if (const devices::Refusal refusal = recorder.store().fetchMedia(entry.record, session))
            return refusal;
        if (!transcode)
            return {};
        std::error_code error;
        std::filesystem::create_directories(std::filesystem::path(entry.played).parent_path(), error);
        if (!error)
            error = media::transcodeRecording(entry.record.path, entry.played, *transcode, cancel);
        if (error)
            return media::toErrorPair(error);
        return {};
    }

    /// With the mutex held: the path of the record encoded again for this start; its own one otherwise.
    std::string playedPathLocked(const devices::Record& record) const
    {
        if (!transcode)
            return record.path;
        const std::string name = std::to_string(::getpid()) + '-' + std::to_string(port) + '-'
                                 + std::to_string(generation) + '-' + std::to_string(record.begin) + ".mkv";
        return (transcodedFolder() / name).string();
    }

    // On the GUI thread, as are the calls that change the callback.
    void draw(QPainter& painter, const QSize& size)
    {
        std::vector<AvBridge::Sharp> drawn;
        DrawCallback fun = nullptr;
        void* user = nullptr;
        {
            const std::lock_guard lock(drawMutex);
            drawn = shapes;
            fun = drawFun;
            user = drawUser;
        }
        AvBridge::DrawSharps(painter, drawn);
        drawTemperatureRegions(painter, size);
        if (fun)
            fun(port, painter, size, user);
    }

    /// The areas that a thermal camera measures, over the pictures of its records that hold temperatures.
    void drawTemperatureRegions(QPainter& painter, const QSize& size) const
    {
        std::vector<QRectF> areas;
        {
            const std::lock_guard lock(mutex);
            if (!playing || playingEntry < 0 || playingEntry >= static_cast<int>(entries.size())
                || !entries[playingEntry].record.temperatures)
                return;
            areas = temperatureRegions;
        }
        QColor colour(kTemperatureRegionColour);
        painter.save();
        painter.setPen(QPen(colour, kRegionLineWidth));
        colour.setAlpha(kRegionFillOpacity);
        painter.setBrush(colour);
        for (const QRectF& area : areas)
            painter.drawRect(QRectF(area.x() * size.width(), area.y() * size.height(), area.width() * size.width(),
                                    area.height() * size.height()));
        painter.restore();
    }

    /// The sound is decoded for its level only while a callback listens.
    void listenToLevel(bool listen)
    {
        if (!listen) {
            playback.setSoundHook({});
            return;
        }
        playback.setSoundHook([weak = weak_from_this()](const std::vector<int16_t>& samples) {
            if (const auto core = weak.lock())
                core->hearLevel(samples);
        });
    }

    // On the playback's thread; held while the callback runs, so that taking it away waits for it.
    void hearLevel(const std::vector<int16_t>& samples)
    {
        const std::lock_guard lock(levelMutex);
        if (levelFun)
            levelFun(soundLevel(samples), levelUser);
    }

    void report(int code, ErrorCode error = kNoError, bool prompt = false) const
    {
        CPlaybackObserver::Param param;
        {
            const std::lock_guard lock(mutex);
            param = paramLocked(code, error, prompt);
        }
        notifier.post(std::move(param));
    }

    void report(CPlaybackObserver::Param param) const { notifier.post(std::move(param)); }

    /// On a worker: finds the records of the files, fetches those at the start and plays.
    void prepare(unsigned myGeneration, std::time_t from)
    {
        ErrorCode error = kNoError;
        std::vector<Span> wanted;
        std::string guid;
        int channelNumber = 0;
        std::optional<media::TranscodeSettings> transcoding;
        std::shared_ptr<media::Interrupt> cancelled;
        std::string session;
        {
            const std::lock_guard lock(mutex);
            session = cloudSession;
            wanted = spans;
            guid = deviceGuid;
            channelNumber = channel;
            transcoding = transcode;
            cancelled = cancel;
        }
        std::optional<CRecorder> found = CRecorder::find(guid, channelNumber, error);
        std::vector<Entry> list;
        if (found)
            error = recordsOf(*found, wanted, list);
        if (error == kNoError && list.empty())
            error = kUnreadableFile;
        {
            const std::lock_guard lock(mutex);
            for (Entry& entry : list)
                entry.played = playedPathLocked(entry.record);
        }

        size_t first = 0;
        // Goes with the start when it is abandoned, and with the record it wrote.
        const auto firstFetch = std::make_shared<Fetch>();
        if (error == kNoError) {
            const auto playsFrom =
                std::find_if(list.begin(), list.end(), [&](const Entry& entry) { return entry.record.end >= from; });
            first = std::min<size_t>(playsFrom - list.begin(), list.size() - 1);
            if (!current(myGeneration))
                return;
            if (transcoding)
                firstFetch->own(list[first].played);
            if (const devices::Refusal refusal = makeReady(*found, list[first], transcoding, session, *cancelled))
                error = *refusal;
            firstFetch->finish({});
        }

        std::vector<media::RecordFile> files;
        for (const Entry& entry : list)
            files.push_back({entry.played, entry.record.begin, entry.record.end});
        const std::lock_guard starting(startMutex);
        {
            const std::lock_guard lock(mutex);
            if (myGeneration != generation)
                return;
            preparing = false;
            if (error != kNoError) {
                notifyLocked(PlaybackFailed, recordFailure(error));
                return;
            }
            recorder = std::move(found);
            entries = std::move(list);
            playingEntry = static_cast<int>(first);
            playing = true;
            fetches.clear();
            fetches[entries[first].record.path] = firstFetch;
            for (const size_t i : ahead(first, entries.size(), reverse, false))
                fetchLocked(entries[i], false);
        }
        offerCondoraView();
        playback.start(std::move(files), media::recordTimeOf(from), reverse, window,
                       [this](const PlaybackEvent& event) { onEvent(event); });
        showOnOtherWindows();
    }

    /// With the start mutex held: a panoramic camera's picture becomes the view of the linkage under the port, and
    /// opens where its record left it.
    void offerCondoraView()
    {
        ovixzentor::ICamera::CondoraPlayBackStruct record;
        {
            const std::lock_guard lock(mutex);
            condoraOffered = condoraWanted;
            record = condoraRecord;
        }
        if (!condoraOffered)
            return;
        AvBridge::CCondoraCtrl::RegisterPort(
            port, [shown = &playback](const QRectF& region) { shown->setDisplayRegion(region); });
        if (record.iActive == 0)
            return;
        AvBridge::CCondoraCtrl linkage;
        AvBridge::CondoraViewParam enter;
        enter.byEnable = 1;
        const AvBridge::CondoraMove move{record.fHorizontal, record.fVertical, 0, record.fZoom};
        AvBridge::CondoraTransform transform;
        transform.pMove = &move;
        if (!linkage.CondoraSetParam(port, AvBridge::kCondoraViewCommand, &enter)
            || !linkage.CondoraRotate(port, transform))
            LOG_WARN("The panoramic view of port %d could not be opened where it was left.", port);
    }

    /// With the start mutex held, after the playback has stopped.
    void withdrawCondoraView()
    {
        {
            const std::lock_guard lock(mutex);
            if (!std::exchange(condoraOffered, false))
                return;
        }
        AvBridge::CCondoraCtrl::UnregisterPort(port);
        playback.setDisplayRegion(QRectF());
    }

    /// The recorded time of the picture shown, while its record holds temperatures.
    std::optional<double> temperatureTime() const
    {
        {
            const std::lock_guard lock(mutex);
            if (!playing || playingEntry < 0 || playingEntry >= static_cast<int>(entries.size())
                || !entries[playingEntry].record.temperatures)
                return std::nullopt;
        }
        const std::optional<media::RecordTime> time = playback.pictureTime();
        if (!time)
            return std::nullopt;
        return std::chrono::duration<double>(*time).count();
    }

    /// Adds the further windows asked for while the records were fetched; with the start mutex held.
    void showOnOtherWindows()
    {
        std::map<int, WId> wanted;
        {
            const std::lock_guard lock(mutex);
            for (const auto& [index, other] : otherWindows) {
                if (!other.view)
                    wanted[index] = other.window;
            }
        }
        for (const auto& [index, window] : wanted) {
            std::shared_ptr<media::Canvas> view = playback.addView(window);
            const std::lock_guard lock(mutex);
            const auto other = otherWindows.find(index);
            if (other != otherWindows.end() && other->second.window == window)
                other->second.view = std::move(view);
            else
                playback.removeView(view);
        }
    }

    static ErrorCode recordsOf(const CRecorder& recorder, const std::vector<Span>& wanted, std::vector<Entry>& list)
    {
        for (const Span& span : wanted) {
            std::vector<devices::Record> records;
            if (const devices::Refusal refusal = recorder.store().search({span.begin, span.end}, records))
                return *refusal;
            for (devices::Record& record : records) {
                // A search also finds the records that only touch the span at one end.
                const bool inside = record.end > span.begin && record.begin < span.end;
                const bool same = record.begin == span.begin && record.end == span.end;
                const bool known = std::any_of(list.begin(), list.end(),
                                               [&](const Entry& entry) { return entry.record.begin == record.begin; });
                if ((inside || same) && !known)
                    list.push_back({std::move(record), span.index, {}});
            }
        }
        std::sort(list.begin(), list.end(),
                  [](const Entry& a, const Entry& b) { return a.record.begin < b.record.begin; });
        return kNoError;
    }

    /// The entry at `from` (when asked) and those that follow it in the direction of play.
    static std::vector<size_t> ahead(size_t from, size_t count, bool backwards, bool withFrom)
    {
        std::vector<size_t> indexes;
        if (withFrom)
            indexes.push_back(from);
        for (size_t step = 1; step <= kFetchedAhead; ++step) {
            if (backwards ? from >= step : from + step < count)
                indexes.push_back(backwards ? from - step : from + step);
        }
        return indexes;
    }

    bool current(unsigned myGeneration) const
    {
        const std::lock_guard lock(mutex);
        return myGeneration == generation;
    }

    void notifyLocked(int code, ErrorCode error = kNoError, bool prompt = false) const
    {
        notifier.post(paramLocked(code, error, prompt));
    }

    // With the mutex held.
    CPlaybackObserver::Param paramLocked(int code, ErrorCode error, bool prompt) const
    {
        CPlaybackObserver::Param param;
        param.element = element;
        param.task = task;
        param.reverse = reverse;
        param.code = code;
        param.errorModule = error.module;
        param.errorCode = error.code;
        param.prompt = prompt;
        return param;
    }

    /// On the playback's thread.
    void onEvent(const PlaybackEvent& event)
    {
        const std::lock_guard lock(mutex);
        reverse = event.reverse;
        switch (event.code) {
        case PlaybackEvent::Code::Opening: // told when the start was asked for, before the records were fetched
            break;
        case PlaybackEvent::Code::Started:
            notifyLocked(PlaybackStarted);
            smartPlayLocked();
            break;
        case PlaybackEvent::Code::FileChanged:
            notifyLocked(NextFileOpening);
            fileChanged(event.path);
            notifyLocked(NextFileStarted);
            smartPlayLocked();
            break;
        case PlaybackEvent::Code::Stopped:
            playing = false;
            notifyLocked(PlaybackStopped, event.errorPair());
            break;
        case PlaybackEvent::Code::EndOfRecords:
            playing = false;
            notifyLocked(PlaybackCompleted, kNoError, true);
            break;
        case PlaybackEvent::Code::Failed:
            playing = false;
            notifyLocked(PlaybackFailed, failureOf(event));
            break;
        case PlaybackEvent::Code::Paused:
            notifyLocked(PlaybackPaused);
            break;
        case PlaybackEvent::Code::Resumed:
            notifyLocked(PlaybackResumed);
            break;
        case PlaybackEvent::Code::SpeedChanged:
            notifyLocked(SpeedChanged);
            break;
        case PlaybackEvent::Code::SingleFrame:
            notifyLocked(SingleFrameShown);
            break;
        case PlaybackEvent::Code::Sought:
            sought(event.pictureTime);
            // The recorder's first step goes to its picture, on which the playback then stands.
            notifyLocked(sdkFrame ? SingleFrameShown : NormalPlayResumed);
            smartPlayLocked();
            break;
        case PlaybackEvent::Code::StreamInfo: {
            // The same figures, in the same order, as a live preview reports.
            CPlaybackObserver::Param param = paramLocked(AnalyzeResultReady, kNoError, false);
            const double rate = event.info.frameRate;
            const bool isPeriod = rate > 0 && rate < 1;
            param.analyzeResult = {event.info.size.width(), event.info.size.height(), event.info.bytesPerSecond,
                                   static_cast<int32_t>(std::lround(isPeriod ? 1 / rate : rate)), isPeriod};
            notifier.post(std::move(param));
            break;
        }
        case PlaybackEvent::Code::ClipFailed: {
            CPlaybackObserver::Param param;
            param.element = element;
            param.task = task;
            param.reverse = reverse;
            param.code = ClipWriteFailed;
            param.file.filePath = event.path;
            const ErrorCode error = event.errorPair();
            param.errorModule = error.module;
            param.errorCode = error.code;
            notifier.post(std::move(param));
            break;
        }
        }
    }

    static ErrorCode failureOf(const PlaybackEvent& event) { return recordFailure(event.errorPair()); }

    /// With the mutex held, whenever the playback moves into a record: smart play runs through a record without an
    /// event, or passes over it, and gives the speed back in a record of an event. Playbacks in step keep the pace
    /// of the others, and one that the recorder steps stays where it is.
    void smartPlayLocked()
    {
        if (inStep || sdkFrame || playingEntry < 0 || playingEntry >= static_cast<int>(entries.size()))
            return;
        const bool eventless = entries[playingEntry].record.type == devices::RecordType::Timed;
        if (!smart || !eventless) {
            endSmartSpeedLocked();
            return;
        }
        if (smartMode == CBasePlayback::kSmartSkip) {
            if (const auto next = nextEventLocked()) {
                playback.seek(*next, reverse);
                return;
            }
        }
        if (!smartRaised) {
            speedBeforeSmart = playback.speed();
            smartRaised = true;
        }
        playback.setSpeed(smartSpeed);
    }

    void endSmartSpeedLocked()
    {
        if (std::exchange(smartRaised, false))
            playback.setSpeed(speedBeforeSmart);
    }

    /// Where the next record of an event begins in the direction of play, or, in reverse, where its last second is.
    std::optional<media::RecordTime> nextEventLocked() const
    {
        const int step = reverse ? -1 : 1;
        for (int i = playingEntry + step; i >= 0 && i < static_cast<int>(entries.size()); i += step) {
            const devices::Record& record = entries[i].record;
            if (record.type != devices::RecordType::Timed)
                return media::recordTimeOf(reverse ? record.end - 1 : record.begin);
        }
        return std::nullopt;
    }

    /// A seek moves into another file without a change of file being reported.
    void sought(media::RecordTime time)
    {
        const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(time).count();
        const auto entry = std::find_if(entries.begin(), entries.end(), [&](const Entry& candidate) {
            return candidate.record.begin <= seconds && seconds < candidate.record.end;
        });
        if (entry != entries.end())
            playingEntry = static_cast<int>(entry - entries.begin());
        forgetTranscodedLocked();
    }

    /// The records encoded again for this start fill the disk as it plays on, so only those around the one that plays
    /// are kept; one that is wanted again is encoded again.
    void forgetTranscodedLocked()
    {
        if (!transcode || playingEntry < 0)
            return;
        for (auto fetch = fetches.begin(); fetch != fetches.end();) {
            const auto entry = std::find_if(entries.begin(), entries.end(), [&](const Entry& candidate) {
                return candidate.record.path == fetch->first;
            });
            const auto distance = std::abs(static_cast<long>(entry - entries.begin()) - playingEntry);
            if (entry != entries.end() && distance > static_cast<long>(kFetchedAhead))
                fetch = fetches.erase(fetch);
            else
                ++fetch;
        }
    }

    void fileChanged(const std::string& path)
    {
        const auto entry = std::find_if(entries.begin(), entries.end(),
                                        [&](const Entry& candidate) { return candidate.played == path; });
        if (entry == entries.end())
            return;
        playingEntry = static_cast<int>(entry - entries.begin());
        forgetTranscodedLocked();
        // A record that cannot be had is reported by the playback when it gets there.
        for (const size_t i : ahead(playingEntry, entries.size(), reverse, false))
            fetchLocked(entries[i], false);
    }

    CNotifier<CPlaybackObserver> notifier;
    /// Held from the decision to start or stop the playback until that is done; the listener never takes it.
    std::mutex startMutex;
    mutable std::mutex mutex;
    WId window = 0;
    std::string deviceGuid;
    int channel = 0;
    ovixzentor::ElementParam element;
    /// The record of an analysis task that plays; empty for other elements.
    ovixzentor::TaskDownloadParam task;
    std::vector<Span> spans;
    /// Moves on with each start and stop, so that a worker can tell whether its playback is still wanted.
    unsigned generation = 0;
    bool preparing = false;
    bool playing = false;
    bool reverse = false;
    std::optional<CRecorder> recorder;
    std::vector<Entry> entries;
    /// Of this start, by path.
    std::map<std::string, std::shared_ptr<Fetch>> fetches;
    int playingEntry = -1;
    /// The records of this start are encoded again so.
    std::optional<media::TranscodeSettings> transcode;
    /// Raised when this start is stopped, so that its fetches on the workers give up.
    std::shared_ptr<media::Interrupt> cancel = std::make_shared<media::Interrupt>();
    /// The recorder steps the playback.
    bool sdkFrame = false;
    /// The session in which a device reached through the cloud hands out the media; the starts take it up.
    std::string cloudSession;
    // Smart play: asked for the next start, and what this one does.
    bool smartOption = false;
    int smartOptionSpeed = kDefaultSmartSpeed;
    bool smart = false;
    int smartMode = CBasePlayback::kSmartFast;
    int smartSpeed = kDefaultSmartSpeed;
    bool smartRaised = false;
    int speedBeforeSmart = media::kNormalSpeed;
    std::string lastSnapshotPath;
    struct OtherWindow {
        WId window = 0;
        std::shared_ptr<media::Canvas> view; // none until the playback has started
    };
    /// The further windows of this start.
    std::map<int, OtherWindow> otherWindows;
    const int port = AvBridge::NextPlayPort();
    /// Shares its pace with the other playbacks in step.
    const bool inStep;

    std::mutex drawMutex;
    DrawCallback drawFun = nullptr;
    void* drawUser = nullptr;
    std::vector<AvBridge::Sharp> shapes;

    std::mutex levelMutex;
    AudioLevelCallback levelFun = nullptr;
    void* levelUser = nullptr;

    /// The camera links to a panoramic device, and where its view was left; both for the next start.
    bool condora = false;
    ovixzentor::ICamera::CondoraPlayBackStruct condoraRecord;
    /// This start offers the view: the device is panoramic, or the start says that the camera links to one.
    bool condoraWanted = false;
    /// The port is the linkage's while this start plays.
    bool condoraOffered = false;
    /// The measured areas that are outlined; none while they are not shown.
    std::vector<QRectF> temperatureRegions;
    /// Held by the GUI thread only; stops before the members above go.
    std::unique_ptr<CPlaybackThermometryFeed> thermometry;

    // Last, so that it stops first and its listener never sees the members above gone.
    media::Playback playback;
};

CBasePlayback::CBasePlayback() : CBasePlayback(nullptr) {}

CBasePlayback::CBasePlayback(std::shared_ptr<media::PlaybackPace> pace)
    : m_core(std::make_shared<Core>(std::move(pace)))
{
    m_core->installHooks();
}

CBasePlayback::~CBasePlayback()
{
    const std::lock_guard starting(m_core->startMutex);
    {
        const std::lock_guard lock(m_core->mutex);
        ++m_core->generation;
        m_core->cancel->cancel();
    }
    m_core->thermometry.reset();
    m_core->playback.stop();
    m_core->withdrawCondoraView();
}

void CBasePlayback::RegisterObserver(CPlaybackObserver* observer)
{
    m_core->notifier.add(observer);
}

void CBasePlayback::AsyncUnregisterObserver(CPlaybackObserver* observer)
{
    m_core->notifier.remove(observer);
}

bool CBasePlayback::SetParams(WId window, const ovixzentor::IElement* element, const std::vector<CPlaybackFile*>& files)
{
    if (!element)
        return Fail(kNoCamera);
    if (files.empty() || std::find(files.begin(), files.end(), nullptr) != files.end())
        return Fail(kInvalidParameter);
    StopPlayback();
    const std::lock_guard lock(m_core->mutex);
    m_core->window = window;
    m_core->deviceGuid = element->getDeviceGUID();
    m_core->channel = element->getChannelNo();
    m_core->element = element->getElementParam();
    const auto* task = dynamic_cast<const ovixzentor::ITask*>(element);
    m_core->task = task ? task->getResourceRecord() : ovixzentor::TaskDownloadParam();
    m_core->spans.clear();
    for (size_t i = 0; i < files.size(); ++i)
        m_core->spans.push_back({static_cast<int>(i), files[i]->GetFileBegTime(), files[i]->GetFileEndTime()});
    return true;
}

void CBasePlayback::DisableParams()
{
    StopPlayback();
    const std::lock_guard lock(m_core->mutex);
    m_core->window = 0;
    m_core->deviceGuid.clear();
    m_core->element = {};
    m_core->task = {};
    m_core->spans.clear();
}

void CBasePlayback::clearFileByTime(std::time_t begin, std::time_t end)
{
    const std::lock_guard lock(m_core->mutex);
    auto& spans = m_core->spans;
    spans.erase(std::remove_if(spans.begin(), spans.end(),
                               [&](const Core::Span& span) { return span.begin <= end && span.end >= begin; }),
                spans.end());
}

bool CBasePlayback::StartSequencePlayback(const PlaybackParam& param, bool /*flag*/)
{
    m_param = param;
    return start(param, false);
}

bool CBasePlayback::StartReversePlayback(const PlaybackParam& param)
{
    m_param = param;
    return start(param, true);
}

bool CBasePlayback::start(const PlaybackParam& param, bool reverse)
{
    StopPlayback();
    // A playback of its own starts afresh, running at real speed, whatever the one before it was doing. One in step
    // with others takes up their pace instead.
    if (!m_core->inStep) {
        m_core->playback.setSpeed(media::kNormalSpeed);
        m_core->playback.pause(false);
    }
    unsigned generation = 0;
    {
        const std::lock_guard lock(m_core->mutex);
        if (m_core->spans.empty())
            return Fail(kInvalidParameter);
        m_core->preparing = true;
        m_core->reverse = reverse;
        // Only forward playback is transcoded; a reverse start takes the second flag as the caller's own.
        m_core->transcode.reset();
        if (!reverse && param.secondFlag)
            m_core->transcode = transcodeSettingsOf(param.resolution, param.bitRate, param.frameRate);
        m_core->cancel = std::make_shared<media::Interrupt>();
        m_core->sdkFrame = false;
        m_core->smart = m_core->smartOption;
        m_core->smartSpeed = m_core->smartOptionSpeed;
        m_core->smartMode = kSmartFast;
        m_core->smartRaised = false;
        m_core->condoraWanted = m_core->condora || param.panoramicSupport != 0;
        generation = ++m_core->generation;
        m_core->notifyLocked(PlaybackOpening);
    }
    runOnWorker([core = m_core, generation, from = static_cast<std::time_t>(param.startTime)] {
        core->prepare(generation, from);
    });
    return true;
}

bool CBasePlayback::StopPlayback(bool prompt, int errorModule, int errorCode, bool keepWindow)
{
    static_cast<void>(keepWindow);
    halt(PlaybackStopped, {errorModule, errorCode}, prompt);
    return true;
}

void CBasePlayback::SetLumoSession(const std::string& session)
{
    const std::lock_guard lock(m_core->mutex);
    m_core->cloudSession = session;
}

void CBasePlayback::LumoPlayCallback(int kind, int errorModule, int errorCode)
{
    bool inCloud = false;
    {
        const std::lock_guard lock(m_core->mutex);
        inCloud = !m_core->cloudSession.empty() && (m_core->preparing || m_core->playing);
    }
    // Without its session the device sends nothing more, so the playback ends here rather than at the next record.
    if (kind == kLumoFailed && inCloud)
        halt(PlaybackFailed, {errorModule, errorCode}, false);
}

void CBasePlayback::halt(int code, ErrorCode error, bool prompt)
{
    bool wasPlaying = false;
    {
        const std::lock_guard starting(m_core->startMutex);
        {
            const std::lock_guard lock(m_core->mutex);
            wasPlaying = m_core->preparing || m_core->playing;
            ++m_core->generation;
            m_core->preparing = false;
            m_core->cancel->cancel();
            m_core->sdkFrame = false;
            m_core->smartRaised = false;
        }
        m_core->playback.stop();
        m_core->withdrawCondoraView();
    }
    {
        const std::lock_guard lock(m_core->mutex);
        m_core->playing = false;
        m_core->playingEntry = -1;
        m_core->entries.clear();
        m_core->fetches.clear();
        m_core->otherWindows.clear();
        m_core->recorder.reset();
    }
    if (wasPlaying)
        m_core->report(code, error, prompt);
}

bool CBasePlayback::handedToPlayer() const
{
    // The worker holds the start mutex from the moment it marks the playback as playing until the player has the
    // records.
    const std::lock_guard starting(m_core->startMutex);
    return m_core->playback.isStarted();
}

bool CBasePlayback::Pause(bool pause)
{
    if (!IsPlaybacking())
        return Fail(kNotPreviewing);
    m_core->playback.pause(pause);
    return true;
}

bool CBasePlayback::Frame()
{
    if (!handedToPlayer())
        return Fail(kNotPreviewing);
    // A single frame goes the way the playback goes: back while it plays in reverse.
    if (m_core->playback.isReverse())
        m_core->playback.stepBack();
    else
        m_core->playback.stepForward();
    return true;
}

bool CBasePlayback::Normal()
{
    if (!handedToPlayer())
        return Fail(kNotPreviewing);
    {
        const std::lock_guard lock(m_core->mutex);
        m_core->sdkFrame = false;
    }
    if (m_core->playback.isStepping())
        m_core->playback.normal();
    else
        m_core->playback.setSpeed(media::kNormalSpeed);
    return true;
}

bool CBasePlayback::Fast()
{
    return SetSpeedTo(GetPlaybackSpeed() + 1);
}

bool CBasePlayback::Slow()
{
    return SetSpeedTo(GetPlaybackSpeed() - 1);
}

bool CBasePlayback::SetSpeedTo(int speed, bool notify)
{
    static_cast<void>(notify);
    if (!IsPlaybacking())
        return Fail(kNotPreviewing);
    if (!m_core->playback.setSpeed(speed))
        return Fail(kInvalidParameter);
    // The speed asked for holds from here; smart play takes it up again in the next record without an event.
    const std::lock_guard lock(m_core->mutex);
    m_core->smartRaised = false;
    return true;
}

bool CBasePlayback::SetPlaybackTime(std::time_t time, bool reverse, bool exact)
{
    static_cast<void>(exact);
    if (!handedToPlayer())
        return Fail(kNotPreviewing);
    m_core->playback.seek(media::recordTimeOf(time), reverse || m_core->playback.isReverse());
    return true;
}

bool CBasePlayback::SetPlaybackByFile(uint64_t fileIndex, bool flag)
{
    static_cast<void>(flag);
    if (!handedToPlayer())
        return Fail(kNotPreviewing);
    std::optional<Core::Span> span;
    {
        const std::lock_guard lock(m_core->mutex);
        const auto found = std::find_if(m_core->spans.begin(), m_core->spans.end(), [&](const Core::Span& candidate) {
            return static_cast<uint64_t>(candidate.index) == fileIndex;
        });
        if (found != m_core->spans.end())
            span = *found;
    }
    if (!span)
        return Fail(kInvalidParameter);
    // In reverse, the file's last picture: the next file's first one is shown at the very end.
    const bool reverse = m_core->playback.isReverse();
    const media::RecordTime target =
        reverse ? media::recordTimeOf(span->end) - media::RecordTime(1) : media::recordTimeOf(span->begin);
    m_core->playback.seek(target, reverse);
    return true;
}

bool CBasePlayback::SDKFrame(std::time_t time)
{
    if (!handedToPlayer())
        return Fail(kNotPreviewing);
    bool first = false;
    {
        const std::lock_guard lock(m_core->mutex);
        first = !std::exchange(m_core->sdkFrame, true);
        m_core->smartRaised = false;
    }
    if (first && time != kNoTime)
        m_core->playback.standAt(media::recordTimeOf(time));
    else
        m_core->playback.stepForward();
    return true;
}

bool CBasePlayback::CancelSDKFrame(std::time_t time)
{
    {
        const std::lock_guard lock(m_core->mutex);
        if (!m_core->sdkFrame)
            return Fail(kInvalidParameter);
        m_core->sdkFrame = false;
    }
    m_core->playback.normal();
    if (time != kNoTime)
        m_core->playback.seek(media::recordTimeOf(time), false);
    return true;
}

bool CBasePlayback::IsSDKFrame() const
{
    const std::lock_guard lock(m_core->mutex);
    return (m_core->preparing || m_core->playing) && m_core->sdkFrame;
}

void CBasePlayback::SetSelectInfoToDraw(bool smart, int speed)
{
    const std::lock_guard lock(m_core->mutex);
    m_core->smartOption = smart;
    m_core->smartOptionSpeed = speed > media::kNormalSpeed && speed <= kFastestSpeed ? speed : kDefaultSmartSpeed;
}

bool CBasePlayback::SetSmartPlayControl(bool smart)
{
    const std::lock_guard lock(m_core->mutex);
    if (!m_core->preparing && !m_core->playing)
        return Fail(kNotPreviewing);
    m_core->smart = smart;
    m_core->smartPlayLocked();
    return true;
}

bool CBasePlayback::SetSmartPlayControlMode(int mode)
{
    if (mode != kSmartFast && mode != kSmartSkip)
        return Fail(kInvalidParameter);
    const std::lock_guard lock(m_core->mutex);
    if (!m_core->preparing && !m_core->playing)
        return Fail(kNotPreviewing);
    m_core->smartMode = mode;
    m_core->smartPlayLocked();
    return true;
}

bool CBasePlayback::SetSmartPlayControlSpeed(int speed)
{
    if (speed <= media::kNormalSpeed || speed > kFastestSpeed)
        return Fail(kInvalidParameter);
    const std::lock_guard lock(m_core->mutex);
    if (!m_core->preparing && !m_core->playing)
        return Fail(kNotPreviewing);
    m_core->smartSpeed = speed;
    if (m_core->smartRaised)
        m_core->playback.setSpeed(speed);
    return true;
}

bool CBasePlayback::IsPlaybacking() const
{
    const std::lock_guard lock(m_core->mutex);
    return m_core->preparing || m_core->playing;
}

bool CBasePlayback::IsPause() const
{
    return IsPlaybacking() && m_core->playback.isPaused();
}

bool CBasePlayback::IsFrame() const
{
    return IsPlaybacking() && m_core->playback.isStepping();
}

bool CBasePlayback::IsReversePlaybacking() const
{
    const std::lock_guard lock(m_core->mutex);
    return (m_core->preparing || m_core->playing) && m_core->reverse;
}

bool CBasePlayback::IsSequencePlaybacking() const
{
    const std::lock_guard lock(m_core->mutex);
    return (m_core->preparing || m_core->playing) && !m_core->reverse;
}

bool CBasePlayback::IsConvertPlaybacking() const
{
    const std::lock_guard lock(m_core->mutex);
    return (m_core->preparing || m_core->playing) && !m_core->reverse && m_core->transcode.has_value();
}

bool CBasePlayback::IsEnable() const
{
    const std::lock_guard lock(m_core->mutex);
    return !m_core->spans.empty();
}

bool CBasePlayback::IsClips() const
{
    return m_core->playback.isClipping();
}

bool CBasePlayback::IsOpenSound() const
{
    return m_core->playback.isSoundOpen();
}

bool CBasePlayback::IsAbortToPlayback() const
{
    const std::lock_guard lock(m_core->mutex);
    return m_core->preparing;
}

int CBasePlayback::GetPlaybackSpeed() const
{
    return m_core->playback.speed();
}

std::time_t CBasePlayback::GetOSDTime() const
{
    const std::optional<media::RecordTime> time = m_core->playback.pictureTime();
    if (!time)
        return kNoTime;
    return static_cast<std::time_t>(std::chrono::duration_cast<std::chrono::seconds>(*time).count());
}

std::time_t CBasePlayback::GetSoughtTime() const
{
    const std::optional<media::RecordTime> time = m_core->playback.soughtTime();
    if (!time)
        return kNoTime;
    return static_cast<std::time_t>(std::chrono::duration_cast<std::chrono::seconds>(*time).count());
}

bool CBasePlayback::GetPictureSize(unsigned& width, unsigned& height) const
{
    const QImage picture = m_core->playback.picture();
    if (picture.isNull())
        return Fail(kNoPicture);
    width = static_cast<unsigned>(picture.width());
    height = static_cast<unsigned>(picture.height());
    return true;
}

uint16_t CBasePlayback::GetVolume() const
{
    return static_cast<uint16_t>(m_core->playback.volume() * kFullVolume + 0.5);
}

int CBasePlayback::GetCurPlayFile() const
{
    const std::lock_guard lock(m_core->mutex);
    const int entry = m_core->playingEntry;
    if (!m_core->playing || entry < 0 || entry >= static_cast<int>(m_core->entries.size()))
        return -1;
    return m_core->entries[entry].fileIndex;
}

bool CBasePlayback::IsGetStreamFromNAS() const
{
    const std::lock_guard lock(m_core->mutex);
    const int entry = m_core->playingEntry;
    return m_core->playing && entry >= 0 && entry < static_cast<int>(m_core->entries.size())
           && m_core->entries[entry].record.networkStorage;
}

bool CBasePlayback::Snapshot(const std::string& path)
{
    return snapshot(path, endsWithBmp(path));
}

bool CBasePlayback::SnapshowByType(const std::string& path, AvBridge::SnapshotType type)
{
    if (type != AvBridge::SnapshotType::Jpeg && type != AvBridge::SnapshotType::Bmp)
        return Fail(kInvalidParameter);
    return snapshot(path, type == AvBridge::SnapshotType::Bmp);
}

bool CBasePlayback::snapshot(const std::string& path, bool bitmap)
{
    if (path.empty())
        return Fail(kInvalidParameter);
    const auto format = bitmap ? media::PictureFormat::Bmp : media::PictureFormat::Jpeg;
    if (const std::error_code error = m_core->playback.snapshot(path, format))
        return Fail(media::toErrorPair(error));
    SetLastSnapshotPath(path);
    CPlaybackObserver::Param param;
    {
        const std::lock_guard lock(m_core->mutex);
        param.element = m_core->element;
        param.task = m_core->task;
        param.reverse = m_core->reverse;
    }
    param.code = PictureSaved;
    param.file.picturePath = path;
    param.file.beginTime = param.file.endTime = GetOSDTime();
    m_core->report(std::move(param));
    return true;
}

std::string CBasePlayback::GetLastSnapshotPath() const
{
    const std::lock_guard lock(m_core->mutex);
    return m_core->lastSnapshotPath;
}

void CBasePlayback::SetLastSnapshotPath(const std::string& path)
{
    const std::lock_guard lock(m_core->mutex);
    m_core->lastSnapshotPath = path;
}

bool CBasePlayback::StartClips(const std::string& path)
{
    if (path.empty())
        return Fail(kInvalidParameter);
    if (const std::error_code error = m_core->playback.startClip(path)) {
        m_core->report(ClipStartFailed, media::toErrorPair(error));
        return Fail(media::toErrorPair(error));
    }
    m_core->report(ClipStarted);
    return true;
}

bool CBasePlayback::StopClips()
{
    if (!m_core->playback.isClipping())
        return Fail(kInvalidParameter);
    const media::Recording recording = m_core->playback.stopClip();
    CPlaybackObserver::Param param;
    {
        const std::lock_guard lock(m_core->mutex);
        param.element = m_core->element;
        param.task = m_core->task;
        param.reverse = m_core->reverse;
    }
    param.file.filePath = recording.path;
    param.file.endTime = GetOSDTime();
    if (recording.error) {
        const ErrorCode error = media::toErrorPair(recording.error);
        param.code = ClipWriteFailed;
        param.errorModule = error.module;
        param.errorCode = error.code;
        m_core->report(std::move(param));
        return Fail(error);
    }
    param.code = ClipStopped;
    m_core->report(param);
    param.code = ClipSaved;
    m_core->report(std::move(param));
    return true;
}

bool CBasePlayback::OpenSound()
{
    if (const std::error_code error = m_core->playback.openSound()) {
        m_core->report(SoundFailed, media::toErrorPair(error));
        return Fail(media::toErrorPair(error));
    }
    m_core->report(SoundOpened);
    return true;
}

bool CBasePlayback::CloseSound()
{
    m_core->playback.closeSound();
    m_core->report(SoundClosed);
    return true;
}

bool CBasePlayback::SetVolume(uint16_t volume)
{
    m_core->playback.setVolume(volume / kFullVolume);
    m_core->report(VolumeChanged);
    return true;
}

int CBasePlayback::GetPort() const
{
    return IsPlaybacking() ? m_core->port : -1;
}

void CBasePlayback::RegisterDrawFun(DrawCallback fun, void* user, unsigned flags)
{
    static_cast<void>(flags);
    {
        const std::lock_guard lock(m_core->drawMutex);
        m_core->drawFun = fun;
        m_core->drawUser = fun ? user : nullptr;
    }
    m_core->playback.refresh();
}

void CBasePlayback::RegisterAudioDBCBFun(AudioLevelCallback fun, void* user)
{
    {
        const std::lock_guard lock(m_core->levelMutex);
        m_core->levelFun = fun;
        m_core->levelUser = fun ? user : nullptr;
    }
    // Not under the lock, which the hook takes while the sound's own lock is held.
    m_core->listenToLevel(fun != nullptr);
}

bool CBasePlayback::SetDisplayRegion(float left, float top, float right, float bottom)
{
    if (!IsPlaybacking())
        return Fail(kNotPreviewing);
    const bool whole = left == -1 && top == -1 && right == -1 && bottom == -1;
    const bool inside = left >= 0 && top >= 0 && right <= 1 && bottom <= 1 && left < right && top < bottom;
    if (!whole && !inside)
        return Fail(kInvalidParameter);
    m_core->playback.setDisplayRegion(whole ? QRectF() : QRectF(QPointF(left, top), QPointF(right, bottom)));
    return true;
}

bool CBasePlayback::SetRegion(const std::vector<AvBridge::Sharp>& shapes, int flags)
{
    static_cast<void>(flags);
    {
        const std::lock_guard lock(m_core->drawMutex);
        m_core->shapes = shapes;
    }
    m_core->playback.refresh();
    return true;
}

bool CBasePlayback::RefreshPlay()
{
    if (!IsPlaybacking())
        return Fail(kNotPreviewing);
    m_core->playback.refresh();
    return true;
}

bool CBasePlayback::DisplayOnAnotherWindow(int index, WId window, bool show)
{
    if (show && !window)
        return Fail(kInvalidParameter);
    const std::lock_guard starting(m_core->startMutex);
    std::shared_ptr<media::Canvas> gone;
    bool refused = false;
    {
        const std::lock_guard lock(m_core->mutex);
        const auto other = m_core->otherWindows.find(index);
        if (other != m_core->otherWindows.end()) {
            gone = std::move(other->second.view);
            m_core->otherWindows.erase(other);
        }
        // An entry is kept only for a window that shows, or will show, the pictures of this start.
        refused = show && !m_core->preparing && !m_core->playing;
        if (show && !refused)
            m_core->otherWindows[index] = {window, nullptr};
    }
    if (gone)
        m_core->playback.removeView(gone);
    if (refused)
        return Fail(kNotPreviewing);
    if (show && m_core->playback.isStarted())
        m_core->showOnOtherWindows();
    return true;
}

void CBasePlayback::setDeviceIsCondora(bool condora)
{
    const std::lock_guard lock(m_core->mutex);
    m_core->condora = condora;
}

void CBasePlayback::SetCondoraPlayBackParam(const ovixzentor::ICamera::CondoraPlayBackStruct& record)
{
    const std::lock_guard lock(m_core->mutex);
    m_core->condoraRecord = record;
}

ovixzentor::ICamera::CondoraPlayBackStruct CBasePlayback::GetCondoraPlayBackParam() const
{
    const std::lock_guard lock(m_core->mutex);
    return m_core->condoraRecord;
}

bool CBasePlayback::ReisterPlaybackThermometricDataFun(long port, PlaybackThermometricDataFun callback, void* user)
{
    if (!callback) {
        m_core->thermometry.reset();
        return true;
    }
    if (!IsPlaybacking())
        return Fail(kNotPreviewing);
    if (port != m_core->port)
        return Fail(kInvalidParameter);
    if (!measuresTemperatures())
        return Fail(kNotSupported);
    m_core->thermometry.reset();
    m_core->thermometry = std::make_unique<CPlaybackThermometryFeed>(
        port, callback, user, [core = m_core.get()] { return core->temperatureTime(); });
    return true;
}

bool CBasePlayback::measuresTemperatures() const
{
    std::string guid;
    int channel = 0;
    {
        const std::lock_guard lock(m_core->mutex);
        guid = m_core->deviceGuid;
        channel = m_core->channel;
    }
    const auto device = devices::CDeviceRegistry::Instance()->find(guid);
    const devices::ChannelSpec* spec = device ? device->channel(channel) : nullptr;
    return spec && spec->isThermal;
}

void CBasePlayback::OpenShowRegion()
{
    std::string guid;
    int channel = 0;
    {
        const std::lock_guard lock(m_core->mutex);
        guid = m_core->deviceGuid;
        channel = m_core->channel;
    }
    std::vector<QRectF> areas;
    const auto device = devices::CDeviceRegistry::Instance()->find(guid);
    if (const devices::ChannelSpec* spec = device ? device->channel(channel) : nullptr) {
        for (const devices::PictureMark& mark : devices::pictureMarks(*spec)) {
            if (mark.kind == devices::MarkKind::TemperatureRegion)
                areas.push_back(mark.area);
        }
    }
    {
        const std::lock_guard lock(m_core->mutex);
        m_core->temperatureRegions = std::move(areas);
    }
    m_core->playback.refresh();
}

void CBasePlayback::CloseShowRegion()
{
    {
        const std::lock_guard lock(m_core->mutex);
        m_core->temperatureRegions.clear();
    }
    m_core->playback.refresh();
}

bool CBasePlayback::GetTemperatureData(AvBridge::TemperatureData& data, int width, int height, float x, float y) const
{
    if (!IsPlaybacking())
        return Fail(kNotPreviewing);
    if (width <= 0 || height <= 0 || x < 0 || x > 1 || y < 0 || y > 1)
        return Fail(kInvalidParameter);
    const std::optional<double> seconds = m_core->temperatureTime();
    if (!seconds)
        return Fail(kNotSupported);
    data = {};
    // Kept to a tenth of a degree, as the camera measures.
    data.current = static_cast<float>(std::round(devices::sceneCelsius({x, y}, *seconds) * kTenths) / kTenths);
    data.unit = AvBridge::TemperatureData::Celsius;
    data.ruleType = AvBridge::TemperatureData::PointRule;
    data.show = 1;
    return true;
}

CPlaybackTask::CPlaybackTask(bool ownPace) : CBasePlayback(ownPace ? nullptr : sharedPace()) {}

CPlaybackCamera::CPlaybackCamera(bool synchronous)
    : CBasePlayback(synchronous ? sharedPace() : nullptr), m_synchronous(synchronous)
{
}

} // namespace ReplayCore
