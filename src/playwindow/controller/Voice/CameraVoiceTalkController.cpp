/*
 * Runs the application's single voice talk and ties it to the camera it was started for. A start
 * request either ends the running talk, hands it over to another channel of the same device, or
 * goes to the intercom. The intercom reports back by login, and the slots turn that into state
 * signals that carry the active camera's GUID. For this the GUID has to be set before the intercom
 * starts and kept until it has stopped. An analogue channel has to be chosen before the start that
 * is to use it.
 */
#include "CameraVoiceTalkController.h"

#include <ScreenModelKit/ErrorInfoMgr.h>

using ScreenModelKit::OperationLog;
using ScreenModelKit::OperationSubject;

CCameraVoiceTalkController::CCameraVoiceTalkController(QObject* parent)
    : QObject(parent), m_pVoiceIntercom(new OvixPlayWindow::CVoiceIntercom(this))
{
    using Intercom = OvixPlayWindow::CVoiceIntercom;
    connect(m_pVoiceIntercom, &Intercom::SignalVoiceStarted, this, &CCameraVoiceTalkController::OnVoiceStarted);
    connect(m_pVoiceIntercom, &Intercom::SignalVoiceStopped, this, &CCameraVoiceTalkController::OnVoiceStopped);
    connect(m_pVoiceIntercom, &Intercom::SignalAnalogChannelVoiceStarted, this,
            &CCameraVoiceTalkController::OnAnalogChannelVoiceStarted);
    connect(m_pVoiceIntercom, &Intercom::SignalAnalogChannelVoiceStopped, this,
            &CCameraVoiceTalkController::OnAnalogChannelVoiceStopped);
}

// The talk ends here rather than with the intercom, so that the windows still hear that it ended.
CCameraVoiceTalkController::~CCameraVoiceTalkController()
{
    // The intercom is a child object and still exists here, since children are deleted by the
    // QObject base afterwards.
    m_pVoiceIntercom->StopVoice({}, false, nullptr);
}

bool CCameraVoiceTalkController::IsVoiceTalking() const
{
    return m_pVoiceIntercom->voiceHandle() != -1;
}

// The direction has to match too: a camera in a talk to its device is not talking when asked with
// false. The handle is checked because the active GUID outlives a talk that has ended.
bool CCameraVoiceTalkController::IsCameraVoiceTalking(ovixzentor::ICamera* camera, bool bVoiceToDevice) const
{
    if (!camera || !IsVoiceTalking())
        return false;
    const std::string guid = camera->getGUID();
    return !guid.empty() && guid == m_strActiveCameraGuid && bVoiceToDevice == m_bVoiceToDevice;
}

// A talk can be carried over only within the same login, the same session and the same resource
// record. An empty session makes no demand: two channels that share login and record pass without
// one.
bool CCameraVoiceTalkController::mustEndRunningTalk(const ovixzentor::ICamera& camera, const std::string& session) const
{
    return m_pVoiceIntercom->userID() != camera.getUserID(0)
           || (!session.empty() && session != m_pVoiceIntercom->GetLumoSession())
           || m_pVoiceIntercom->GetTalkResourceKey() != camera.getResourceRecord().strGUID;
}

bool CCameraVoiceTalkController::StartVoiceTalk(ovixzentor::ICamera* camera, QWidget* parent, std::string session,
                                                bool bVoiceToDevice)
{
    if (!camera)
        return false;
    const int userID = camera->getUserID(0);
    const std::string guid = camera->getGUID();
    bool handOver = false;

    if (IsVoiceTalking()) {
        if (mustEndRunningTalk(*camera, session)) {
            // The entry of the end is the ended camera's, with the data that it had when its talk started.
            const OperationSubject ended = m_activeSubject;
            // The active GUID is still the old camera's during this call, so a stop reported
            // meanwhile goes to the right windows.
            m_pVoiceIntercom->StopVoice(session, false, parent);
            writeLog(OperationLog::StopVoiceTalk, ended);
        } else if (!m_strActiveCameraGuid.empty() && m_strActiveCameraGuid != guid) {
            // Another channel of the same login: a talk to the device itself serves this channel as well.
            if (m_bVoiceToDevice) {
                // The intercom keeps running in a handover and sends no signals, so the old camera
                // is reported as off here and the new one as on further down.
                emit SignalCameraVoiceTalkStateChanged(m_strActiveCameraGuid, false);
                handOver = true;
            } else {
                emit SignalIPCameraVoiceTalkStateChanged(m_strActiveCameraGuid, false);
            }
            writeLog(OperationLog::StopVoiceTalk, m_activeSubject);
        }
    }

    // Set before StartVoice, because OnVoiceStarted reads it if the intercom reports the start
    // during the call.
    m_strActiveCameraGuid = guid;
    if (handOver) {
        if (bVoiceToDevice)
            emit SignalCameraVoiceTalkStateChanged(guid, true);
        else
            emit SignalIPCameraVoiceTalkStateChanged(guid, true);
    } else {
        // The stored channel is passed on only here, so a handover keeps the one with which the
        // talk began.
        m_pVoiceIntercom->SetAnalogChannel(m_iTalkChannel, m_bAnalog);
        if (!m_pVoiceIntercom->StartVoice(userID, camera, session, bVoiceToDevice, parent)) {
            // Without the GUID no camera matches in IsCameraVoiceTalking. The early return also
            // keeps a failed start out of the operation log.
            m_strActiveCameraGuid.clear();
            emit SignalVoiceTalkFailed(ScreenModelKit::CErrorInfoMgr::Instance()->GetErrorInfo(), QString(),
                                       tr("FailedToEnableVoiceTalk"));
            return false;
        }
        // Kept for the next request, which may hand over only a talk that goes to the device.
        m_bVoiceToDevice = bVoiceToDevice;
    }
    // A handover comes through here as well, so the log shows a stop for the old camera and a
    // start for the new one although the sound never paused.
    m_activeSubject = OperationSubject::ofCamera(*camera);
    writeLog(OperationLog::StartVoiceTalk, m_activeSubject);
    return true;
}

