// Two-way audio with a device that is registered on the platform: a talk stream opened by the device's GUID, the
// microphone's capture into it, and a player for what the device sends back.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace TalkbackKit {
class CCapture;
}

namespace LiveCore {

/// Receives one block of the device's sound (16-bit samples, one channel, 48000 a second) on the stream's thread.
using VoiceTalkCallBack = int (*)(unsigned char* data, unsigned long length, void* user);

class CEStreamCtrl {
public:
    bool InitVoiceTalkServe();
    /// -1 when the device is unknown, offline or turns the talk down.
    long StartGetVoiceTalkStream(const std::string& deviceGuid);
    bool StartVoiceTalk(long handle);
    /// From then on the callback receives the device's sound, until StopVoiceTalk returns.
    bool SetVoiceTalkCallBack(long handle, VoiceTalkCallBack callback, void* user);
    /// Called once, on the stream's thread, when the device goes while the stream delivers its sound; the stream
    /// delivers nothing more then.
    bool SetVoiceTalkExceptionCallBack(long handle, std::function<void()> onBroken);
    /// The handle under which a capture sends into the stream; -1 for a stream that does not run.
    long GetVoiceTalkCallBackHandle(long handle);
    bool StopVoiceTalk(long handle);
};

/// Sends the default microphone into a talk stream.
class CVoiceCapture {
public:
    CVoiceCapture();
    ~CVoiceCapture();
    bool startCaptureVoice(long captureHandle);
    void stopCaptureVoice();

private:
    std::unique_ptr<TalkbackKit::CCapture> m_capture;
};

/// Plays the device's sound on the engine's loudspeaker.
class CVoicePlay {
public:
    CVoicePlay();
    ~CVoicePlay();
    bool initPlayHandle();
    /// 1 when the block was played; blocks of an odd length or before initPlayHandle are refused with 0.
    int processVoiceData(const unsigned char* data, unsigned long length);
    void stopPlayVoice();

    /// The bytes played so far; any thread.
    uint64_t playedBytes() const;

    class Output;

private:
    std::unique_ptr<Output> m_output;
};

} // namespace LiveCore
