/*
 * Delivers sound to a callback in frames of one size, from a microphone or from a tone, a file or
 * a generator in its place. The source comes from chooseSource or else from an environment
 * variable; it is read at each start, so a later choice does not touch a running capture. One kind
 * of source paces its frames by a clock, the other cuts up what Qt Multimedia reads. Both call
 * back on a thread of their own, and stopping waits for that thread to end.
 */
#include "Capture.h"

#include <Bedrock/Logger.h>

#include <QAudioDeviceInfo>
#include <QAudioInput>
#include <QCoreApplication>
#include <QThread>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <cstring>
#include <fstream>
#include <iterator>
#include <mutex>
#include <thread>

namespace TalkbackKit {

const char* const kNoMicrophoneText = "No microphone is connected to this computer.";

namespace {

// About a quarter of the largest 16-bit sample, 32767, so the rounded samples always fit.
constexpr double kToneAmplitude = 8000.0;
constexpr auto kEnvironmentVariable = "WATCHDECK_MICROPHONE";

std::mutex& choiceMutex()
{
    static std::mutex mutex;
    return mutex;
}

// Empty while the environment decides; use it only with choiceMutex held.
std::optional<SourceChoice>& chosen()
{
    static std::optional<SourceChoice> choice;
    return choice;
}

// "tone:880" gives a tone of 880 Hz, while "tone", "tone:0" and "tone:x" keep the default pitch.
// An unset or unknown text leaves the choice as constructed.
SourceChoice fromEnvironment()
{
    const QString text = qEnvironmentVariable(kEnvironmentVariable).trimmed();
    SourceChoice choice;
    if (text == QLatin1String("none")) {
        choice.kind = SourceKind::None;
    } else if (text.startsWith(QLatin1String("tone"))) {
        choice.kind = SourceKind::Tone;
        bool valid = false;
        const int hertz = text.section(QLatin1Char(':'), 1).toInt(&valid);
        if (valid && hertz > 0)
            choice.toneHertz = hertz;
    } else if (text.startsWith(QLatin1String("file:"))) {
        choice.kind = SourceKind::File;
        choice.path = text.mid(5).toStdString();
    }
    return choice;
}

// A WAV file's samples start after its "data" chunk header; anything else is taken as raw samples.
std::vector<uint8_t> readSamples(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    // The length is tested first, so a short or missing file, which gives no bytes, is not read
    // past its end.
    const auto isTag = [&](size_t at, const char* tag) {
        return at + 4 <= bytes.size() && std::equal(tag, tag + 4, bytes.begin() + static_cast<long>(at));
    };
    if (!isTag(0, "RIFF") || !isTag(8, "WAVE"))
        return bytes;
    // Each chunk is a 4-byte tag, a 4-byte little-endian size and the content, padded to an even
    // length. With a 16-byte "fmt " chunk at 12, the next one starts at 36 and its content at 44.
    // The format chunk is skipped unread, so the samples must already suit the capture format.
    for (size_t at = 12; at + 8 <= bytes.size();) {
        const uint32_t size = bytes[at + 4] | bytes[at + 5] << 8 | bytes[at + 6] << 16 | uint32_t(bytes[at + 7]) << 24;
        if (isTag(at, "data")) {
            // The header may claim more than the file holds; the samples then end with the file.
            const size_t end = std::min(bytes.size(), at + 8 + size);
            return {bytes.begin() + static_cast<long>(at + 8), bytes.begin() + static_cast<long>(end)};
        }
        at += 8 + size + (size & 1);
    }
    return {};
}

QAudioFormat qtFormat(const CaptureFormat& format)
{
    QAudioFormat qt;
    qt.setCodec(QStringLiteral("audio/pcm"));
    qt.setSampleRate(format.sampleRate);
    qt.setChannelCount(1);
    qt.setSampleSize(16);
    qt.setSampleType(QAudioFormat::SignedInt);
    qt.setByteOrder(QAudioFormat::LittleEndian);
    return qt;
}

// The system's default device comes first, because makeSource takes the first name when the caller
// gives none.
QList<QAudioDeviceInfo> microphones()
{
    QList<QAudioDeviceInfo> found;
    const QAudioDeviceInfo preferred = QAudioDeviceInfo::defaultInputDevice();
    if (!preferred.isNull() && !preferred.deviceName().isEmpty())
        found.append(preferred);
    for (const QAudioDeviceInfo& device : QAudioDeviceInfo::availableDevices(QAudio::AudioInput)) {
        if (!device.deviceName().isEmpty() && device.deviceName() != preferred.deviceName())
            found.append(device);
    }
    return found;
}

} // namespace

void chooseSource(std::optional<SourceChoice> choice)
{
    const std::lock_guard lock(choiceMutex());
    chosen() = std::move(choice);
}

SourceChoice currentSource()
{
    {
        const std::lock_guard lock(choiceMutex());
        if (chosen())
            return *chosen();
    }
    return fromEnvironment();
}

// makeSource accepts only names from this list, so a caller that names a device must use the text
// given here for the current source.
std::vector<std::string> captureDevices()
{
    const SourceChoice source = currentSource();
    switch (source.kind) {
    case SourceKind::None:
        return {};
    case SourceKind::Tone:
        return {"Tone " + std::to_string(source.toneHertz) + " Hz"};
    case SourceKind::File:
        return {"File " + source.path};
    case SourceKind::Generator:
        return {"Generator"};
    case SourceKind::Microphone:
        break;
    }
    std::vector<std::string> names;
    for (const QAudioDeviceInfo& device : microphones())
        names.push_back(device.deviceName().toStdString());
    return names;
}

// `phase` is the number of the first sample. A whole number of hertz completes whole cycles in one
// second, so the modulo wraps without a jump: for 1000 Hz at 8000 samples a second, samples 2 and
// 8002 both give the peak, 8000.
std::vector<int16_t> toneSamples(int hertz, int sampleRate, size_t count, uint64_t phase)
{
    std::vector<int16_t> samples(count);
    const double step = 2.0 * M_PI * hertz / sampleRate;
    for (size_t i = 0; i < count; ++i) {
        const auto n = static_cast<double>((phase + i) % static_cast<uint64_t>(sampleRate));
        samples[i] = static_cast<int16_t>(std::lround(kToneAmplitude * std::sin(step * n)));
    }
    return samples;
}

class CCapture::Source {
public:
    virtual ~Source() = default;
    virtual bool start(CCapture::FrameCallback onFrame, std::string& error) = 0;
    virtual void stop() = 0;
};

namespace {

// Delivers a frame whenever one is due by the steady clock, so that a slow callback delays one frame, not the pace.
class CPacedSource final : public CCapture::Source {
public:
    CPacedSource(CaptureFormat format, std::function<void(std::vector<uint8_t>&)> fill, int speedUp)
        : m_format(format), m_fill(std::move(fill)), m_speedUp(std::max(1, speedUp))
    {
    }
    // Destroying a std::thread that has not been joined would end the program.
    ~CPacedSource() override { stop(); }