void CCameraVoiceTalkController::StopVoiceTalk(ovixzentor::ICamera* camera, std::string session, QWidget* parent)
{
    if (!camera || camera->getGUID().empty())
        return;
    // Asked for both directions, since the caller does not say which one runs. A talk that belongs
    // to another camera is left alone.
    if (!IsCameraVoiceTalking(camera, true) && !IsCameraVoiceTalking(camera, false))
        return;
    m_pVoiceIntercom->StopVoice(session, false, parent);
    // A platform talk whose stop was refused goes on, and so is not logged as stopped.
    if (!IsVoiceTalking())
        writeLog(OperationLog::StopVoiceTalk, OperationSubject::ofCamera(*camera));
}

// Ends the running talk whichever camera it belongs to, while StopVoiceTalk needs the matching
// one.
void CCameraVoiceTalkController::StopCurrentVoiceTalk(QWidget* parent)
{
    if (IsVoiceTalking())
        m_pVoiceIntercom->StopVoice({}, false, parent);
}

// Only stored: a talk that already runs does not change its channel.
void CCameraVoiceTalkController::SetAnalogChannel(int channel, bool analog)
{
    m_iTalkChannel = channel;
    m_bAnalog = analog;
}

void CCameraVoiceTalkController::SetVoiceChannel(int channel)
{
    m_pVoiceIntercom->SetVoiceChannel(channel);
}

void CCameraVoiceTalkController::OnDeviceException(int type, int status)
{
    m_pVoiceIntercom->OnDeviceException(type, status);
}

void CCameraVoiceTalkController::OnVoiceStarted(ovixzentor::UserID userID, bool bVoiceToDevice)
{
    // A report for a login that the intercom no longer uses is dropped. If it moved from login 3
    // to 5, a late report for 3 would otherwise be sent out under the new camera's GUID.
    if (userID != m_pVoiceIntercom->userID())
        return;
    if (bVoiceToDevice)
        emit SignalCameraVoiceTalkStateChanged(m_strActiveCameraGuid, true);
    else
        emit SignalIPCameraVoiceTalkStateChanged(m_strActiveCameraGuid, true);
}

void CCameraVoiceTalkController::OnVoiceStopped(ovixzentor::UserID userID, bool /*bException*/)
{
    if (userID != m_pVoiceIntercom->userID())
        return;
    // The report does not say which kind of talk ended, so the listeners of all three states are
    // told that it is off.
    emit SignalCameraVoiceTalkStateChanged(m_strActiveCameraGuid, false);
    emit SignalIPCameraVoiceTalkStateChanged(m_strActiveCameraGuid, false);
    emit SignalAnalogChannelVoiceTalkStateChanged(m_strActiveCameraGuid, false);
}

void CCameraVoiceTalkController::OnAnalogChannelVoiceStarted(ovixzentor::UserID userID)
{
    if (userID == m_pVoiceIntercom->userID())
        emit SignalAnalogChannelVoiceTalkStateChanged(m_strActiveCameraGuid, true);
}

// Only the analogue state changes here; the other two signals are left to OnVoiceStopped.
void CCameraVoiceTalkController::OnAnalogChannelVoiceStopped(ovixzentor::UserID userID)
{
    if (userID == m_pVoiceIntercom->userID())
        emit SignalAnalogChannelVoiceTalkStateChanged(m_strActiveCameraGuid, false);
}

void CCameraVoiceTalkController::writeLog(OperationLog code, const OperationSubject& subject) const
{
    ScreenModelKit::CLocalLogManager::Instance()->writeOperationLog(code, subject);
}

void InitCameraVoiceTalkController()
{
    CCameraVoiceTalkController::CreateInstance();
}

// Destroying the instance also ends a talk that still runs, through the destructor.
void ReleaseCameraVoiceTalkController()
{
    CCameraVoiceTalkController::DestroyInstance();
}
