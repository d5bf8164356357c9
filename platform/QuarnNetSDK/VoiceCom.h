// A two-way talk with a device: the microphone's frames go to the device as they come, and what the device sends back
// goes to the caller and to the loudspeaker.
#pragma once

#include <Bedrock/Error.h>

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>

#include <devices/VoiceTalk.h>

namespace TalkbackKit {
class CCapture;
}

namespace media {
class Loudspeaker;
}

namespace quarn {

class CVoiceCom {
public:
    enum class Direction : uint8_t { FromMicrophone = 0, FromDevice = 1 };
    /// On the talk's threads.
    using DataCallback = std::function<void(const char* data, uint32_t length, Direction direction)>;
    /// Once, on the talk's thread, when the device has gone; the microphone is released by then.
    using BrokenCallback = std::function<void()>;

    CVoiceCom(std::shared_ptr<devices::CDevice> device, int voiceChannel, DataCallback onData, BrokenCallback onBroken,
              devices::VoiceSession::Route route = devices::VoiceSession::Route::DeviceLogin);
    ~CVoiceCom();
    CVoiceCom(const CVoiceCom&) = delete;
    CVoiceCom& operator=(const CVoiceCom&) = delete;

    /// Opens the talk on the device and the microphone; nothing stays open on failure.
    std::optional<Bedrock::Error::ErrorCode> start();
    /// No callback runs after it returns. Not from a callback.
    void stop();

    /// The device's talk, for tests.
    int session() const { return m_session; }

private:
    void onFrame(const uint8_t* data, uint32_t length);
    void answerLoop();

    const std::shared_ptr<devices::CDevice> m_device;
    const int m_voiceChannel;
    const devices::VoiceSession::Route m_route;
    const DataCallback m_onData;
    const BrokenCallback m_onBroken;
    int m_session = 0;
    bool m_open = false;

    std::unique_ptr<TalkbackKit::CCapture> m_capture;
    std::unique_ptr<media::Loudspeaker, std::function<void(media::Loudspeaker*)>> m_loudspeaker;

    std::mutex m_mutex;
    std::condition_variable m_wake;
    bool m_stopping = false;
    bool m_broken = false;
    std::thread m_answerer;
};

} // namespace quarn
