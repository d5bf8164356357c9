// Two-way audio with a device that is registered on the platform rather than logged in to directly: a talk stream by
// the device's GUID, the microphone sent into it and the device's sound played from it.
#pragma once

#include <LiveCore/VoiceTalk.h>

#include <chrono>
#include <functional>
#include <memory>
#include <mutex>
#include <string>

namespace OvixPlayWindow {

/// For the GUI thread, apart from the data callback.
class COrbiskVoiceTalkMgr {
public:
    /// The platform needs a moment after a talk stream opens before it delivers sound.
    static constexpr std::chrono::milliseconds kStreamSettleTime{500};

    COrbiskVoiceTalkMgr();
    ~COrbiskVoiceTalkMgr();

    /// New library objects for the next start; false without a stream control or a player.
    bool initVoiceTalk();
    bool startVoiceTalk(const std::string& deviceGuid);
    /// A failed stop leaves the talk running.
    bool stopVoiceTalk();
    bool isVoiceTalking() const { return m_bTalking; }

    /// Told, on the stream's thread, the stream of a talk whose device has gone. It is not called once this
    /// manager has begun to go.
    void setOnBroken(std::function<void(long streamHandle)> onBroken);
    /// Releases the microphone and the player of the talk on this stream, whose device has gone; false when
    /// the stream is no longer this manager's talk.
    bool abandonVoiceTalk(long streamHandle);

    /// The talk stream's callback for the device's sound, on the library's thread.
    static int VoiceDataPlayBack(unsigned char* data, unsigned long length, void* user);

    /// What the player has played, for tests.
    const LiveCore::CVoicePlay* player() const { return m_pVoicePlay.get(); }
    /// Tests shorten the pause.
    static void setStreamSettleTime(std::chrono::milliseconds pause);

private:
    // Outlives the manager for a stream that reports as the manager goes.
    struct BrokenRelay {
        std::mutex mutex;
        std::function<void(long)> onBroken;
    };

    const std::shared_ptr<BrokenRelay> m_pBrokenRelay = std::make_shared<BrokenRelay>();
    std::unique_ptr<LiveCore::CVoiceCapture> m_pVoiceCapture;
    std::unique_ptr<LiveCore::CVoicePlay> m_pVoicePlay;
    std::unique_ptr<LiveCore::CEStreamCtrl> m_pEStreamCtrl;
    long m_lStreamHandle = -1;
    bool m_bTalking = false;
};

} // namespace OvixPlayWindow
