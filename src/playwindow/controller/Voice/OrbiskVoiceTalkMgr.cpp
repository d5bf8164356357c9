/*
 * Runs one talk over a platform stream. initVoiceTalk makes the stream control, the microphone
 * capture and the player, and must come before startVoiceTalk, which opens the stream and connects
 * sound in both directions. The device's sound arrives in VoiceDataPlayBack on the library's
 * thread, and the microphone is sent through the stream's callback handle. A lost device is
 * reported through a relay shared with the stream's exception callback, and abandonVoiceTalk then
 * ends the talk on the owner's side.
 */
#include "OrbiskVoiceTalkMgr.h"

#include <Bedrock/Logger.h>

#include <atomic>
#include <thread>

namespace OvixPlayWindow {
namespace {

std::atomic<long long> settleMilliseconds{COrbiskVoiceTalkMgr::kStreamSettleTime.count()};

} // namespace

COrbiskVoiceTalkMgr::COrbiskVoiceTalkMgr() = default;

// The stream goes first: it delivers to the player until its stop returns.
COrbiskVoiceTalkMgr::~COrbiskVoiceTalkMgr()
{
    {
        // Taking the mutex waits for a report that is being delivered, so nothing reaches the
        // owner after this block. It is released before the stream is stopped, so a stop that
        // waits for the stream's thread cannot hang on a report that waits for this mutex.
        const std::lock_guard lock(m_pBrokenRelay->mutex);
        m_pBrokenRelay->onBroken = nullptr;
    }
    // The handle is tested rather than m_bTalking, so that a stream left open by a start that
    // failed halfway is closed too.
    if (m_pEStreamCtrl && m_lStreamHandle != -1)
        m_pEStreamCtrl->StopVoiceTalk(m_lStreamHandle);
}

void COrbiskVoiceTalkMgr::setStreamSettleTime(std::chrono::milliseconds pause)
{
    settleMilliseconds = pause.count();
}

bool COrbiskVoiceTalkMgr::initVoiceTalk()
{
    // A stream of the objects being replaced may still deliver to their player; it ends first.
    if (m_pEStreamCtrl && m_bTalking)
        stopVoiceTalk();
    m_pEStreamCtrl = std::make_unique<LiveCore::CEStreamCtrl>();
    m_pVoiceCapture = std::make_unique<LiveCore::CVoiceCapture>();
    m_pVoicePlay = std::make_unique<LiveCore::CVoicePlay>();
    return m_pVoicePlay->initPlayHandle();
}

bool COrbiskVoiceTalkMgr::startVoiceTalk(const std::string& deviceGuid)
{
    m_bTalking = false;
    if (!m_pEStreamCtrl || !m_pEStreamCtrl->InitVoiceTalkServe()) {
        LOG_ERROR("Orbisk voice talk : init server failed");
        return false;
    }
    m_lStreamHandle = m_pEStreamCtrl->StartGetVoiceTalkStream(deviceGuid);
    if (m_lStreamHandle == -1) {
        LOG_ERROR("Orbisk voice talk : StartGetVoiceTalkStream failed");
        return false;
    }
    if (!m_pEStreamCtrl->StartVoiceTalk(m_lStreamHandle)) {
        LOG_ERROR("Orbisk voice talk : StartVoiceTalk failed");
        return false;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(settleMilliseconds.load()));
    if (!m_pEStreamCtrl->SetVoiceTalkCallBack(m_lStreamHandle, &COrbiskVoiceTalkMgr::VoiceDataPlayBack, this)) {
        LOG_ERROR("Orbisk voice talk : setVoiceCallBack failed");
        return false;
    }
    // The callback holds a weak relay and its own copy of the handle, not this manager. A report
    // that comes after the manager has gone finds no relay, and one from an earlier stream still
    // names that stream.
    m_pEStreamCtrl->SetVoiceTalkExceptionCallBack(
        m_lStreamHandle, [relay = std::weak_ptr<BrokenRelay>(m_pBrokenRelay), handle = m_lStreamHandle] {
            if (const auto alive = relay.lock()) {
                // onBroken runs with the mutex held, so it must not call setOnBroken or destroy
                // the manager on this thread.
                const std::lock_guard lock(alive->mutex);
                if (alive->onBroken)
                    alive->onBroken(handle);
            }
        });
    const long captureHandle = m_pEStreamCtrl->GetVoiceTalkCallBackHandle(m_lStreamHandle);
    LOG_INFO("Start Capture Voice, Get Handle is [%d]", static_cast<int>(captureHandle));
    if (captureHandle == -1) {
        LOG_ERROR("Orbisk voice talk: Get Handle Error!");
        return false;
    }
    // A microphone that does not start is logged but does not fail the talk, which then only plays
    // the device's sound.
    if (!m_pVoiceCapture->startCaptureVoice(captureHandle))
        LOG_ERROR("capture voice failed");
    m_bTalking = true;
    LOG_INFO("--------------Orbisk Voice start Complete!!");
    return true;
}

bool COrbiskVoiceTalkMgr::stopVoiceTalk()
{
    LOG_INFO("Orbisk voice talk : stopVoiceTalk");
    if (!m_pEStreamCtrl) {
        LOG_ERROR("Orbisk voice talk :  StopVoiceTalk,  m_pEStreamCtrl = nullptr");
        return false;
    }
    if (!m_pEStreamCtrl->StopVoiceTalk(m_lStreamHandle)) {
        LOG_ERROR("Orbisk voice talk : StopVoiceTalk failed");
        return false;
    }
    m_pVoicePlay->stopPlayVoice();
    m_pVoiceCapture->stopCaptureVoice();
    m_bTalking = false;
    return true;
}

void COrbiskVoiceTalkMgr::setOnBroken(std::function<void(long streamHandle)> onBroken)
{
    const std::lock_guard lock(m_pBrokenRelay->mutex);
    m_pBrokenRelay->onBroken = std::move(onBroken);
}

bool COrbiskVoiceTalkMgr::abandonVoiceTalk(long streamHandle)
{
    // The report may arrive after its talk was stopped or replaced: one for stream 4 is dropped
    // when the talk now runs on stream 5.
    if (!m_bTalking || streamHandle != m_lStreamHandle)
        return false;
    LOG_WARN("Orbisk voice talk : the device has gone, the talk ends");
    m_pVoiceCapture->stopCaptureVoice();
    m_pVoicePlay->stopPlayVoice();
    // The platform may not take the stop of a device that it no longer reaches; the stream delivers nothing more.
    m_pEStreamCtrl->StopVoiceTalk(m_lStreamHandle);
    m_bTalking = false;
    return true;
}

int COrbiskVoiceTalkMgr::VoiceDataPlayBack(unsigned char* data, unsigned long length, void* user)
{
    if (!user)
        return -1;
    const int result = static_cast<COrbiskVoiceTalkMgr*>(user)->m_pVoicePlay->processVoiceData(data, length);
    if (result != 1)
        LOG_ERROR("play orbisk voice error");
    return result;
}

} // namespace OvixPlayWindow
