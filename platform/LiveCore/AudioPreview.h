// The sound of an audio input: its level for a wave, the loudspeaker, and a recording into a WAV file.
#pragma once

#include <ovixzentor/IAudioInput.h>

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <fstream>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <thread>

namespace devices {
enum class AudioSignal;
}

namespace media {
class Loudspeaker;
}

namespace LiveCore {

class CAudioPreviewObserver {
public:
    enum State : int {
        PreviewStarted = 0,
        PreviewStopped = 1,
        RecordStarted = 2,
        RecordStopped = 3,
        DiskSpaceLow = 5,
        Reconnecting = 7,
        ConnectingFailed = 8,
        /// The first sound of a preview has come.
        SoundStarted = 9,
        PlayError = 10,
        SoundOpened = 11,
        SoundClosed = 12,
    };

    struct Param {
        int state = PreviewStarted;
        /// The GUID of the audio input that the preview plays or played.
        std::string text;
        /// The message of a recording that ended: the path of its file, or why it ended.
        std::string message;
        int errorModule = 4;
        int errorCode = 0;
    };

    virtual ~CAudioPreviewObserver() = default;
    /// On the notification loop, in order.
    virtual void Update(const Param& param) = 0;
};

/// Called on the sound's thread with one level a block: half the peak's loudness in decibels above -60 dB, so that it
/// reads as pixels either side of a wave's centre line.
using AudioLevelCallback = void (*)(float* level, void* user);

/// For one thread at a time, apart from the callbacks.
class CAudioPreview {
public:
    CAudioPreview();
    virtual ~CAudioPreview();
    CAudioPreview(const CAudioPreview&) = delete;
    CAudioPreview& operator=(const CAudioPreview&) = delete;

    void RegisterObserver(CAudioPreviewObserver* observer);
    /// No notification reaches the observer once the notification loop has passed this point.
    void AsyncUnregisterObserver(CAudioPreviewObserver* observer);
    void RegistDBCallback(AudioLevelCallback callback, void* user);

    /// False, with the last error, when the input's device cannot be reached.
    bool StartAudioPreview();
    void StopAudioPreview();
    bool IsPreview() const;

    /// Into the record folder; false, with the last error, when the file cannot be written.
    bool StartAudioRecord();
    void StopAudioRecord();
    bool IsRecord() const;

    /// From 0 to 1.
    void SetVolume(double volume);
    double GetVolume() const;

protected:
    virtual const ovixzentor::IAudioInput* input() const = 0;

private:
    void run(std::string deviceGuid, devices::AudioSignal signal);
    void notify(CAudioPreviewObserver::Param param);
    void endRecording(const std::string& message);

    std::shared_ptr<std::set<CAudioPreviewObserver*>> m_observers;
    std::shared_ptr<std::mutex> m_observersMutex;
    std::atomic<AudioLevelCallback> m_level{nullptr};
    std::atomic<void*> m_levelUser{nullptr};
    std::atomic<double> m_volume{0.5};
    std::mutex m_inputGuidMutex;
    std::string m_inputGuid;

    mutable std::mutex m_mutex;
    std::condition_variable m_wake;
    bool m_stopping = false;
    bool m_previewing = false;
    std::thread m_thread;
    std::unique_ptr<media::Loudspeaker, void (*)(media::Loudspeaker*)> m_loudspeaker;
    std::ofstream m_record;
    std::string m_recordPath;
    uint32_t m_recordedBytes = 0;
};

/// The preview of one audio input, which the caller keeps alive while it is set.
class PreviewIAudio : public CAudioPreview {
public:
    void SetParam(ovixzentor::IAudioInput* audioInput) { m_pInput = audioInput; }
    ovixzentor::IAudioInput* GetParam() const { return m_pInput; }

protected:
    const ovixzentor::IAudioInput* input() const override { return m_pInput; }

private:
    ovixzentor::IAudioInput* m_pInput = nullptr;
};

} // namespace LiveCore
