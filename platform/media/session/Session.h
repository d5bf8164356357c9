// Everything that belongs to one start of a player, shared between the player and the stream's thread.
#pragma once

#include "../display/Canvas.h"
#include "../record/Recorder.h"
#include "../sound/SoundTrack.h"

#include <vector>

namespace media {

/// One decode feeds all views of the stream. Each view is a canvas of its own, with its window, its part of the
/// picture and its draw hook, and is scaled for on the stream's thread.
class Session : public std::enable_shared_from_this<Session> {
public:
    Session(std::string address, const PlayOptions& options, Listener listener);
    ~Session();

    /// For any thread, also while the stream plays. A new view shows the newest picture at once.
    std::shared_ptr<Canvas> addView(WId window);
    void removeView(const std::shared_ptr<Canvas>& view);

    void start();
    /// Does not wait for the thread, which keeps the session alive until it has closed its connection.
    void stop();

    void notify(const PlayerEvent& event);
    void countFrame() { ++m_framesReceived; }
    /// Hands a decoded picture to every view.
    void present(const AVFrame& frame);
    std::shared_ptr<const AVFrame> newestFrame() const;
    /// What the views have scaled and drawn is added up.
    FrameCounts frameCounts() const;

    bool isFile() const { return m_isFile; }
    const PlayOptions& options() const { return m_options; }
    Interrupt& interrupt() { return *m_interrupt; }
    Recorder& recorder() { return m_recorder; }
    SoundTrack& sound() { return m_sound; }

private:
    // A list is replaced, never changed, so that the stream's thread walks it without a lock or a copy.
    using Views = std::vector<std::shared_ptr<Canvas>>;

    void run();
    std::error_code playOnce();
    std::shared_ptr<const Views> views() const;
    void clearViews();

    const std::string m_address;
    const bool m_isFile;
    const PlayOptions m_options;
    const std::shared_ptr<Interrupt> m_interrupt = std::make_shared<Interrupt>();
    Recorder m_recorder;
    SoundTrack m_sound;
    std::atomic<uint64_t> m_framesReceived{0};
    std::atomic<uint64_t> m_framesDecoded{0};
    std::error_code m_loggedError;
    bool m_loggedLoop = false;

    mutable std::mutex m_viewsMutex;
    std::shared_ptr<const Views> m_views = std::make_shared<Views>();
    std::shared_ptr<const AVFrame> m_frame;
    std::vector<Canvas::Leftovers> m_leftovers; // of the views closed by a stop
    bool m_stopped = false;

    std::recursive_mutex m_listenerMutex; // held during a call; the listener may stop the player
    Listener m_listener;
};

} // namespace media
