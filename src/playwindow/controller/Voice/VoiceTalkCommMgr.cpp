/*
 * Groups the speakers by device, opens the talks they need and runs one worker loop that passes
 * microphone frames or file chunks to every open talk. m_mapVoiceTalkComm owns the talk objects
 * and keeps them for later broadcasts; m_mapTalkingComm only borrows those taking part now, and
 * emptying it tells the loop to end. m_mutexSend guards that map, the frame queue, the file
 * position and the pause flag, so stopping or pausing waits for the send under way. A start goes
 * through stopVoiceTalk first, which waits for the previous loop. State changes travel as tasks to
 * the notify loop, where the observers are called.
 */
#include "VoiceTalkCommMgr.h"

#include <Bedrock/Logger.h>
#include <Bedrock/MessageLoop.h>
#include <ScreenModelKit/ErrorInfoMgr.h>
#include <ScreenModelKit/InformationMgr.h>
#include <TalkbackKit/TalkbackKit.h>
#include <UtilityKit/Handover.h>

#include <QFile>

#include <algorithm>
#include <chrono>
#include <memory>
#include <thread>

namespace OvixPlayWindow {
namespace {

using State = IVoiceTalkCommMgrObserver::State;

// Voice-library failures are told under this module.
constexpr int kVoiceErrorModule = 79;
// Capture uses the device at index 0, however many the library counts.
constexpr int kCaptureDevice = 0;
// One channel of 16-bit samples at 48 kHz, in 10 ms frames.
constexpr TALKCAP_FORMAT kCaptureFormat{0x00100001, 48000, 128000, 10, 0};

// Serves only to measure differences within the sending loop; the steady clock keeps them right
// when the system time is changed.
int32_t millisecondClock()
{
    using namespace std::chrono;
    return static_cast<int32_t>(duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
}

} // namespace

CVoiceTalkCommMgr::CVoiceTalkCommMgr() = default;

CVoiceTalkCommMgr::~CVoiceTalkCommMgr()
{
    {
        const std::lock_guard lock(m_mutexSend);
        m_pFileBuffer.clear();
        if (m_pFile)
            std::fclose(std::exchange(m_pFile, nullptr));
    }
    m_factory.RevokeAll();
}

bool CVoiceTalkCommMgr::RegisterObserver(IVoiceTalkCommMgrObserver* observer)
{
    return m_observers.Add(observer);
}

// Null gives false; any other pointer gives true, whether or not it was registered.
bool CVoiceTalkCommMgr::AsyncUnregisterObserver(IVoiceTalkCommMgrObserver* observer)
{
    if (!observer)
        return false;
    m_observers.Remove(observer);
    return true;
}

bool CVoiceTalkCommMgr::SyncUnregisterObserver(IVoiceTalkCommMgrObserver* observer)
{
    m_observers.Remove(observer);
    return true;
}

bool CVoiceTalkCommMgr::startVoiceTalkByElementIDs(const std::vector<ovixzentor::IBroadcast*>& elements,
                                                   const int level, const int sampleRate,
                                                   const ovixzentor::MediaElementStruct& media, int& error)
{
    // Must come before the assignments below: the old loop reads m_mediaElement and m_bFileSource,
    // and it has ended once this returns. Observers therefore get STATE_STOP before anything about
    // the new broadcast.
    stopVoiceTalk();
    m_mediaElement = media;
    // An empty fileKind selects the microphone.
    m_bFileSource = !media.fileKind.empty();
    {
        const std::lock_guard lock(m_mutexSend);
        m_mapTalkingComm.clear();
    }

    if (m_bFileSource) {
        if (!openAudioFile())
            return false;
    } else if (!ControlAudioCapture(true, error)) {
        ScreenModelKit::CInformationMgr::Instance()->ShowInformationAtScreenRightBottom(
            tr("Ovix-Zentor_Client.5a63baed4d53448896f825bd6e6aa411.msg") + "[" + QString::number(error) + "]",
            nullptr);
        return false;
    }

    {
        const std::lock_guard lock(m_mutexSend);
        std::map<std::string, std::vector<ovixzentor::IBroadcast*>> byDevice;
        for (ovixzentor::IBroadcast* element : elements)
            byDevice[element->getDeviceGUID()].push_back(element);
        // With speaker A on one device and B and C on another, A gets its own talk. B and C share
        // one if B, the first in the list, has a channel ID; otherwise each of them gets its own.
        // A failure is reported for the speakers concerned and does not keep the other devices
        // from starting.
        for (auto& [deviceGuid, speakers] : byDevice) {
            if (speakers.size() == 1) {
                startSingleVoiceTalk(speakers.front(), level, sampleRate, error);
            } else if (!speakers.front()->getChannelID().empty()) {
                CVoiceTalkComm* comm = GetVoiceTalkComm(speakers);
                comm->setBroadcastElements(speakers);
                if (comm->startVoiceTalk(level, sampleRate, VETRIX_VOICE_AUDIO_PCM, error)) {
                    m_mapTalkingComm[comm->getElementGuid()] = comm;
                } else {
                    for (ovixzentor::IBroadcast* speaker : speakers) {
                        post(State::STATE_ELEMENT_FAILED, speaker->getElementGUID());
                        reportFailedSpeaker(speaker, error);
                    }
                }
            } else {
                for (ovixzentor::IBroadcast* speaker : speakers)
                    startSingleVoiceTalk(speaker, level, sampleRate, error);
            }
        }
        // Kept for pauseVoiceTalk, which starts the talks again with the same values.
        m_iTalkLevel = level;
        m_iSampleRate = sampleRate;
        // Without a single open talk neither the loop nor STATE_ON follows.
        if (m_mapTalkingComm.empty())
            return false;
    }

    // What the loop reads was written above; it crosses through the hand-over's lock, and the loop's end through the
    // promise, which the thread checker both sees, not through the locks inside Qt's pool.
    auto sent = std::make_shared<std::promise<void>>();
    m_futureSend = sent->get_future();
    utilkitlib::StartOnQtPool([this, sent] {
        SendAudioDataLoop();
        sent->set_value();
    });
    post(State::STATE_ON);
    return true;
}

// Leaves the file open, its size known and the offset at 0 for SendOnceAudioFileData. A file that
// cannot be opened and an empty one both end with size 0 and are refused.
bool CVoiceTalkCommMgr::openAudioFile()
{
    const std::lock_guard lock(m_mutexSend);
    if (m_pFile)
        std::fclose(std::exchange(m_pFile, nullptr));
    // The path is read as UTF-8 and turned into the encoding that the system uses for file names,
    // which fopen needs for names outside ASCII.
    const QByteArray path = QFile::encodeName(QString::fromStdString(m_mediaElement.filePath));
    m_pFile = std::fopen(path.constData(), "rb");
    if (m_pFile && std::fseek(m_pFile, 0, SEEK_END) == 0)
        m_llFileSize = static_cast<int32_t>(std::ftell(m_pFile));
    else
        m_llFileSize = 0;
    m_llFileOffset = 0;
    if (!m_pFile || m_llFileSize <= 0) {
        LOG_ERROR("[log2.0]CVoiceTalkCommMgr:startVoiceTalkByElementIDs:fopen failed.[path:%s]",
                  m_mediaElement.filePath.c_str());
        return false;
    }
    std::fseek(m_pFile, 0, SEEK_SET);
    if (m_pFileBuffer.empty())
        m_pFileBuffer.resize(kFileChunkBytes);
    m_bPause = false;
    return true;
}

// The caller holds m_mutexSend, as this changes m_mapTalkingComm.
bool CVoiceTalkCommMgr::startSingleVoiceTalk(ovixzentor::IBroadcast* element, int level, int sampleRate, int& error)
{
    CVoiceTalkComm* comm = GetVoiceTalkComm(element);
    comm->setBroadcastElement(element);
    const std::string key = comm->getElementGuid();
    // A speaker listed twice is already talking here, and its talk must not be started a second
    // time.
    if (m_mapTalkingComm.count(key))
        return true;
    if (!comm->startVoiceTalk(level, sampleRate, VETRIX_VOICE_AUDIO_PCM, error)) {
        post(State::STATE_ELEMENT_FAILED, key);
        reportFailedSpeaker(element, error);
        return false;
    }
    m_mapTalkingComm[key] = comm;
    return true;
}

void CVoiceTalkCommMgr::reportFailedSpeaker(ovixzentor::IBroadcast* element, int error)
{
    ScreenModelKit::CInformationMgr::Instance()->ShowInformationAtScreenRightBottom(
        QString::fromStdString(element->getName()) + " " + tr("Ovix-Zentor_Client.14df9ed91c4d43f296dbc9b658d7e2ce.msg")
            + ScreenModelKit::CErrorInfoMgr::Instance()->GetErrorInfoByCode(kVoiceErrorModule, error),
        nullptr);
}

CVoiceTalkComm* CVoiceTalkCommMgr::GetVoiceTalkComm(ovixzentor::IBroadcast* element)
{
    const std::string key = element->getElementGUID();
    const auto found = m_mapVoiceTalkComm.find(key);
    return found != m_mapVoiceTalkComm.end() ? found->second : newVoiceTalkComm(key);
}

CVoiceTalkComm* CVoiceTalkCommMgr::GetVoiceTalkComm(const std::vector<ovixzentor::IBroadcast*>& elements)
{
    if (elements.size() < 2)
        return nullptr;
    // A talk made earlier for any of these speakers is taken over for the whole group. If C once
    // talked alone and B and C are now asked for, C's object serves both; a new one is made only
    // when none of them has one.
    for (const auto& [key, comm] : m_mapVoiceTalkComm) {
        for (const ovixzentor::IBroadcast* element : elements) {
            if (element->getElementGUID() == key)
                return comm;
        }
    }
    return newVoiceTalkComm(elements.front()->getElementGUID());
}

// Both callers come here only after finding no entry for the key, so no owned object is
// overwritten. The object lives until releaseVoiceTalkComms.
CVoiceTalkComm* CVoiceTalkCommMgr::newVoiceTalkComm(const std::string& key)
{
    auto* comm = new CVoiceTalkComm;
    connect(comm, &CVoiceTalkComm::signalsElemetState, this, &CVoiceTalkCommMgr::on_signalsElemetState);
    m_mapVoiceTalkComm[key] = comm;
    return comm;
}

bool CVoiceTalkCommMgr::ControlAudioCapture(bool start, int& error)
{
    if (!start)
        return false;
    const auto failed = [&] {
        error = static_cast<int>(TALKCAP_GetLastError(m_iCaptureHandle));
        return false;
    };
    int count = 0;
    if (TALKCAP_GetCaptureDeviceNum(&count) != 1 || count == 0)
        return failed();
    char name[kTalkcapNameLength] = {};
    if (TALKCAP_GetOneCaptureDeviceName(kCaptureDevice, name) != 1)
        return failed();
    m_iCaptureHandle = -1;
    if (TALKCAP_CreateCaptureHandleEx(&m_iCaptureHandle, name) != 1)
        return failed();
    // Passing this as the user pointer is what lets the static callback find its manager.
    if (TALKCAP_RegisterOutputDataCallBackEx(m_iCaptureHandle, &kCaptureFormat, &CVoiceTalkCommMgr::OnAudioCaptureData,
                                             this)
        != 1)
        return failed();
    if (TALKCAP_StartCapture(m_iCaptureHandle) != 1)
        return failed();
    return true;
}

void CVoiceTalkCommMgr::OnAudioCaptureData(char* data, uint32_t length, void* user)
{
    if (data && user)
        static_cast<CVoiceTalkCommMgr*>(user)->appendCapturedFrame(data, length);
}

// Copies the frame, since the loop sends it after the callback has returned. With no talk open the
// frame is dropped, so the queue does not grow while nobody empties it.
void CVoiceTalkCommMgr::appendCapturedFrame(const char* data, uint32_t length)
{
    const std::lock_guard lock(m_mutexSend);
    if (m_mapTalkingComm.empty())
        return;
    const auto* bytes = reinterpret_cast<const uint8_t*>(data);
    m_vecSendData.emplace_back(bytes, bytes + length);
}

void CVoiceTalkCommMgr::SendAudioDataLoop()
{
    std::vector<tagVetrix_DCM_VOICE_SEND_DATA> records;
    int32_t carry = 0;
    {
        const std::lock_guard lock(m_mutexSend);
        // Frames queued while the talks were being opened are thrown away, so that the broadcast
        // begins with current sound.
        m_vecSendData.clear();
    }
    for (;;) {
        int32_t wait = 1;
        {
            // Held for one pass and released before the sleep, which is when the capture callback,
            // a pause or a stop can get in.
            const std::lock_guard lock(m_mutexSend);
            if (m_mapTalkingComm.empty())
                return;
            if (m_bPause) {
                // Sound captured during a pause is discarded, not sent late on resume. The file
                // offset stays put, so a file goes on where it paused.
                m_vecSendData.clear();
                wait = kFileChunkMs;
            } else if (m_bFileSource) {
                // The carry is zero or negative when the last sleep overran. After 5 ms too long
                // the next wait is 67 ms; after 80 ms it is -8, so a second chunk goes out now and
                // the wait becomes 64 ms.
                wait = carry + kFileChunkMs;
                if (!SendOnceAudioFileData())
                    return;
                // A backlog of a whole chunk's time or more is caught up at once.
                while (wait < 1) {
                    if (!SendOnceAudioFileData())
                        return;
                    wait += kFileChunkMs;
                }
            } else if (!m_vecSendData.empty()) {
                records.clear();
                for (const std::vector<uint8_t>& frame : m_vecSendData) {
                    tagVetrix_DCM_VOICE_SEND_DATA record{};
                    // The record only points into the queued frame, so the queue may be cleared
                    // only after all talks have been served.
                    record.data = frame.data();
                    record.length = static_cast<uint32_t>(frame.size());
                    records.push_back(record);
                }
                for (const auto& [key, comm] : m_mapTalkingComm)
                    comm->sendVoiceDataToDevice(records);
                m_vecSendData.clear();
            }
        }
        const int32_t deadline = millisecondClock() + wait;
        std::this_thread::sleep_for(std::chrono::milliseconds(wait));
        carry = deadline - millisecondClock();
    }
}

// Runs under the loop's lock and returns false when the loop should end. A file of 3000 bytes goes
// out as 1152, 1152 and 696 bytes; the third call brings the offset to the size, posts STATE_OFF
// and returns false. The talks themselves stay open until stopVoiceTalk.
bool CVoiceTalkCommMgr::SendOnceAudioFileData()
{
    std::fill(m_pFileBuffer.begin(), m_pFileBuffer.end(), 0);
    const int64_t length = std::min<int64_t>(kFileChunkBytes, m_llFileSize - m_llFileOffset);
    std::fseek(m_pFile, static_cast<long>(m_llFileOffset), SEEK_SET);
    if (static_cast<int64_t>(std::fread(m_pFileBuffer.data(), 1, static_cast<size_t>(length), m_pFile)) < length) {
        LOG_ERROR("[log2.0]CAudioFormat:ConvertWAVToMP3:file read end.");
        post(State::STATE_OFF, {}, m_mediaElement.mediaName);
        return false;
    }
    std::vector<tagVetrix_DCM_VOICE_SEND_DATA> chunk(1);
    chunk.front().data = m_pFileBuffer.data();
    chunk.front().length = static_cast<uint32_t>(length);
    bool accepted = false;
    // The send stands before the || so that short-circuiting cannot skip it: each talk gets the
    // chunk even after another has accepted it. Only a refusal by all of them is a play error.
    for (const auto& [key, comm] : m_mapTalkingComm)
        accepted = comm->sendVoiceDataToDevice(chunk) || accepted;
    if (!accepted) {
        post(State::STATE_PLAY_ERROR, {}, m_mediaElement.mediaName);
        return false;
    }
    m_llFileOffset += length;
    if (m_llFileOffset < m_llFileSize)
        return true;
    post(State::STATE_OFF, {}, m_mediaElement.mediaName);
    return false;
}

void CVoiceTalkCommMgr::stopVoiceTalk()
{
    if (m_iCaptureHandle >= 0 && TALKCAP_StopCapture(m_iCaptureHandle) != 1)
        TALKCAP_GetLastError(m_iCaptureHandle);
    {
        const std::lock_guard lock(m_mutexSend);
        // A pause has already stopped the talks, so they are not stopped again.
        if (!m_bPause) {
            for (const auto& [key, comm] : m_mapTalkingComm)
                comm->stopVoiceTalk();
        }
        m_bPause = false;
        // The loop sees the empty map on its next pass and returns. It needs the lock for that, so
        // the wait below has to happen after the lock is released; waiting inside would deadlock.
        m_mapTalkingComm.clear();
    }
    // A loop that never ran leaves a broken promise, which ends the wait too.
    if (m_futureSend.valid())
        m_futureSend.wait();
    post(State::STATE_STOP);
}

void CVoiceTalkCommMgr::pauseVoiceTalk(bool pause)
{
    {
        const std::lock_guard lock(m_mutexSend);
        m_bPause = pause;
        // The talks stay in the map while paused, which keeps the loop alive and lets resume find
        // them.
        for (const auto& [key, comm] : m_mapTalkingComm) {
            if (pause) {
                comm->stopVoiceTalk();
            } else {
                int error = 0;
                comm->startVoiceTalk(m_iTalkLevel, m_iSampleRate, VETRIX_VOICE_AUDIO_PCM, error);
            }
        }
    }
    post(pause ? State::STATE_PAUSE : State::STATE_RESUME);
}

void CVoiceTalkCommMgr::releaseVoiceTalkComms()
{
    // Has to precede the deletes, because the loop uses these same objects until it has ended.
    stopVoiceTalk();
    for (const auto& [key, comm] : m_mapVoiceTalkComm)
        delete comm;
    m_mapVoiceTalkComm.clear();
}

void CVoiceTalkCommMgr::on_signalsElemetState(std::string strElementGuid, int iState)
{
    // The cast relies on the numbers of the signal matching the enum: 0 is STATE_ON, 6
    // STATE_ELEMENT_FAILED and 7 STATE_ELEMENT_CONNECTING. Renumbering either side breaks it.
    post(static_cast<State>(iState), strElementGuid);
}

// Several callers hold m_mutexSend, which is not recursive. Calling the observers directly from
// here would deadlock as soon as one of them called stopVoiceTalk, hence the posted task.
void CVoiceTalkCommMgr::post(State state, const std::string& elementGuid, const std::string& media)
{
    IVoiceTalkCommMgrObserver::Param param;
    param.strMedia = media;
    param.iState = state;
    param.strElementGuid = elementGuid;
    Bedrock::CMessageLoopForNotify::Instance()->PostTask(
        m_factory.NewRunnableMethod(&CVoiceTalkCommMgr::NotifyVoiceTalkState, param));
}

void CVoiceTalkCommMgr::NotifyVoiceTalkState(const IVoiceTalkCommMgrObserver::Param& param)
{
    m_observers.ForEach([&param](IVoiceTalkCommMgrObserver& observer) { observer.Update(param); });
}

} // namespace OvixPlayWindow