    bool start(CCapture::FrameCallback onFrame, std::string& /*error*/) override
    {
        m_stopping = false;
        m_thread = std::thread([this, onFrame = std::move(onFrame)] { run(onFrame); });
        return true;
    }

    void stop() override
    {
        {
            // Set under the lock, or the thread could test the flag, miss the wake-up and sleep on
            // until the frame is due.
            const std::lock_guard lock(m_mutex);
            m_stopping = true;
        }
        m_wake.notify_all();
        if (m_thread.joinable())
            m_thread.join();
    }

private:
    void run(const CCapture::FrameCallback& onFrame)
    {
        // Frames of 20 ms at a speed-up of 4 come every 5000 microseconds.
        const auto period = std::chrono::microseconds(m_format.frameMilliseconds * 1000 / m_speedUp);
        auto due = std::chrono::steady_clock::now() + period;
        std::vector<uint8_t> frame(m_format.frameBytes());
        for (;;) {
            {
                std::unique_lock lock(m_mutex);
                // The flag is tested even when the frame is overdue, so a late source still stops.
                // The lock is released before the callback, so stop need not wait for it to set
                // the flag.
                if (m_wake.wait_until(lock, due, [this] { return m_stopping; }))
                    return;
            }
            // Restores full-size silence, so a generator that writes only part of the frame leaves
            // zeros in the rest.
            frame.assign(m_format.frameBytes(), 0);
            m_fill(frame);
            onFrame(frame.data(), static_cast<uint32_t>(frame.size()));
            // Counted from the due time, not from now: with a 20 ms period, a callback that runs
            // from 20 to 70 lets the frames due at 40 and 60 follow at once.
            due += period;
        }
    }

