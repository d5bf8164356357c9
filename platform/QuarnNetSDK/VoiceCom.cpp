/*
 * Carries a two-way talk on two threads. The capture's thread passes each microphone frame to the
 * data callback and then to the device, while the answering thread fetches the device's sound once
 * per frame period, reports it and plays it. The mutex guards the stopping and broken flags, and
 * the condition variable wakes the answering thread when either is set. A failure in either
 * direction ends the talk on the answering thread.
 */
#include "VoiceCom.h"

#include <Bedrock/ErrorPairs.h>
#include <Bedrock/Logger.h>
#include <TalkbackKit/Capture.h>
#include <devices/Device.h>
#include <devices/VoiceTalk.h>
#include <media/sound/Loudspeaker.h>

#include <chrono>

namespace quarn {
namespace {

constexpr TalkbackKit::CaptureFormat kTalkFormat{48000, 20};

} // namespace

CVoiceCom::CVoiceCom(std::shared_ptr<devices::CDevice> device, int voiceChannel, DataCallback onData,
                     BrokenCallback onBroken, devices::VoiceSession::Route route)
    : m_device(std::move(device)), m_voiceChannel(voiceChannel), m_route(route), m_onData(std::move(onData)),
      m_onBroken(std::move(onBroken))
{
}

CVoiceCom::~CVoiceCom()
{
    stop();
}

// An empty result means success. Without a microphone the session just opened is closed again
// through stop(), but a missing loudspeaker only makes the talk silent on this side.
std::optional<Bedrock::Error::ErrorCode> CVoiceCom::start()
{
    devices::VoiceSession session;
    session.voiceChannel = m_voiceChannel;
    session.route = m_route;
    session.sampleRate = kTalkFormat.sampleRate;
    if (const devices::Refusal refusal = devices::openVoiceSession(*m_device, session))
        return refusal;
    m_session = session.id;
    m_open = true;
    // Before the capture's thread can deliver a frame, which reads them.
    {
        const std::lock_guard lock(m_mutex);
        m_stopping = false;
        m_broken = false;
    }

    m_capture = std::make_unique<TalkbackKit::CCapture>(std::string(), kTalkFormat);
    if (!m_capture->start([this](const uint8_t* data, uint32_t length) { onFrame(data, length); })) {
        LOG_ERROR("Voice talk: %s", m_capture->errorText().c_str());
        stop();
        return Bedrock::Error::kNoMicrophone;
    }
    if (auto loudspeaker = media::Loudspeaker::create())
        m_loudspeaker = {loudspeaker.release(), [](media::Loudspeaker* made) { made->deleteLater(); }};
    m_answerer = std::thread([this] { answerLoop(); });
    return {};
}

void CVoiceCom::stop()
{
    {
        const std::lock_guard lock(m_mutex);
        m_stopping = true;
    }
    m_wake.notify_all();
    // Joined first, because the answering thread uses the capture and the loudspeaker that are
    // released below. The session closes last, after the capture has been stopped.
    if (m_answerer.joinable())
        m_answerer.join();
    if (m_capture)
        m_capture->stop();
    m_capture.reset();
    m_loudspeaker.reset();
    if (m_open)
        devices::closeVoiceSession(*m_device, m_session);
    // Makes a second call, such as the destructor's after an explicit stop, skip closing the
    // session again.
    m_open = false;
}

void CVoiceCom::onFrame(const uint8_t* data, uint32_t length)
{
    {
        const std::lock_guard lock(m_mutex);
        if (m_broken)
            return;
    }
    if (m_onData)
        m_onData(reinterpret_cast<const char*>(data), length, Direction::FromMicrophone);
    // A refusal only raises the flag and wakes the answering thread, which then stops the capture.
    if (devices::receiveVoice(*m_device, m_session, data, length)) {
        {
            const std::lock_guard lock(m_mutex);
            m_broken = true;
        }
        m_wake.notify_all();
    }
}

// The device answers at the pace of the capture, and a device that is gone ends the talk from here: the capture's own
// thread cannot stop itself.
void CVoiceCom::answerLoop()
{
    const auto period = std::chrono::milliseconds(kTalkFormat.frameMilliseconds);
    const size_t samplesPerFrame = kTalkFormat.frameBytes() / sizeof(int16_t);
    auto due = std::chrono::steady_clock::now() + period;
    std::vector<int16_t> samples;
    for (;;) {
        {
            std::unique_lock lock(m_mutex);
            // The predicate is checked under the lock, so a flag raised before the wait begins is
            // not missed.
            m_wake.wait_until(lock, due, [this] { return m_stopping || m_broken; });
            if (m_stopping)
                return;
        }
        // Advancing the deadline by a fixed step keeps the pace: if a reply takes 5 ms of the 20,
        // the next wait lasts about 15.
        due += period;
        bool broken = false;
        {
            const std::lock_guard lock(m_mutex);
            broken = m_broken;
        }
        if (!broken && devices::replyVoice(*m_device, m_session, samplesPerFrame, samples))
            broken = true;
        if (broken) {
            LOG_WARN("Voice talk: the device has gone; the microphone is released.");
            {
                const std::lock_guard lock(m_mutex);
                // Set here too, so that when the reply was what failed, onFrame drops later frames
                // at its first check.
                m_broken = true;
            }
            m_capture->stop();
            if (m_onBroken)
                m_onBroken();
            return;
        }
        if (samples.empty())
            continue;
        if (m_onData)
            m_onData(reinterpret_cast<const char*>(samples.data()), static_cast<uint32_t>(samples.size() * 2),
                     Direction::FromDevice);
        if (m_loudspeaker)
            m_loudspeaker->play(samples);
    }
}

} // namespace quarn
