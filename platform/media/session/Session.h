// Everything that belongs to one start of a player, shared between the player and the stream's thread.
#pragma once

#include "../display/Canvas.h"
#include "../record/Recorder.h"
#include "../sound/SoundTrack.h"

namespace media {

class Session : public std::enable_shared_from_this<Session> {
public:
    Session(std::string address, const PlayOptions& options, Listener listener);

    void start(WId window);
    /// Does not wait for the thread, which keeps the session alive until it has closed its connection.
    void stop();

    void notify(const PlayerEvent& event);
    void countFrame() { ++m_framesReceived; }
    FrameCounts frameCounts() const;

    bool isFile() const { return m_isFile; }
    const PlayOptions& options() const { return m_options; }
    Interrupt& interrupt() { return *m_interrupt; }
    Canvas& canvas() { return *m_canvas; }
    Recorder& recorder() { return m_recorder; }
    SoundTrack& sound() { return m_sound; }

private:
    void run();
    std::error_code playOnce();

    const std::string m_address;
    const bool m_isFile;
    const PlayOptions m_options;
    const std::shared_ptr<Interrupt> m_interrupt = std::make_shared<Interrupt>();
    const std::shared_ptr<Canvas> m_canvas = std::make_shared<Canvas>();
    Recorder m_recorder;
    SoundTrack m_sound;
    std::atomic<uint64_t> m_framesReceived{0};
    std::error_code m_loggedError;

    std::recursive_mutex m_listenerMutex; // held during a call; the listener may stop the player
    Listener m_listener;
};

} // namespace media
