/*
 * Talks to one speaker or a group through the Vetrix library and signals the state of the
 * speakers. A binding call copies their GUIDs and channel ids into m_bound and must come first;
 * startVoiceTalk puts the ids into the parameter block and opens the talk, sendVoiceDataToDevice
 * feeds it and stopVoiceTalk closes it. While the talk handle is valid, a timer asks one device
 * for its channel states and matches the answer against m_bound.
 */
#include "VoiceTalkComm.h"

#include "VoiceTalkCommMgrObserver.h"

#include <Bedrock/Logger.h>
#include <FeatureMatrix/AudioStatus.h>
#include <JSONStruct/PassThrough/NorvoPassThrough.h>
#include <MessageBus/DataStatisticsComm.h>

#include <QTimer>

#include <cstring>

namespace OvixPlayWindow {
namespace {

using State = IVoiceTalkCommMgrObserver::State;

constexpr char kStatusRequest[] = "POST /Norvo/System/TwoWayAudio/channels/TwoWayAudioStatus?format=json\r\n";
constexpr char kEmptyBody[] = "{}";
constexpr int kStatusTimeoutMs = 30000;
constexpr char kConnected[] = "succ";
constexpr char kConnecting[] = "connecting";

std::chrono::milliseconds g_firstPoll{1000};
std::chrono::milliseconds g_pollPeriod{3000};

bool fitsSlot(const std::string& channelId)
{
    // Equal length is allowed: an id may fill its slot to the last byte, which leaves no
    // terminating zero.
    return channelId.size() <= kVetrixChannelIdLength;
}

void copyIntoSlot(char (&slot)[kVetrixChannelIdLength], const std::string& channelId)
{
    // The copy has no limit of its own, so the id must have passed fitsSlot. A shorter id relies
    // on the cleared block for the zeros behind it.
    std::memcpy(slot, channelId.data(), channelId.size());
}

} // namespace

CVoiceTalkComm::CVoiceTalkComm() = default;

CVoiceTalkComm::~CVoiceTalkComm()
{
    if (m_pStateTimer)
        m_pStateTimer->stop();
    // The timer is also a child of this object. Deleting it here removes it from the parent's
    // list, so QObject does not delete it again.
    delete m_pStateTimer;
}

void CVoiceTalkComm::setPollTimes(std::chrono::milliseconds afterStart, std::chrono::milliseconds between)
{
    // Both times are shared by all instances. They are read when a timer starts, so one that
    // already runs keeps its period.
    g_firstPoll = afterStart;
    g_pollPeriod = between;
}

void CVoiceTalkComm::setBroadcastElement(ovixzentor::IBroadcast* broadcast)
{
    m_pBroadcast = broadcast;
    m_vecBroadcast.clear();
    m_strElementGuid = broadcast->getElementGUID();
    // Polling works from these copies and only tests the broadcast pointers. startVoiceTalk calls
    // through them again, so the objects must live at least until then.
    m_bound = {{m_strElementGuid, broadcast->getDeviceGUID(), broadcast->getChannelID()}};
    // Without a channel id no status answer could be matched to the speaker, so it is not polled.
    if (!m_bound.front().channelId.empty())
        startPolling();
}

void CVoiceTalkComm::setBroadcastElements(std::vector<ovixzentor::IBroadcast*> broadcasts)
{
    m_pBroadcast = nullptr;
    m_vecBroadcast = std::move(broadcasts);
    m_bound.clear();
    for (const ovixzentor::IBroadcast* broadcast : m_vecBroadcast)
        m_bound.push_back({broadcast->getElementGUID(), broadcast->getDeviceGUID(), broadcast->getChannelID()});
    // A group needs two speakers. With fewer, startVoiceTalk finds no speaker to open the talk
    // with and returns false.
    if (m_vecBroadcast.size() >= 2) {
        m_strElementGuid = m_bound.front().elementGuid;
        startPolling();
    }
}

void CVoiceTalkComm::startPolling()
{
    if (!m_pStateTimer) {
        m_pStateTimer = new QTimer(this);
        connect(m_pStateTimer, &QTimer::timeout, this, &CVoiceTalkComm::on_timer_get_state);
    }
    // Starting a running QTimer restarts it, so binding again does not add a second poll.
    m_pStateTimer->start(g_pollPeriod);
}

bool CVoiceTalkComm::startVoiceTalk(int talkLevel, int sampleRate, tagVetrix_VOICE_AUDIO_TYPE_ENUM audioType,
                                    int& error)
{
    if (m_strElementGuid.empty())
        return false;
    ovixzentor::IBroadcast* speaker = m_pBroadcast;
    // A group talk is opened with the login of its first speaker; the others are reached by their
    // channel ids in the block.
    if (!speaker && m_vecBroadcast.size() >= 2)
        speaker = m_vecBroadcast.front();
    if (!speaker)
        return false;
    const ovixzentor::UserID userId = speaker->getVoiceTalkUserID(talkLevel, sampleRate, audioType);
    if (userId == ovixzentor::kInvalidUserID)
        return false;

    tagVetrix_DCM_VOICE_TALK_PARAM param;
    std::memset(&param, 0, sizeof(param));
    param.one = 1;
    param.audioType = audioType;
    param.enabled = 1;
    param.level = talkLevel;
    param.sampleRate = sampleRate;

    // The block has room for a fixed number of ids of a fixed length. A speaker beyond them is not addressed, is
    // reported as failed once the talk is open, and is not polled.
    std::vector<std::string> unaddressed;
    if (m_pBroadcast) {
        param.channel = m_pBroadcast->getChannelNo();
        const std::string& channelId = m_bound.front().channelId;
        if (!fitsSlot(channelId)) {
            LOG_ERROR("[log2.0]CVoiceTalkComm::startVoiceTalk channel id too long[%zu]", channelId.size());
            return false;
        }
        copyIntoSlot(param.channelIds[0], channelId);
    } else {
        std::vector<BoundSpeaker> addressed;
        for (const BoundSpeaker& bound : m_bound) {
            // The slot index is the number of ids taken so far, so a skipped id leaves no gap. Of
            // the ids A, B and C with B too long, A goes to slot 0, C to slot 1, and the speaker
            // of B to the unaddressed list.
            if (addressed.size() < kVetrixChannelIdSlots && fitsSlot(bound.channelId)) {
                copyIntoSlot(param.channelIds[addressed.size()], bound.channelId);
                addressed.push_back(bound);
            } else {
                unaddressed.push_back(bound.elementGuid);
            }
        }
        if (addressed.empty())
            return false;
        // The shorter list stays until the next binding call, so a status answer for a left-out
        // speaker finds no GUID and cannot replace its reported failure.
        m_bound = std::move(addressed);
    }

    const int handle = Vetrix_DCM_StartVoiceTalk(userId, &param);
    if (handle < 0) {
        // The error is filled in only when the library refuses the start; the other false results
        // leave it as the caller passed it.
        error = Vetrix_DCM_GetLastError();
        m_iTalkHandle = -1;
        LOG_ERROR("[log2.0]CVoiceTalkComm::startVoiceTalk failed Errcode=[%d]", error);
        return false;
    }
    m_iTalkHandle = handle;
    // The first state is asked for after one second by default, ahead of the three-second period
    // of the repeating timer.
    QTimer::singleShot(g_firstPoll, this, &CVoiceTalkComm::on_timer_get_state);
    // Emitted after the handle is stored, so a slot that stops the talk in reply closes the one
    // just opened.
    for (const std::string& elementGuid : unaddressed)
        emit signalsElemetState(elementGuid, State::STATE_ELEMENT_FAILED);
    return true;
}

bool CVoiceTalkComm::sendVoiceDataToDevice(std::vector<tagVetrix_DCM_VOICE_SEND_DATA>& data)
{
    if (m_iTalkHandle < 0)
        return false;
    for (const tagVetrix_DCM_VOICE_SEND_DATA& record : data) {
        tagVetrix_DCM_VOICE_SEND_DATA frame;
        std::memset(&frame, 0, sizeof(frame));
        // Only the pointer and the length are taken from the record. The sound is not copied here,
        // so the caller's buffers must stay valid during the call.
        frame.data = record.data;
        frame.length = record.length;
        frame.audioType = VETRIX_VOICE_AUDIO_PCM;
        // The first failure ends the loop: if the third of five records fails, two have been sent
        // and the last two are not tried. The talk stays open.
        if (Vetrix_DCM_SendVoiceData(m_iTalkHandle, &frame) < 1) {
            LOG_ERROR("[log2.0]CVoiceTalkComm::execSendData failed Errcode=[%d]", Vetrix_DCM_GetLastError());
            return false;
        }
    }
    return true;
}

void CVoiceTalkComm::stopVoiceTalk()
{
    if (Vetrix_DCM_StopVoice(m_iTalkHandle) == 0) {
        LOG_ERROR("[log2.0]CVoiceTalkComm::stopVoiceTalk:Vetrix_DCM_StopVoice failed[Handle:%d][Error:%d]",
                  m_iTalkHandle, Vetrix_DCM_GetLastError());
    }
    // The handle is dropped even when the library's stop failed, so sending and polling treat the
    // talk as ended.
    m_iTalkHandle = -1;
    if (m_pStateTimer)
        m_pStateTimer->stop();
}

std::string CVoiceTalkComm::polledDevice() const
{
    // An empty result means that there is nothing to poll. For a group, the device of the first
    // speaker in m_bound is asked on behalf of all.
    if (m_pBroadcast)
        return m_bound.empty() || m_bound.front().channelId.empty() ? std::string() : m_bound.front().deviceGuid;
    return m_vecBroadcast.size() >= 2 && !m_bound.empty() ? m_bound.front().deviceGuid : std::string();
}

std::string CVoiceTalkComm::getElementGuidByChannelID(const std::string& channelId) const
{
    if (m_pBroadcast && !m_bound.empty() && !m_bound.front().channelId.empty())
        return m_bound.front().channelId == channelId ? m_bound.front().elementGuid : std::string();
    if (m_pBroadcast)
        return {};
    // If two speakers of a group share a channel id, the one bound first gets the state.
    for (const BoundSpeaker& bound : m_bound) {
        if (bound.channelId == channelId)
            return bound.elementGuid;
    }
    return {};
}

void CVoiceTalkComm::on_timer_get_state()
{
    // This also covers the single shot of a talk that was stopped early: after a stop at 400 ms,
    // the shot at 1000 ms finds no handle and asks nothing.
    if (m_iTalkHandle < 0) {
        if (m_pStateTimer)
            m_pStateTimer->stop();
        return;
    }
    const std::string deviceGuid = polledDevice();
    if (deviceGuid.empty())
        return;

    protocol::NorvoPassThroughReq request;
    request.requestUrl = kStatusRequest;
    request.inBuffer = kEmptyBody;
    request.recvTimeOut = kStatusTimeoutMs;
    protocol::NorvoPassThroughRspData response;
    // A failed request emits nothing, so listeners keep the last state until a later poll
    // succeeds.
    if (!msgbus::CDataStatisticsComm::norvoRequest(deviceGuid, response, request)) {
        LOG_ERROR("[log2.0]CVoiceTalkComm::startVoiceTalk on_timer_get_state failed strRequestUrl=[%s] struRsp[%s]",
                  request.requestUrl.c_str(), response.norvoPassThroughRsp.statusBuffer.c_str());
        return;
    }
    FeatureMatrix::AudioStatusRes status{std::string()};
    status.Parse(response.norvoPassThroughRsp.outBuffer);
    for (const FeatureMatrix::AudioStatusRes::Channel& channel : status.channels) {
        const std::string elementGuid = getElementGuidByChannelID(channel.id);
        // The answer may list channels that are not bound here; they have no GUID and are passed
        // over.
        if (elementGuid.empty())
            continue;
        // Any text other than the two known ones, an empty one included, counts as failed.
        const State state = channel.status == kConnected    ? State::STATE_ON
                            : channel.status == kConnecting ? State::STATE_ELEMENT_CONNECTING
                                                            : State::STATE_ELEMENT_FAILED;
        emit signalsElemetState(elementGuid, state);
    }
}

} // namespace OvixPlayWindow
