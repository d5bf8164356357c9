#include "Playback.h"

#include "../ErrorPair.h"
#include "../MediaFile.h"
#include "../display/Canvas.h"
#include "../ffmpeg/Scaler.h"
#include "../session/Session.h"
#include "../session/StreamMeter.h"
#include "../session/StreamThreads.h"
#include "RecordReader.h"

#include <Bedrock/Logger.h>

using namespace std::chrono_literals;

namespace media {
namespace {

// From 8 times real speed on, in either direction, only key frames are decoded: all pictures would be more than a
// machine decodes for a grid of windows, and more than the eye follows.
constexpr int kKeyFramesOnlyFrom = 3;

// A longer stretch without pictures is a gap in the records, and a playback with a pace of its own passes over it.
constexpr RecordTime kLongestGap = 2s;

// A picture due longer ago than this is passed over, so that a slow machine keeps up with the pace.
constexpr Clock::duration kMostLate = 200ms;

constexpr RecordTime kJustAfter{1};

// The level of a record's sound is drawn whether it is heard or not.
constexpr bool kHookWhileClosed = true;

} // namespace

Bedrock::Error::ErrorCode PlaybackEvent::errorPair() const
{
    return toErrorPair(error);
}

/// Everything of one start: the session with its views, sound and clip, the reader and the thread's own state.
class PlaybackWorker : public std::enable_shared_from_this<PlaybackWorker> {
public:
    PlaybackWorker(std::vector<RecordFile> files, std::shared_ptr<PlaybackPace> pace, PlaybackListener listener,
                   PictureHook pictureHook, RecordPreparer preparer)
        : m_session(std::make_shared<Session>(std::string(), PlayOptions{}, nullptr)), m_pace(std::move(pace)),
          m_reader(
              std::move(files), *m_interrupt,
              [this](const InputPacket& packet, const RecordInput& input, bool resumes, bool forward) {
                  take(packet, input, resumes, forward);
              },
              std::move(preparer)),
          m_pictureHook(std::move(pictureHook)), m_listener(std::move(listener))
    {
    }

    void launch()
    {
        m_readsReverse = m_pace->state().reverse;
        m_pace->follow(this, [weak = weak_from_this()] {
            if (const auto self = weak.lock())
                self->wake();
        });
        StreamThreads::instance().launch(m_interrupt, [self = shared_from_this()] { self->run(); });
    }

    void stop()
    {
        m_pace->unfollow(this);
        {
            const std::lock_guard lock(m_listenerMutex);
            m_listener = nullptr;
        }
        m_interrupt->cancel();
        wake();
        m_session->stop();
    }

    bool hasEnded() const { return m_ended; }
    /// The number of the last seek of the pace whose picture has been shown, or that found none.
    uint64_t seeksDone() const { return m_seeksDone; }
    Session& session() const { return *m_session; }

    void step(int pictures)
    {
        const std::lock_guard lock(m_mutex);
        m_stepping = true;
        m_steps += pictures;
        m_woken = true;
        m_changed.notify_all();
    }

    void normal()
    {
        {
            const std::lock_guard lock(m_mutex);
            m_stepping = false;
            m_steps = 0;
        }
        if (const auto time = pictureTime())
            m_pace->moveTo(*time);
        m_pace->setSpeed(kNormalSpeed);
        m_pace->setPaused(false);
        wake();
    }

    bool isStepping() const
    {
        const std::lock_guard lock(m_mutex);
        return m_stepping;
    }

    std::optional<RecordTime> pictureTime() const
    {
        const int64_t time = m_pictureTime;
        return time == kNoTime ? std::nullopt : std::optional(RecordTime(time));
    }

private:
    static constexpr int64_t kNoTime = INT64_MIN;

    void wake()
    {
        const std::lock_guard lock(m_mutex);
        m_woken = true;
        m_changed.notify_all();
    }

    bool isWoken() const
    {
        const std::lock_guard lock(m_mutex);
        return m_woken;
    }

    /// False when woken or stopped before the time came. A stop is looked at here too: one that came after the turn
    /// began looking for it had its wake taken by that turn.
    bool waitUntil(Clock::time_point time)
    {
        std::unique_lock lock(m_mutex);
        return m_pace->clock().waitUntil(lock, m_changed, time,
                                         [this] { return m_woken || m_interrupt->isCancelled(); });
    }

    int takeSteps()
    {
        const std::lock_guard lock(m_mutex);
        m_woken = false;
        return std::exchange(m_steps, 0);
    }

