#include "VoiceTalk.h"

#include <Bedrock/ErrorPairs.h>
#include <Bedrock/Logger.h>
#include <TalkbackKit/Capture.h>
#include <devices/DeviceRegistry.h>
#include <devices/VoiceTalk.h>
#include <media/sound/Loudspeaker.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <map>
#include <mutex>
#include <thread>
#include <utility>

namespace LiveCore {
namespace {

constexpr TalkbackKit::CaptureFormat kTalkFormat{48000, 20};

// One open talk stream; the device's sound is delivered at the capture's pace on a thread of the stream's own.
class CTalkStream {
public:
    CTalkStream(std::shared_ptr<devices::CDevice> device, int session) : m_device(std::move(device)), m_session(session)
    {
    }
    ~CTalkStream() { close(); }

    bool listen(VoiceTalkCallBack callback, void* user)
    {
        if (m_thread.joinable() || !callback)
            return false;
        m_thread = std::thread([this, callback, user] { deliver(callback, user); });
        return true;
    }

    void onBroken(std::function<void()> onBroken)
    {
        const std::lock_guard lock(m_mutex);
        m_onBroken = std::move(onBroken);
    }

    void send(const uint8_t* data, uint32_t length) { devices::receiveVoice(*m_device, m_session, data, length); }

    /// The platform ends a talk only with the device's consent; a device that refuses requests keeps it open.
    bool mayClose() const { return !m_device->controlFault(); }

    void close()
    {
        {
            const std::lock_guard lock(m_mutex);
            m_stopping = true;
        }
        m_wake.notify_all();
        if (m_thread.joinable())
            m_thread.join();
        devices::closeVoiceSession(*m_device, m_session);
    }

private:
    void deliver(VoiceTalkCallBack callback, void* user)
    {
        const auto period = std::chrono::milliseconds(kTalkFormat.frameMilliseconds);
        const size_t count = kTalkFormat.frameBytes() / sizeof(int16_t);
        auto due = std::chrono::steady_clock::now() + period;
        std::vector<int16_t> samples;
        for (;;) {
            {
                std::unique_lock lock(m_mutex);
                if (m_wake.wait_until(lock, due, [this] { return m_stopping; }))
                    return;
            }
            due += period;
            if (devices::replyVoice(*m_device, m_session, count, samples)) {
                reportBroken();
                return;
            }
            if (!samples.empty())
                callback(reinterpret_cast<unsigned char*>(samples.data()), samples.size() * sizeof(int16_t), user);
        }
    }

    // Only a device that has gone breaks the stream; one that merely refuses requests keeps it.
    void reportBroken()
    {
        if (m_device->isOnline())
            return;
        std::function<void()> onBroken;
        {
            const std::lock_guard lock(m_mutex);
            onBroken = std::exchange(m_onBroken, {});
        }
        if (onBroken)
            onBroken();
    }

    const std::shared_ptr<devices::CDevice> m_device;
    const int m_session;
    std::function<void()> m_onBroken;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    bool m_stopping = false;
    std::thread m_thread;
};

class CTalkStreams {
public:
    long add(std::shared_ptr<CTalkStream> stream)
    {
        const std::lock_guard lock(m_mutex);
        m_streams.emplace(m_next, std::move(stream));
        return m_next++;
    }

    std::shared_ptr<CTalkStream> find(long handle) const
    {
        const std::lock_guard lock(m_mutex);
        const auto found = m_streams.find(handle);
        return found != m_streams.end() ? found->second : nullptr;
    }

