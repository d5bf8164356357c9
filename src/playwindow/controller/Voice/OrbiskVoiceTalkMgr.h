// Two-way audio with a device that is registered on the platform rather than logged in to directly: a talk stream by
// the device's GUID, the microphone sent into it and the device's sound played from it.
#pragma once

#include <LiveCore/VoiceTalk.h>

#include <chrono>
#include <memory>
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

    /// The talk stream's callback for the device's sound, on the library's thread.
    static int VoiceDataPlayBack(unsigned char* data, unsigned long length, void* user);

    /// What the player has played, for tests.
    const LiveCore::CVoicePlay* player() const { return m_pVoicePlay.get(); }
    /// Tests shorten the pause.
    static void setStreamSettleTime(std::chrono::milliseconds pause);

private:
    std::unique_ptr<LiveCore::CVoiceCapture> m_pVoiceCapture;
    std::unique_ptr<LiveCore::CVoicePlay> m_pVoicePlay;
    std::unique_ptr<LiveCore::CEStreamCtrl> m_pEStreamCtrl;
    long m_lStreamHandle = -1;
    bool m_bTalking = false;
};

} // namespace OvixPlayWindow