    void run()
    {
        notify({PlaybackEvent::Code::Opening});
        while (!m_interrupt->isCancelled() && turn()) {
        }
        m_ended = true;
    }

    /// One picture, one command or one wait; false when the playback has ended.
    bool turn()
    {
        const int steps = takeSteps();
        const PlaybackPace::State pace = m_pace->state();
        if (pace.seekNumber != m_seekNumber) {
            m_seekNumber = pace.seekNumber;
            const bool goesOn = seek(pace.seekTarget, pace.reverse);
            m_seeksDone = m_seekNumber;
            return goesOn;
        }
        if (steps != 0)
            return showSteps(steps);

        const bool stepping = isStepping();
        m_soundAllowed = !pace.reverse && pace.speed == kNormalSpeed && !pace.paused && !stepping;
        if (pace.paused != m_paused && !stepping) {
            m_paused = pace.paused;
            notify({pace.paused ? PlaybackEvent::Code::Paused : PlaybackEvent::Code::Resumed});
        }
        if (pace.speed != m_speed) {
            m_speed = pace.speed;
            PlaybackEvent event{PlaybackEvent::Code::SpeedChanged};
            event.speed = pace.speed;
            notify(event);
        }
        if (pace.paused || stepping || m_atEnd) {
            waitUntil(Clock::time_point::max());
            return true;
        }
        return playOn(pace);
    }

    bool playOn(const PlaybackPace::State& pace)
    {
        auto fetched = nextPicture(pace.reverse, pace.speed >= kKeyFramesOnlyFrom);
        if (!fetched)
            return false;
        if (!*fetched) {
            m_atEnd = true;
            notify({PlaybackEvent::Code::EndOfRecords});
            return true;
        }
        m_next = std::move(*fetched);

        const RecordTime ahead = pace.reverse ? m_pace->dueNow() - m_next->time : m_next->time - m_pace->dueNow();
        if (ahead > kLongestGap && m_pace->followerCount() == 1) {
            m_pace->moveTo(m_next->time);
            return true;
        }
        const Clock::time_point due = m_pace->momentOf(m_next->time);
        // In reverse, the time until the picture is due decodes the group of pictures that comes next.
        if (pace.reverse) {
            const bool keyFramesOnly = pace.speed >= kKeyFramesOnlyFrom;
            while (!isWoken() && m_pace->clock().now() < due && m_reader.workAhead(keyFramesOnly)) {
            }
        }
        if (!waitUntil(due))
            return true;
        // Late pictures are passed over, but a machine too slow for the pace still shows one now and then.
        const Clock::time_point now = m_pace->clock().now();
        if (now - due <= kMostLate || now - m_shownAt > kMostLate)
            show(*m_next);
        m_next.reset();
        return true;
    }

    /// The picture read ahead, while it lies in the direction asked for, or else the next one read.
    std::optional<std::optional<Picture>> nextPicture(bool reverse, bool keyFramesOnly)
    {
        std::optional<Picture> ahead = std::exchange(m_next, std::nullopt);
        // A block of sound, which has no frame, is as good as a key frame.
        if (ahead && reverse == m_readsReverse && (!ahead->frame || ahead->frame->key_frame || !keyFramesOnly))
            return std::optional<Picture>(std::move(ahead));
        return fetch(reverse, keyFramesOnly);
    }

    /// The next picture in the direction; none at the end of the records, and no optional after an error.
    std::optional<std::optional<Picture>> fetch(bool reverse, bool keyFramesOnly)
    {
        // A change of direction goes on from the picture shown, not from what was read ahead.
        if (reverse != m_readsReverse) {
            m_readsReverse = reverse;
            if (const auto shown = pictureTime())
                m_cursor = *shown;
            if (!reverse)
                m_reader.startForward(m_cursor);
        }

        RecordReader::Result result;
        if (reverse) {
            result = m_reader.previous(m_cursor, keyFramesOnly);
        } else {
            do
                result = m_reader.next(keyFramesOnly);
            while (result.picture && result.picture->time <= m_cursor && m_hasCursor);
        }
        if (result.error) {
            fail(result);
            return std::nullopt;
        }
        if (const auto path = m_reader.takeFileChange()) {
            PlaybackEvent event{PlaybackEvent::Code::FileChanged};
            event.path = *path;
            notify(event);
        }
        if (result.picture) {
            m_cursor = result.picture->time;
            m_hasCursor = true;
        }
        return std::optional<Picture>(std::move(result.picture));
    }

