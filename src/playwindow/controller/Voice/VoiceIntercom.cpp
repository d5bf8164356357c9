/*
 * Opens a talk by the route that the camera's linkKind selects and reports its start and end by
 * signals. The cloud, platform and direct-login routes share m_iVoiceHandle and m_userID, and
 * StopVoice works out from the stored state which of them is running. The loss of a platform or
 * direct-login device is noticed on another thread and posted to the GUI thread, where the handle
 * is compared with the current talk before anything is ended.
 */
#include "VoiceIntercom.h"

#include "OrbiskVoiceTalkMgr.h"

#include <Bedrock/Error.h>
#include <Bedrock/ErrorPairs.h>
#include <Bedrock/Logger.h>
#include <LumoOpenSDKComm/LumoOpenSDKPreview.h>
#include <QuarnNetSDK/QuarnNetSDK.h>
#include <UtilityKit/Handover.h>
#include <utility_kit/SDKError.h>

#include <QMetaType>
#include <QPointer>

#include <chrono>
#include <thread>

namespace OvixPlayWindow {
namespace {

constexpr int kNoHandle = -1;
constexpr int kRunningSession = 1;
/// A cloud stop waits this many pauses for the cloud to report the end.
constexpr int kCloudStopPauses = 200;
constexpr auto kCloudStopPause = std::chrono::milliseconds(5);
constexpr Bedrock::Error::ErrorCode kNoCloudPreview{Bedrock::Error::kClientModule, 3};

// The device's sound reaches the loudspeaker inside the SDK; nothing is done with it here.
void onVoiceData(int /*voiceHandle*/, char* /*data*/, uint32_t /*length*/, uint8_t /*flag*/, void* /*user*/) {}

} // namespace

CVoiceIntercom::CVoiceIntercom(QObject* parent) : QObject(parent)
{
    // Queued connections need the type registered by name to carry the signals' UserID argument.
    qRegisterMetaType<ovixzentor::UserID>("ovixzentor::UserID");
    QDEV_SetExceptionCallBack(&CVoiceIntercom::onDeviceException, this);
}

CVoiceIntercom::~CVoiceIntercom()
{
    // The callback is withdrawn before the stop, so that the SDK reports no exception to an
    // intercom that is being destroyed.
    QDEV_SetExceptionCallBack(nullptr, nullptr);
    StopVoice({}, false, nullptr);
}

void CVoiceIntercom::SetAnalogChannel(int channel, bool analog)
{
    m_iTalkChannel = channel;
    m_bAnalog = analog;
}

bool CVoiceIntercom::StartVoice(int userID, ovixzentor::ICamera* camera, std::string session, bool bVoiceToDevice,
                                QWidget* parent)
{
    if (!camera)
        return false;
    switch (camera->getCameraDeviceData().linkKind) {
    case CloudAccess:
        // The cloud start leaves its signal to this place; the other two routes emit their own.
        if (!StartLumoVoiceTalk(*camera, session))
            return false;
        emit SignalVoiceStarted(m_userID, bVoiceToDevice);
        return true;
    case PlatformAccess:
        return startPlatformTalk(*camera, bVoiceToDevice);
    default:
        return startDeviceTalk(userID, *camera, session, bVoiceToDevice, parent);
    }
}

bool CVoiceIntercom::StartLumoVoiceTalk(ovixzentor::ICamera& camera, const std::string& session)
{
    if (session.empty())
        return false;
    if (!m_pLumoPreview)
        m_pLumoPreview = std::make_unique<LumoOpenSDKComm::CLumoOpenSDKPreview>();
    m_userID = camera.getUserID(0);
    m_bStopReported = false;
    if (!m_pLumoPreview->StartVoiceTalk(session, camera.getCameraDeviceData().serialNumber, camera.getChannelNo()))
        return false;
    // kRunningSession only marks the talk as running and is no SDK handle. The session is stored
    // only after a successful start, because a non-empty m_strLumoSession is what sends StopVoice
    // down the cloud route.
    m_iVoiceHandle = kRunningSession;
    m_strLumoSession = session;
    return true;
}

bool CVoiceIntercom::startPlatformTalk(ovixzentor::ICamera& camera, bool bVoiceToDevice)
{
    LOG_INFO("Orbisk start Voice!");
    // platformTalk() makes the manager if there is none, so m_pOrbiskMgr can be used directly
    // below.
    platformTalk().initVoiceTalk();
    if (!m_pOrbiskMgr->startVoiceTalk(camera.getDeviceGUID())) {
        // A start can fail after its stream was opened, for example when the sound callback is
        // refused, so the stream is stopped here.
        m_pOrbiskMgr->stopVoiceTalk();
        return false;
    }
    m_iVoiceHandle = kRunningSession;
    m_strResourceKey = camera.getResourceRecord().strGUID;
    emit SignalVoiceStarted(m_userID, bVoiceToDevice);
    return true;
}

int CVoiceIntercom::voiceChannelOf(const ovixzentor::ICamera& camera, bool bVoiceToDevice) const
{
    // An analog channel set by SetAnalogChannel comes before everything else, then the device's
    // own voice channel, and only then a channel worked out from the camera.
    if (m_bAnalog)
        return m_iTalkChannel;
    if (bVoiceToDevice)
        return m_iVoiceChannel;
    const ovixzentor::CameraDeviceData device = camera.getCameraDeviceData();
    // The talk channels of IP cameras run parallel to their channel numbers. With
    // firstIpTalkChannel 500, firstIpChannel 33 and camera channel 35 the result is 500 - 33 + 35
    // = 502. A device that gives 0 as its first talk channel, or a camera on another kind of
    // channel, gets 0.
    if (device.firstIpTalkChannel != 0 && camera.getCameraChannelData().channelKind == ovixzentor::Channel::IpChannel)
        return device.firstIpTalkChannel - device.firstIpChannel + camera.getChannelNo();
    return 0;
}

bool CVoiceIntercom::startDeviceTalk(int userID, ovixzentor::ICamera& camera, const std::string& session,
                                     bool bVoiceToDevice, QWidget* parent)
{
    if (userID == ovixzentor::kInvalidUserID)
        return false;
    // m_iVoiceHandle has room for one talk, so a running one is stopped before it is overwritten.
    // Its stop signal goes out before the new start signal and carries the old user ID, because
    // m_userID changes only once the new talk is open.
    StopVoice(session, false, parent);
    const int voiceChannel = voiceChannelOf(camera, bVoiceToDevice);
    m_iVoiceHandle = QDEV_StartVoiceCom_V30(userID, static_cast<uint32_t>(voiceChannel), true, &onVoiceData, this);
    if (m_iVoiceHandle == kNoHandle) {
        int module = 0;
        int code = 0;
        // The error is fetched right after the failed call and passed on as Bedrock's last error,
        // where the caller can read it after the false result.
        utility_kit::getLastSDKError(module, code, true);
        LOG_ERROR("QDEV_StartVoiceCom_V30 failed, [%d]-[%d].", module, code);
        LOG_ERROR("QDEV_StartVoiceCom_V30 error:%d %d,userID:%d, noVoiceChannel:%d", module, code, userID,
                  voiceChannel);
        Bedrock::Error::SetLastError({module, code});
        return false;
    }
    m_userID = userID;
    if (m_bAnalog)
        emit SignalAnalogChannelVoiceStarted(m_userID);
    else
        emit SignalVoiceStarted(m_userID, bVoiceToDevice);
    return true;
}

void CVoiceIntercom::StopVoice(std::string /*session*/, bool bException, QWidget* parent)
{
    // Platform and cloud talks are looked for first because they too set m_iVoiceHandle, to
    // kRunningSession. Without this order that marker would reach QDEV_StopVoiceCom as if it were
    // an SDK handle.
    if (platformTalk().isVoiceTalking()) {
        // A platform talk whose stop failed still sends the microphone: it is not stopped, and nothing else is.
        if (!m_pOrbiskMgr->stopVoiceTalk())
            return;
        m_iVoiceHandle = kNoHandle;
        m_strResourceKey.clear();
        emit SignalVoiceStopped(m_userID, bException);
        return;
    }
    if (!m_strLumoSession.empty()) {
        StopLumoVoiceTalk(m_strLumoSession, parent);
        return;
    }
    // With nothing running the call ends without a signal, so startDeviceTalk can call it before
    // each start.
    if (m_iVoiceHandle == kNoHandle || m_userID == ovixzentor::kInvalidUserID)
        return;
    QDEV_StopVoiceCom(m_iVoiceHandle);
    // Cleared before the signal, so a slot that calls StopVoice again finds nothing to stop.
    m_iVoiceHandle = kNoHandle;
    emit SignalVoiceStopped(m_userID, bException);
}

void CVoiceIntercom::StopLumoVoiceTalk(const std::string& session, QWidget* /*parent*/)
{
    if (session.empty())
        return;
    if (!m_pLumoPreview) {
        Bedrock::Error::SetLastError(kNoCloudPreview);
        return;
    }
    // Reset before the request, so that a report arriving while the stop call is still running
    // counts.
    m_bStopReported = false;
    const bool accepted = m_pLumoPreview->StopVoiceTalk(session);
    // The session argument may be m_strLumoSession itself, as it is from StopVoice, so it must not
    // be read after this. With the member empty, a report during the wait only sets the flag in
    // OnDeviceException, and the stop signal comes from here.
    m_strLumoSession.clear();
    // 200 pauses of 5 ms limit the wait to about one second. A refused stop skips it, and in both
    // cases the talk counts as ended.
    for (int pause = 0; accepted && !m_bStopReported && pause < kCloudStopPauses; ++pause)
        std::this_thread::sleep_for(kCloudStopPause);
    m_iVoiceHandle = kNoHandle;
    emit SignalVoiceStopped(m_userID, false);
}

void CVoiceIntercom::OnDeviceException(int type, int status)
{
    // Set before the checks, so a report of any type or status ends the wait in StopLumoVoiceTalk.
    m_bStopReported = true;
    if (status != 0 || type != kVoiceTalkException || m_strLumoSession.empty())
        return;
    m_iVoiceHandle = kNoHandle;
    emit SignalVoiceStopped(m_userID, false);
}

COrbiskVoiceTalkMgr& CVoiceIntercom::platformTalk()
{
    if (!m_pOrbiskMgr) {
        m_pOrbiskMgr = std::make_unique<COrbiskVoiceTalkMgr>();
        // The manager goes with this intercom and calls nothing once it has begun to go. The call comes on the
        // stream's thread and crosses through the hand-over, whose lock the thread checker sees.
        m_pOrbiskMgr->setOnBroken([this](long streamHandle) {
            // The intercom may go between the post and its run, so the pointer is tested on the
            // GUI thread.
            utilkitlib::PostToGuiThread([self = QPointer<CVoiceIntercom>(this), streamHandle] {
                if (self)
                    self->onPlatformTalkBroken(streamHandle);
            });
        });
    }
    return *m_pOrbiskMgr;
}

void CVoiceIntercom::onPlatformTalkBroken(long streamHandle)
{
    // A false result means the report crossed with a stop or a newer start, and then no second
    // stop signal goes out.
    if (!m_pOrbiskMgr || !m_pOrbiskMgr->abandonVoiceTalk(streamHandle))
        return;
    m_iVoiceHandle = kNoHandle;
    m_strResourceKey.clear();
    emit SignalVoiceStopped(m_userID, true);
}

void CVoiceIntercom::onDeviceTalkBroken(int voiceHandle)
{
    // A late report for handle 3 is dropped once the talk runs on handle 4, and so is one that
    // arrives after a stop, when the member is kNoHandle.
    if (voiceHandle != m_iVoiceHandle || m_iVoiceHandle == kNoHandle)
        return;
    LOG_WARN("The device of the voice talk has gone; the talk ends.");
    QDEV_StopVoiceCom(m_iVoiceHandle);
    m_iVoiceHandle = kNoHandle;
    emit SignalVoiceStopped(m_userID, true);
}

// On the SDK's thread, which holds the receiver until this returns, so the intercom is alive here; the call crosses
// through the hand-over, whose lock the thread checker sees.
void CVoiceIntercom::onDeviceException(uint32_t type, int /*login*/, int handle, void* user)
{
    if (type != QDEV_EXCEPTION_VOICE || !user)
        return;
    utilkitlib::PostToGuiThread([intercom = QPointer<CVoiceIntercom>(static_cast<CVoiceIntercom*>(user)), handle] {
        if (intercom)
            intercom->onDeviceTalkBroken(handle);
    });
}

} // namespace OvixPlayWindow
