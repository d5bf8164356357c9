// Plays a camera's record files into windows: forward and in reverse at every speed, paused, a picture at a time,
// from any moment, and in step with other playbacks.
//
// A playback plays a time line made of an ordered list of files, each with the wall time of its beginning and end.
// It moves into the next file at a record boundary, passes over a gap in the records and reports the end of the
// records. A `PlaybackPace` decides which recorded moment is due when; it runs on a `PlaybackClock`, so that tests
// of long or fast playback take no real time, and playbacks that share a pace stay in step. A seek decodes from the
// key frame before the moment asked for and shows the picture of that moment. Reverse play decodes a group of
// pictures forward and shows it backwards; from 8 times real speed on, in either direction, only key frames are
// decoded. Sound is heard at real speed forward only. A file of sound alone plays as well, each block of its sound
// standing for a picture. Each view of the playback's session is a window, scaled for
// on the playback's thread; the GUI thread only copies pictures to the screen.
#pragma once

#include "../PlayerTypes.h"
#include "PlaybackPace.h"

#include <QImage>
#include <QRectF>
#include <qwindowdefs.h>

#include <optional>

namespace media {

class Canvas;
class PlaybackWorker;

/// Every call returns at once, from any thread; the reading, decoding and scaling run on the playback's thread,
/// which reports back through the listener.
class Playback {
public:
    /// Playbacks made with the same pace play in step; without one a playback has a pace of its own.
    explicit Playback(std::shared_ptr<PlaybackPace> pace = nullptr);
    ~Playback();
    Playback(const Playback&) = delete;
    Playback& operator=(const Playback&) = delete;

    /// Stops what plays, then plays the files from `from` on, in the given direction. The files are in the order
    /// of their times. `window` may be 0 for none.
    void start(std::vector<RecordFile> files, RecordTime from, bool reverse, WId window, PlaybackListener listener);
    /// Closes the clip and the sound. When it returns, the listener is not running and is never called again.
    void stop();
    bool isStarted() const;

    /// Another window that shows the same pictures.
    std::shared_ptr<Canvas> addView(WId window);
    void removeView(const std::shared_ptr<Canvas>& view);

    // The pace: in step with the other playbacks that share it.
    void pause(bool paused);
    bool isPaused() const;
    /// False for a speed that does not exist.
    bool setSpeed(int speed);
    int speed() const;
    /// Shows the picture at `time` and plays on from there, in the given direction.
    void seek(RecordTime time, bool reverse);
    void seek(RecordTime time) { seek(time, isReverse()); }
    /// The time of the last seek while the playback is still on its way there; none once it has shown its picture.
    std::optional<RecordTime> soughtTime() const;
    bool isReverse() const;
    PlaybackPace& pace() const { return *m_pace; }

    // This playback alone: a picture at a time. `normal` plays on at real speed from the picture shown.
    void stepForward();
    void stepBack();
    /// Shows the picture at `time` and stands on it, a picture at a time from there.
    void standAt(RecordTime time);
    void normal();
    bool isStepping() const;

    /// The recorded time of the picture shown; none before the first.
    std::optional<RecordTime> pictureTime() const;
    /// The picture shown, at full resolution; null without one.
    QImage picture() const;
    std::error_code snapshot(const std::string& path, PictureFormat format) const;

    /// Copies the packets, without decoding them again, from the key frame before the picture shown, for as long
    /// as the playback goes forward.
    std::error_code startClip(const std::string& path);
    Recording stopClip();
    bool isClipping() const;

    /// Heard at real speed forward only, and silent otherwise.
    std::error_code openSound();
    void closeSound();
    bool isSoundOpen() const;
    /// From 0 to 1; lasts from one start to the next.
    void setVolume(double volume);
    double volume() const;
    /// Hears what would be heard, also while the sound is not open.
    void setSoundHook(SoundHook hook);

    /// From the next start on.
    void setPictureHook(PictureHook hook);
    /// From the next start on: makes each file ready before it is opened.
    void setRecordPreparer(RecordPreparer preparer);

    // These two last from one start to the next and apply to the window given to `start`.

    /// The part of the picture to show, in fractions of it; an empty rectangle shows all.
    void setDisplayRegion(const QRectF& region);
    void setDrawHook(DrawHook hook);
    /// Draws the picture of that window again, and calls the draw hook.
    void refresh();

private:
    std::shared_ptr<PlaybackWorker> worker() const;

    const std::shared_ptr<PlaybackPace> m_pace;
    mutable std::mutex m_mutex;
    std::shared_ptr<PlaybackWorker> m_worker;
    std::shared_ptr<Canvas> m_mainView;
    QRectF m_region;
    DrawHook m_drawHook;
    double m_volume = 1;
    SoundHook m_soundHook;
    PictureHook m_pictureHook;
    RecordPreparer m_preparer;
};

} // namespace media