    bool seek(RecordTime target, bool reverse)
    {
        const auto began = Clock::now();
        // What is read on the way to the moment sought lies before it, and is not heard.
        m_soundAllowed = false;
        m_next.reset();
        m_atEnd = false;
        m_readsReverse = reverse;
        m_reader.forgetCache();

        std::optional<Picture> shown;
        if (reverse) {
            auto result = m_reader.previous(target + kJustAfter, false);
            if (result.error)
                return fail(result);
            shown = std::move(result.picture);
        } else {
            m_reader.startForward(target);
            while (true) {
                auto result = m_reader.next(false);
                if (result.error)
                    return fail(result);
                if (!result.picture)
                    break;
                if (result.picture->time > target) {
                    // Before the first picture, or in a gap: the next picture is the one to show.
                    (shown ? m_next : shown) = std::move(result.picture);
                    break;
                }
                shown = std::move(result.picture);
                // Shown without waiting for the next picture when its length is known.
                if (shown->duration.count() > 0 && target < shown->time + shown->duration)
                    break;
            }
            // A time in a gap between records shows the beginning of the next record.
            if (shown && m_next && target - shown->time > kLongestGap)
                shown = std::exchange(m_next, std::nullopt);
        }
        m_reader.takeFileChange();

        if (!shown) {
            m_atEnd = true;
            notify({PlaybackEvent::Code::EndOfRecords});
            return true;
        }
        m_cursor = (m_next ? m_next : shown)->time;
        m_hasCursor = true;
        show(*shown);
        if (m_pace->followerCount() == 1)
            m_pace->moveTo(shown->time);

        PlaybackEvent event{std::exchange(m_hasStarted, true) ? PlaybackEvent::Code::Sought
                                                              : PlaybackEvent::Code::Started};
        event.seekDuration = std::chrono::duration_cast<std::chrono::microseconds>(Clock::now() - began);
        notify(event);
        return true;
    }

    bool showSteps(int steps)
    {
        m_soundAllowed = false;
        const bool reverse = steps < 0;
        for (int i = 0; i < std::abs(steps); ++i) {
            auto fetched = nextPicture(reverse, false);
            if (!fetched)
                return false;
            if (!*fetched) {
                notify({PlaybackEvent::Code::EndOfRecords});
                return true;
            }
            show(**fetched);
        }
        m_pace->moveTo(*pictureTime());
        PlaybackEvent event{PlaybackEvent::Code::SingleFrame};
        event.reverse = reverse;
        notify(event);
        return true;
    }

    void show(const Picture& picture)
    {
        m_pictureTime = picture.time.count();
        m_shownAt = m_pace->clock().now();
        if (picture.frame)
            m_session->present(*picture.frame);
        if (m_pictureHook)
            m_pictureHook(picture.time);
        std::optional<StreamInfo> measured;
        {
            const std::lock_guard lock(m_measuredMutex);
            measured = std::exchange(m_measured, std::nullopt);
        }
        if (measured) {
            PlaybackEvent event{PlaybackEvent::Code::StreamInfo};
            event.info = *measured;
            notify(event);
        }
    }

    bool fail(const RecordReader::Result& result)
    {
        if (result.error == Error::Cancelled)
            return false;
        PlaybackEvent event{PlaybackEvent::Code::Failed};
        event.error = result.error;
        event.path = result.path;
        notify(event);
        return false;
    }

    /// On the playback's thread, for every packet read. A clip and the sound take only what is read forward.
    void take(const InputPacket& packet, const RecordInput& input, bool resumes, bool forward)
    {
        if (resumes)
            m_session->sound().beginConnection(input.sound());
        if (!forward)
            return;
        // A clip copies pictures, which a file of sound alone has none of.
        if (!input.hasPictures())
            return playSound(packet);
        if (resumes)
            report(m_session->recorder().beginConnection(input));
        if (packet.track == Track::Sound)
            return playSound(packet);

        InputPacket timed = packet.share();
        timed.arrival = Clock::now();
        const AVCodecParameters& video = input.video();
        report(m_session->recorder().add(timed, {video.width, video.height}));
        measure(packet, {video.width, video.height}, resumes);
    }

    void playSound(const InputPacket& packet)
    {
        if (packet.track == Track::Sound && m_soundAllowed)
            m_session->sound().play(*packet.data);
    }

