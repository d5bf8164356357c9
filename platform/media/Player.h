// Plays one stream or file into a window, and takes snapshots, recordings and sound from it.
#pragma once

#include "Address.h"
#include "PlayerTypes.h"
#include "dewarp/Dewarp.h"

#include <QImage>
#include <QRectF>
#include <qwindowdefs.h>

#include <ctime>
#include <map>
#include <memory>
#include <mutex>
#include <optional>

namespace media {

class Canvas;
class Session;

/// May be called from any thread; no call waits for the network. An idle player owns no thread or timer.
class Player {
public:
    Player();
    ~Player();

    /// Stops what plays, then plays an RTSP address, a file path or an address of a registered scheme.
    /// `window` is the id of a widget of this process, or 0 for none; the widget may go at any time.
    /// The picture fills it, lies below its children, and is taken away on a failure and on `stop`.
    void start(const std::string& address, WId window, Listener listener, const PlayOptions& options = {});

    /// Closes the recording and the sound. When it returns, the listener is not running and is never called again.
    void stop();
    bool isStarted() const;

    // These five settings last from one start to the next.

    /// The part of the picture to show, in fractions of it; an empty rectangle shows all.
    void setDisplayRegion(const QRectF& region);
    void setDisplayEnabled(bool enabled);
    void setDrawHook(DrawHook hook);
    void setSoundHook(SoundHook hook);
    /// From 0 to 1.
    void setVolume(double volume);
    double volume() const;

    /// Draws the picture and calls the draw hook again.
    void refresh();

    /// Shows the picture in another window as well, dewarped, or as it is without a dewarp; the stream's thread does
    /// the work. The view lasts from one start to the next until it is removed. Returns the view's number.
    int addView(WId window, const std::optional<Dewarp>& dewarp);
    void setDewarp(int view, const std::optional<Dewarp>& dewarp);
    void removeView(int view);
    void removeAllViews();

    /// Empty until a picture is decoded.
    QSize pictureSize() const;
    /// The newest picture at full resolution; null without one.
    QImage picture() const;
    std::error_code snapshot(const std::string& path, PictureFormat format) const;

    /// Creates the file and records from the latest key frame on, also across a reconnection.
    std::error_code startRecording(const std::string& path);
    /// The file is complete when this returns; no event follows.
    Recording stopRecording();
    bool isRecording() const;
    /// The calendar second of the picture with which a recording started now begins; none while the stream has
    /// brought no key frame to begin with. Exact when asked from the event listener, which runs between two packets.
    std::optional<std::time_t> recordingBegin() const;

    /// Fails when the stream has no sound. Without a sound card it succeeds and only the hook hears it.
    std::error_code openSound();
    void closeSound();
    bool isSoundOpen() const;

    /// Since the last start.
    FrameCounts frameCounts() const;

private:
    struct Settings {
        QRectF region;
        bool displayEnabled = true;
        DrawHook drawHook;
        SoundHook soundHook;
        double volume = 1;
    };

    std::shared_ptr<Session> session() const;
    std::shared_ptr<Canvas> view() const;
    void replaceSession(std::shared_ptr<Session> session, std::shared_ptr<Canvas> view);
    template <class Value> void changeSetting(Value Settings::*setting, Value value);
    void applySettings();

    mutable std::mutex m_mutex;
    Settings m_settings;
    std::shared_ptr<Session> m_session;
    std::shared_ptr<Canvas> m_view; // the session's view in the player's window, which the settings are for

    struct ExtraView {
        WId window = 0;
        std::optional<Dewarp> dewarp;
        std::shared_ptr<Canvas> canvas; // of the current session
    };
    std::map<int, ExtraView> m_extraViews;
    int m_nextExtraView = 0;
};

/// Waits until the threads of all stopped players have ended. It also happens when the application object goes.
void waitForStoppedPlayers();

} // namespace media