    const CaptureFormat m_format;
    const std::function<void(std::vector<uint8_t>&)> m_fill;
    const int m_speedUp;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    bool m_stopping = false;
    std::thread m_thread;
};

// Qt Multimedia delivers the microphone's samples on the thread that opened it, through its event loop, so the input
// lives on a thread of its own and cuts what it reads into frames there.
class CMicrophoneSource final : public CCapture::Source {
public:
    CMicrophoneSource(QAudioDeviceInfo device, CaptureFormat format) : m_device(std::move(device)), m_format(format) {}
    ~CMicrophoneSource() override { stop(); }

    bool start(CCapture::FrameCallback onFrame, std::string& error) override
    {
        // stop hands the context back to the application's thread, so an application must exist
        // before anything starts.
        if (!QCoreApplication::instance()) {
            error = kNoMicrophoneText;
            return false;
        }
        // Work invoked on this object runs in the thread it belongs to, and only that thread may
        // move it to another.
        m_context = std::make_unique<QObject>();
        m_thread.start();
        m_context->moveToThread(&m_thread);
        bool opened = false;
        // The call blocks until open returns, which keeps the captured references to this
        // function's variables valid.
        QMetaObject::invokeMethod(
            m_context.get(), [&] { opened = open(std::move(onFrame), error); }, Qt::BlockingQueuedConnection);
        if (!opened)
            stop();
        return opened;
    }

    void stop() override
    {
        // Without a running event loop the blocking call below would never return; this also lets
        // the destructor follow an earlier stop.
        if (!m_thread.isRunning())
            return;
        QMetaObject::invokeMethod(
            m_context.get(),
            [this] {
                // The input is destroyed on the thread that created it. The context then leaves
                // this thread, since it is deleted after the thread has ended.
                if (m_input)
                    m_input->stop();
                m_input.reset();
                m_context->moveToThread(QCoreApplication::instance()->thread());
            },
            Qt::BlockingQueuedConnection);
        m_thread.quit();
        m_thread.wait();
        m_context.reset();
    }

private:
    bool open(CCapture::FrameCallback onFrame, std::string& error)
    {
        const QAudioFormat format = qtFormat(m_format);
        if (!m_device.isFormatSupported(format)) {
            error = "The microphone \"" + m_device.deviceName().toStdString() + "\" cannot record "
                    + std::to_string(m_format.sampleRate) + " samples a second.";
            return false;
        }
        m_input = std::make_unique<QAudioInput>(m_device, format);
        QIODevice* stream = m_input->start();
        if (!stream || m_input->error() != QAudio::NoError) {
            error = "The microphone \"" + m_device.deviceName().toStdString() + "\" cannot be opened.";
            m_input.reset();
            return false;
        }
        // Naming the context as receiver makes the handler run on m_thread.
        QObject::connect(stream, &QIODevice::readyRead, m_context.get(), [this, stream, onFrame = std::move(onFrame)] {
            const QByteArray read = stream->readAll();
            m_pending.insert(m_pending.end(), read.begin(), read.end());
            const size_t frameBytes = m_format.frameBytes();
            size_t at = 0;
            // Reads need not match frames: with 640-byte frames, 1000 bytes give one frame and
            // leave 360 for the next read.
            for (; m_pending.size() - at >= frameBytes; at += frameBytes)
                onFrame(m_pending.data() + at, static_cast<uint32_t>(frameBytes));
            m_pending.erase(m_pending.begin(), m_pending.begin() + static_cast<long>(at));
        });
        return true;
    }