    std::shared_ptr<CTalkStream> take(long handle)
    {
        const std::lock_guard lock(m_mutex);
        const auto found = m_streams.find(handle);
        if (found == m_streams.end())
            return nullptr;
        auto stream = std::move(found->second);
        m_streams.erase(found);
        return stream;
    }

private:
    mutable std::mutex m_mutex;
    std::map<long, std::shared_ptr<CTalkStream>> m_streams;
    long m_next = 0;
};

CTalkStreams& streams()
{
    static CTalkStreams instance;
    return instance;
}

} // namespace

bool CEStreamCtrl::InitVoiceTalkServe()
{
    return true;
}

long CEStreamCtrl::StartGetVoiceTalkStream(const std::string& deviceGuid)
{
    auto device = devices::CDeviceRegistry::Instance()->find(deviceGuid);
    if (!device)
        return -1;
    devices::VoiceSession session;
    session.route = devices::VoiceSession::Route::Platform;
    session.sampleRate = kTalkFormat.sampleRate;
    if (devices::openVoiceSession(*device, session))
        return -1;
    return streams().add(std::make_shared<CTalkStream>(std::move(device), session.id));
}

bool CEStreamCtrl::StartVoiceTalk(long handle)
{
    return streams().find(handle) != nullptr;
}

bool CEStreamCtrl::SetVoiceTalkCallBack(long handle, VoiceTalkCallBack callback, void* user)
{
    const auto stream = streams().find(handle);
    return stream && stream->listen(callback, user);
}

bool CEStreamCtrl::SetVoiceTalkExceptionCallBack(long handle, std::function<void()> onBroken)
{
    const auto stream = streams().find(handle);
    if (stream)
        stream->onBroken(std::move(onBroken));
    return stream != nullptr;
}

long CEStreamCtrl::GetVoiceTalkCallBackHandle(long handle)
{
    return streams().find(handle) ? handle : -1;
}

bool CEStreamCtrl::StopVoiceTalk(long handle)
{
    const auto open = streams().find(handle);
    if (!open || !open->mayClose())
        return false;
    const auto stream = streams().take(handle);
    if (!stream)
        return false;
    stream->close();
    return true;
}

CVoiceCapture::CVoiceCapture() = default;

CVoiceCapture::~CVoiceCapture()
{
    stopCaptureVoice();
}

bool CVoiceCapture::startCaptureVoice(long captureHandle)
{
    stopCaptureVoice();
    auto stream = streams().find(captureHandle);
    if (!stream)
        return false;
    m_capture = std::make_unique<TalkbackKit::CCapture>(std::string(), kTalkFormat);
    // The capture keeps the stream while it sends, so a stop of the stream on another thread cannot pull it away.
    if (m_capture->start([stream](const uint8_t* data, uint32_t length) { stream->send(data, length); }))
        return true;
    m_capture.reset();
    return false;
}

void CVoiceCapture::stopCaptureVoice()
{
    if (m_capture)
        m_capture->stop();
    m_capture.reset();
}

class CVoicePlay::Output {
public:
    media::Loudspeaker::Pointer loudspeaker;
    std::atomic<uint64_t> played = 0;
    std::atomic<bool> ready = false;
};

CVoicePlay::CVoicePlay() : m_output(std::make_unique<Output>()) {}

CVoicePlay::~CVoicePlay() = default;

bool CVoicePlay::initPlayHandle()
{
    // Without a sound card the sound is taken all the same, as a loudspeaker without a card drops it.
    m_output->loudspeaker = media::Loudspeaker::create();
    m_output->ready = true;
    return true;
}

int CVoicePlay::processVoiceData(const unsigned char* data, unsigned long length)
{
    if (!m_output->ready || !data || length % sizeof(int16_t) != 0)
        return 0;
    std::vector<int16_t> samples(length / sizeof(int16_t));
    std::memcpy(samples.data(), data, length);
    if (m_output->loudspeaker)
        m_output->loudspeaker->play(samples);
    m_output->played += length;
    return 1;
}

void CVoicePlay::stopPlayVoice()
{
    m_output->ready = false;
    m_output->loudspeaker.reset();
}

uint64_t CVoicePlay::playedBytes() const
{
    return m_output->played;
}

} // namespace LiveCore
