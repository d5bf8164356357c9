// Captures the operator's voice in frames of a fixed length, paced as a microphone delivers them.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace TalkbackKit {

/// 16-bit signed little-endian samples, one channel.
struct CaptureFormat {
    int sampleRate = 48000;
    int frameMilliseconds = 10;

    size_t frameBytes() const { return static_cast<size_t>(sampleRate) * frameMilliseconds / 1000 * sizeof(int16_t); }
};

/// Where frames come from. The microphone is the default; a tone or a file stands in for it where there is none.
enum class SourceKind { Microphone, Tone, File, Generator, None };

struct SourceChoice {
    SourceKind kind = SourceKind::Microphone;
    /// For a tone.
    int toneHertz = 440;
    /// For a file: raw samples in the capture format, or a WAV file of them. It plays in a loop.
    std::string path;
    /// For a generator: fills each frame on the capture thread, at the moment it is due.
    std::function<void(std::vector<uint8_t>& frame)> generate;
    /// A tone, a file or a generator may deliver faster than real time, to pass a long talk quickly.
    int speedUp = 1;
};

/// Tests and benchmarks choose the source; without a choice the variable WATCHDECK_MICROPHONE does ("tone",
/// "tone:880", "file:/path/to/voice.wav", "none"), and without that the default microphone.
void chooseSource(std::optional<SourceChoice> choice);
SourceChoice currentSource();

/// The capture devices of the current source, the default first; empty when there is nothing to capture from.
std::vector<std::string> captureDevices();

/// The samples of the tone source: a sine of the given pitch, continuing from `phase` samples in.
std::vector<int16_t> toneSamples(int hertz, int sampleRate, size_t count, uint64_t phase);

/// One capture; frames arrive on a thread of its own, each `frameBytes()` long, until stop() returns.
class CCapture {
public:
    using FrameCallback = std::function<void(const uint8_t* data, uint32_t length)>;

    CCapture(std::string deviceName, CaptureFormat format);
    ~CCapture();
    CCapture(const CCapture&) = delete;
    CCapture& operator=(const CCapture&) = delete;

    /// False, with errorText(), when the source cannot be opened.
    bool start(FrameCallback onFrame);
    /// Releases the source; no frame arrives after it returns. Not from the frame callback.
    void stop();
    bool isRunning() const;

    const std::string& errorText() const { return m_errorText; }
    const CaptureFormat& format() const { return m_format; }

    class Source;

private:
    const std::string m_deviceName;
    const CaptureFormat m_format;
    std::string m_errorText;
    std::unique_ptr<Source> m_source;
};

/// The text that a machine without a microphone gives.
extern const char* const kNoMicrophoneText;

} // namespace TalkbackKit