    /// The figures of the records as they were recorded: measured on the records' own clock, so that neither the
    /// speed nor the reading ahead changes them. A jump of that clock, at a seek or a gap, begins a new measurement.
    void measure(const InputPacket& packet, QSize size, bool resumes)
    {
        const int64_t time = packet.data->pts;
        if (time == AV_NOPTS_VALUE)
            return;
        const bool jumped =
            m_meteredTime == AV_NOPTS_VALUE || time < m_meteredTime || RecordTime(time - m_meteredTime) > kLongestGap;
        if (resumes || jumped)
            m_meter.emplace(m_session->options().infoInterval);
        m_meteredTime = time;

        InputPacket recorded = packet.share();
        recorded.arrival = Clock::time_point(std::chrono::duration_cast<Clock::duration>(RecordTime(time)));
        if (std::optional<StreamInfo> info = m_meter->add(recorded)) {
            info->size = size;
            // Told with the next picture shown: the reading may go on while a stop waits for it.
            const std::lock_guard lock(m_measuredMutex);
            m_measured = info;
        }
    }

    void report(const std::optional<Recording>& aborted)
    {
        if (!aborted)
            return;
        PlaybackEvent event{PlaybackEvent::Code::ClipFailed};
        event.error = aborted->error;
        event.path = aborted->path;
        notify(event);
    }

    void notify(PlaybackEvent event)
    {
        event.reverse = event.reverse || m_readsReverse;
        if (event.pictureTime.count() < 0 && m_pictureTime != kNoTime)
            event.pictureTime = RecordTime(m_pictureTime);
        const std::lock_guard lock(m_listenerMutex);
        if (const PlaybackListener listener = m_listener)
            listener(event);
    }

    const std::shared_ptr<Interrupt> m_interrupt = std::make_shared<Interrupt>();
    const std::shared_ptr<Session> m_session;
    const std::shared_ptr<PlaybackPace> m_pace;
    RecordReader m_reader;
    const PictureHook m_pictureHook;

    mutable std::mutex m_mutex;
    std::condition_variable m_changed;
    bool m_woken = false;
    bool m_stepping = false;
    int m_steps = 0;
    std::mutex m_measuredMutex;
    std::optional<StreamInfo> m_measured; // not told yet

    std::atomic<int64_t> m_pictureTime{kNoTime};
    std::atomic<bool> m_soundAllowed{false};
    std::atomic<bool> m_ended{false};
    std::atomic<uint64_t> m_seeksDone{0};

    // The thread's own.
    uint64_t m_seekNumber = 0;
    RecordTime m_cursor{0}; // the time of the latest picture read, from which reading goes on
    bool m_hasCursor = false;
    bool m_readsReverse = false;
    std::optional<StreamMeter> m_meter; // of what is read forward
    int64_t m_meteredTime = AV_NOPTS_VALUE;
    std::optional<Picture> m_next; // read ahead in the direction of `m_readsReverse`
    bool m_atEnd = false;
    bool m_hasStarted = false;
    Clock::time_point m_shownAt;
    bool m_paused = false;
    int m_speed = kNormalSpeed;