    const QAudioDeviceInfo m_device;
    const CaptureFormat m_format;
    QThread m_thread;
    std::unique_ptr<QObject> m_context;
    std::unique_ptr<QAudioInput> m_input;
    std::vector<uint8_t> m_pending;
};

std::unique_ptr<CCapture::Source> makeSource(const std::string& deviceName, const CaptureFormat& format,
                                             std::string& error)
{
    const SourceChoice source = currentSource();
    const std::vector<std::string> names = captureDevices();
    if (names.empty()) {
        error = kNoMicrophoneText;
        return nullptr;
    }
    if (!deviceName.empty() && std::find(names.begin(), names.end(), deviceName) == names.end()) {
        error = "The microphone \"" + deviceName + "\" is not connected.";
        return nullptr;
    }
    switch (source.kind) {
    case SourceKind::Tone:
        return std::make_unique<CPacedSource>(
            format,
            [format, hertz = source.toneHertz, phase = uint64_t(0)](std::vector<uint8_t>& frame) mutable {
                const auto samples = toneSamples(hertz, format.sampleRate, frame.size() / sizeof(int16_t), phase);
                // Kept between calls, so the wave continues across frames without a click.
                phase += samples.size();
                std::memcpy(frame.data(), samples.data(), samples.size() * sizeof(int16_t));
            },
            source.speedUp);
    case SourceKind::File: {
        auto samples = std::make_shared<std::vector<uint8_t>>(readSamples(source.path));
        // The loop below needs at least one byte, as it takes a remainder by the size.
        if (samples->empty()) {
            error = "The sound file \"" + source.path + "\" holds no samples.";
            return nullptr;
        }
        return std::make_unique<CPacedSource>(
            format,
            [samples, at = size_t(0)](std::vector<uint8_t>& frame) mutable {
                // The file repeats without a gap: of 1000 bytes, the second 640-byte frame takes
                // the last 360 and then the first 280.
                for (uint8_t& byte : frame) {
                    byte = (*samples)[at];
                    at = (at + 1) % samples->size();
                }
            },
            source.speedUp);
    }
    case SourceKind::Generator:
        return std::make_unique<CPacedSource>(format, source.generate, source.speedUp);
    case SourceKind::Microphone: {
        const QString wanted = QString::fromStdString(deviceName.empty() ? names.front() : deviceName);
        // The devices are listed afresh, so one unplugged since the check above ends in the error
        // below.
        for (const QAudioDeviceInfo& device : microphones()) {
            if (device.deviceName() == wanted)
                return std::make_unique<CMicrophoneSource>(device, format);
        }
        error = kNoMicrophoneText;
        return nullptr;
    }
    case SourceKind::None:
        break;
    }
    error = kNoMicrophoneText;
    return nullptr;
}

} // namespace

CCapture::CCapture(std::string deviceName, CaptureFormat format) : m_deviceName(std::move(deviceName)), m_format(format)
{
}

CCapture::~CCapture()
{
    stop();
}

bool CCapture::start(FrameCallback onFrame)
{
    stop();
    m_errorText.clear();
    auto source = makeSource(m_deviceName, m_format, m_errorText);
    // A source that fails to start is dropped here, so isRunning stays false.
    if (!source || !source->start(std::move(onFrame), m_errorText)) {
        LOG_ERROR("Voice capture: %s", m_errorText.c_str());
        return false;
    }
    m_source = std::move(source);
    return true;
}

// Waits for the source's thread, so the frame callback, which runs there, must not call it.
void CCapture::stop()
{
    if (m_source)
        m_source->stop();
    m_source.reset();
}

bool CCapture::isRunning() const
{
    // True from a successful start until stop, even if the device has gone silent meanwhile.
    return m_source != nullptr;
}

} // namespace TalkbackKit