    std::recursive_mutex m_listenerMutex; // held during a call; the listener may stop the playback
    PlaybackListener m_listener;
};

Playback::Playback(std::shared_ptr<PlaybackPace> pace)
    : m_pace(pace ? std::move(pace) : std::make_shared<PlaybackPace>())
{
}

Playback::~Playback()
{
    stop();
}

void Playback::start(std::vector<RecordFile> files, RecordTime from, bool reverse, WId window,
                     PlaybackListener listener)
{
    stop();
    std::shared_ptr<PlaybackWorker> worker;
    {
        const std::lock_guard lock(m_mutex);
        worker =
            std::make_shared<PlaybackWorker>(std::move(files), m_pace, std::move(listener), m_pictureHook, m_preparer);
        worker->session().sound().configure(m_volume, m_soundHook, kHookWhileClosed);
        m_worker = worker;
        m_mainView = window ? worker->session().addView(window) : nullptr;
        if (m_mainView)
            m_mainView->configure(m_region, true, m_drawHook);
    }
    m_pace->seek(from, reverse);
    worker->launch();
}

void Playback::stop()
{
    std::shared_ptr<PlaybackWorker> stopping;
    {
        const std::lock_guard lock(m_mutex);
        stopping = std::move(m_worker);
        m_mainView.reset();
    }
    if (stopping)
        stopping->stop();
}

bool Playback::isStarted() const
{
    const auto current = worker();
    return current && !current->hasEnded();
}

std::shared_ptr<Canvas> Playback::addView(WId window)
{
    const auto current = worker();
    if (!current)
        return nullptr;
    return current->session().addView(window);
}

void Playback::removeView(const std::shared_ptr<Canvas>& view)
{
    if (const auto current = worker(); current && view)
        current->session().removeView(view);
}

void Playback::pause(bool paused)
{
    m_pace->setPaused(paused);
}

bool Playback::isPaused() const
{
    return m_pace->state().paused;
}

bool Playback::setSpeed(int speed)
{
    return m_pace->setSpeed(speed);
}

int Playback::speed() const
{
    return m_pace->state().speed;
}

void Playback::seek(RecordTime time, bool reverse)
{
    m_pace->seek(time, reverse);
}

std::optional<RecordTime> Playback::soughtTime() const
{
    const auto current = worker();
    if (!current || current->hasEnded())
        return std::nullopt;
    const PlaybackPace::State pace = m_pace->state();
    if (pace.seekNumber == current->seeksDone())
        return std::nullopt;
    return pace.seekTarget;
}

bool Playback::isReverse() const
{
    return m_pace->state().reverse;
}

void Playback::stepForward()
{
    if (const auto current = worker())
        current->step(1);
}

void Playback::stepBack()
{
    if (const auto current = worker())
        current->step(-1);
}

void Playback::standAt(RecordTime time)
{
    // Stepping first, so that the picture of the seek is the one that stays, whenever the thread takes up each.
    if (const auto current = worker())
        current->step(0);
    seek(time);
}

void Playback::normal()
{
    if (const auto current = worker())
        current->normal();
}

bool Playback::isStepping() const
{
    const auto current = worker();
    return current && current->isStepping();
}

std::optional<RecordTime> Playback::pictureTime() const
{
    const auto current = worker();
    return current ? current->pictureTime() : std::nullopt;
}

QImage Playback::picture() const
{
    const auto current = worker();
    const auto frame = current ? current->session().newestFrame() : nullptr;
    return frame ? toImage(*frame) : QImage();
}

std::error_code Playback::snapshot(const std::string& path, PictureFormat format) const
{
    if (!worker())
        return Error::NotPlaying;
    const QImage shown = picture();
    return shown.isNull() ? std::error_code(Error::NoPicture) : savePicture(shown, path, format);
}

std::error_code Playback::startClip(const std::string& path)
{
    const auto current = worker();
    return current ? current->session().recorder().start(path) : Error::NotPlaying;
}

Recording Playback::stopClip()
{
    const auto current = worker();
    return current ? current->session().recorder().stop() : Recording{};
}

bool Playback::isClipping() const
{
    const auto current = worker();
    return current && current->session().recorder().isRecording();
}

std::error_code Playback::openSound()
{
    const auto current = worker();
    return current ? current->session().sound().open() : Error::NotPlaying;
}

void Playback::closeSound()
{
    if (const auto current = worker())
        current->session().sound().close();
}

bool Playback::isSoundOpen() const
{
    const auto current = worker();
    return current && current->session().sound().isOpen();
}

void Playback::setVolume(double volume)
{
    const std::lock_guard lock(m_mutex);
    m_volume = volume;
    if (m_worker)
        m_worker->session().sound().configure(m_volume, m_soundHook, kHookWhileClosed);
}

double Playback::volume() const
{
    const std::lock_guard lock(m_mutex);
    return m_volume;
}

void Playback::setSoundHook(SoundHook hook)
{
    const std::lock_guard lock(m_mutex);
    m_soundHook = std::move(hook);
    if (m_worker)
        m_worker->session().sound().configure(m_volume, m_soundHook, kHookWhileClosed);
}

void Playback::setPictureHook(PictureHook hook)
{
    const std::lock_guard lock(m_mutex);
    m_pictureHook = std::move(hook);
}

void Playback::setRecordPreparer(RecordPreparer preparer)
{
    const std::lock_guard lock(m_mutex);
    m_preparer = std::move(preparer);
}

void Playback::setDisplayRegion(const QRectF& region)
{
    const std::lock_guard lock(m_mutex);
    m_region = region;
    if (m_mainView)
        m_mainView->configure(m_region, true, m_drawHook);
}

void Playback::setDrawHook(DrawHook hook)
{
    const std::lock_guard lock(m_mutex);
    m_drawHook = std::move(hook);
    if (m_mainView)
        m_mainView->configure(m_region, true, m_drawHook);
}

void Playback::refresh()
{
    std::shared_ptr<Canvas> view;
    {
        const std::lock_guard lock(m_mutex);
        view = m_mainView;
    }
    if (view)
        view->refresh();
}

std::shared_ptr<PlaybackWorker> Playback::worker() const
{
    const std::lock_guard lock(m_mutex);
    return m_worker;
}

} // namespace media
