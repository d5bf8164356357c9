// What the windows, the playback menu and the time slider ask of a camera's playback.
#include "CameraPlaybackController.h"

#include "FrameStep.h"
#include "PlaybackAbilityManager.h"

#include <OvixGUIToolkit/core/Windows.h>
#include <playwindow/controller/LiveView/StreamKeyCheck.h>

#include <Bedrock/ErrorPairs.h>
#include <Bedrock/Logger.h>
#include <LiveCore/CaptureFormat.h>
#include <LiveCore/FileNames.h>
#include <ScreenModelKit/ErrorInfoMgr.h>
#include <ScreenModelKit/SystemStatusMonitor.h>
#include <UtilityKit/UserDataPath.h>
#include <ovixzentor/ICamera.h>
#include <ovixzentor/IGroupManager.h>
#include <playwindow/logical/PlayWindowContext.h>

#include <algorithm>

namespace OvixPlayWindow {

using namespace ScreenModelKit;

namespace {

constexpr char kClipExtension[] = ".mkv";

// A start at this time or later plays from the end of the records.
constexpr std::time_t kPastEveryRecord = 4294967295;
/// How much of the records a start goes back from a time past their end: their last minute, a whole record of most
/// recorders, and a part of the long span that an audio input's playback binds.
constexpr std::time_t kLastRecordsPlayed = 60;
/// The camera's stream modes run from 0 to this.
constexpr int kLastStreamMode = 3;

} // namespace

// The gate of the plain forward and reverse starts. The tests run from left to right, so
// permission is asked only once a player and an element are bound. A player that is still starting
// refuses a second start.
bool CBaseCameraPlaybackController::mayStart() const
{
    return m_pPlayback && m_pElement && CheckPlaybackPermission(m_cameraParam.strGUID, window(), true)
           && !m_pPlayback->IsAbortToPlayback();
}

// Must run before the new direction is started, while the player still holds the sound state and
// volume of the direction being left. It uses the player without a null check, so callers pass
// mayStart() first.
void CBaseCameraPlaybackController::rememberSound()
{
    m_bSoundRestore = true;
    m_bSoundWasOpen = m_pPlayback->IsOpenSound();
    m_uSavedVolume = m_pPlayback->GetVolume();
}

// Fills the fields that the four kinds of start share; each caller then adds its own, such as the
// stream mode or the conversion values, before handing the parameter to the player.
ReplayCore::PlaybackParam CBaseCameraPlaybackController::startParam(std::time_t time, bool sync) const
{
    ReplayCore::PlaybackParam param;
    param.startTime = time;
    param.syncFlag = sync;
    // The menu's entry offers to lift the masks while they are kept.
    const IPlaybackMenu* menu = GetPlaybackMenu();
    // Without a menu the expression is false, so no lifting of masks is requested.
    // StartPrivacyPlayback overwrites this value with the one its caller chose.
    param.privacy = menu && !menu->GetPrivacyActionState();
    return param;
}

int CBaseCameraPlaybackController::playerStreamMode() const
{
    // The camera's modes 0 to 3 are the player's -1 to 2; any other mode is the player's own choice.
    const int mode = m_streamParam.streamMode;
    // Mode 3 becomes 2 and mode 1 becomes 0, while mode 0, mode 4 and a negative mode all become
    // -1.
    return mode >= 0 && mode <= kLastStreamMode ? mode - 1 : -1;
}

// The common end of the plain, converted and privacy starts. The asked time, the controls and the
// signal change only after the player has accepted, so a refused start leaves them as they were.
bool CBaseCameraPlaybackController::startForward(const ReplayCore::PlaybackParam& param, bool flag)
{
    if (!m_pPlayback->StartSequencePlayback(param, flag))
        return fail(tr("PlaybackFailed"));
    // The start time may still be kNoTime here, when the caller named none and goOnFrom() found
    // none; askFor() then forgets the earlier time.
    askFor(param.startTime);
    m_actionStates.UpdatePlayingUIState();
    emit SignalPlayStateChanged();
    return true;
}

// Prepares the player in full before the start: sound to restore, panoramic settings, cloud
// session and smart play options are all handed over first, and only then is the parameter built
// and passed to startForward(). A time of kNoTime asks to go on from where the last request left
// off.
bool CBaseCameraPlaybackController::StartSequencePlayback(std::time_t time, bool flag)
{
    if (!m_pElement || !GetMappedBool(PlayEnabled) || !mayStart())
        return false;
    // A forward playback that already runs is not started again, except a converted one, which a
    // plain start may replace.
    if (m_pPlayback->IsSequencePlaybacking() && !m_pPlayback->IsConvertPlaybacking())
        return false;
    // Only a change from reverse to forward carries the sound over. A start from a stop, or in
    // place of a converted playback, clears the remembered values so that nothing old is restored.
    if (m_pPlayback->IsReversePlaybacking())
        rememberSound();
    else {
        m_bSoundRestore = m_bSoundWasOpen = false;
        m_uSavedVolume = 0;
    }
    // Whether the camera links to a panoramic device was asked of the device on a worker when it was bound.
    const bool panoramicDevice = m_deviceParam.deviceType == ovixzentor::Device::PanoramicDevice;
    m_pPlayback->setDeviceIsCondora(panoramicDevice);
    // Only raised here: for other devices the value that was set before stays and goes into the
    // parameter below.
    if (panoramicDevice)
        m_iPanoramicSupport = 1;
    // Gives the player the camera's own view record ahead of the start, and brings the menu entry
    // into line with it.
    takeUpCondoraView();
    // The device of a camera reached through the cloud hands out its records only in the session of their search.
    m_bLumoPlayback = m_deviceParam.cloudAccess == ovixzentor::Device::ThroughCloud;
    m_pPlayback->SetLumoSession(m_bLumoPlayback ? m_strLumoSession : std::string());
    m_pPlayback->SetSelectInfoToDraw(m_bSmartPlay, m_iSmartPlaySpeed);
    // goOnFrom() may answer kNoTime as well, and the player is then started without a chosen time.
    if (time == ReplayCore::CBasePlayback::kNoTime)
        time = goOnFrom();
    ReplayCore::PlaybackParam param = startParam(time, m_bSyncMode);
    param.streamMode = playerStreamMode();
    param.panoramicSupport = m_iPanoramicSupport;
    param.channelBlock = m_channelParam.playbackBlock;
    return startForward(param, flag);
}

// The number of cameras that play in reverse is limited by the ability manager. The limit is asked
// before the start and the player is entered only after it succeeded, so a refused start takes up
// no place.
bool CBaseCameraPlaybackController::StartReversePlayback(std::time_t time, bool flag)
{
    if (!mayStart() || m_pPlayback->IsReversePlaybacking())
        return false;
    CPlaybackAbilityManager* manager = CPlaybackAbilityManager::Instance();
    // A player that the manager already counts may start again even when no further place is left.
    if (manager->HasReversePlayback() && !manager->IsReversePlayback(m_pPlayback.get())) {
        CInformationMgr::Instance()->ShowInformationAtScreenRightBottom(
            tr("NoMoreCameraCanBeAllowedForReversePlayback"), window(), subject());
        return false;
    }
    if (m_pPlayback->IsSequencePlaybacking())
        rememberSound();
    // Reverse playback is started without synchronisation, whatever m_bSyncMode says, unlike the
    // forward starts.
    ReplayCore::PlaybackParam param = startParam(time, false);
    param.secondFlag = flag;
    param.streamMode = playerStreamMode();
    if (!m_pPlayback->StartReversePlayback(param))
        return fail(tr("PlaybackFailed"));
    askFor(time);
    m_actionStates.UpdatePlayingUIState();
    // The entry is taken back in StopPlayback(), which must therefore still find the playback
    // running in reverse.
    manager->AddReversePlayback(m_pPlayback.get());
    emit SignalPlayStateChanged();
    return true;
}

// Starts forward with a resolution, bit rate and frame rate of the caller's choice. It skips the
// test for a running forward playback, so it can take over from one, and StartSequencePlayback()
// in turn accepts a converted playback as something to replace.
bool CBaseCameraPlaybackController::StartConvertPlayback(int resolution, int bitRate, int frameRate, std::time_t time)
{
    if (!m_pPlayback || !m_pElement || !CheckPlaybackPermission(m_cameraParam.strGUID, window(), true))
        return false;
    ReplayCore::PlaybackParam param = startParam(time, m_bSyncMode);
    param.secondFlag = true;
    param.resolution = resolution;
    param.bitRate = bitRate;
    param.frameRate = frameRate;
    return startForward(param, true);
}

// Needs two permissions, the one for playback and the one for privacy playback, and starts only
// when both are given.
bool CBaseCameraPlaybackController::StartPrivacyPlayback(bool privacy, std::time_t time)
{
    if (!m_pPlayback || !m_pElement || !CheckPlaybackPermission(m_cameraParam.strGUID, window(), true)
        || !CheckPrivacyPlaybackPermission(m_cameraParam.strGUID, window(), true))
        return false;
    ReplayCore::PlaybackParam param = startParam(time, m_bSyncMode);
    // Replaces the value that startParam() derived from the menu, since the caller decides here
    // whether the masks are lifted.
    param.privacy = privacy;
    return startForward(param, true);
}

// Serves both directions: true pauses and false resumes. It is refused during frame stepping,
// which Normal() ends, so the controls show either the paused or the playing state and not a mix
// with stepping.
bool CBaseCameraPlaybackController::Pause(bool pause)
{
    if (!m_pPlayback || !m_pPlayback->IsPlaybacking() || m_pPlayback->IsFrame()) {
        LOG_WARN("CBaseCameraPlaybackController::Pause");
        return false;
    }
    if (!m_pPlayback->Pause(pause))
        return fail(tr("PlaybackFailed"));
    if (pause)
        m_actionStates.UpdatePauseUIState();
    else
        m_actionStates.UpdatePlayingUIState();
    emit SignalPlayStateChanged();
    return true;
}

// Shows the next single picture. A paused playback is refused and has to be resumed first. True
// means that the step was done or has been noted for later, so a caller can't take it as proof
// that the picture has moved.
bool CBaseCameraPlaybackController::Frame()
{
    if (!m_pPlayback || !m_pPlayback->IsPlaybacking() || m_pPlayback->IsPause())
        return false;
    // While the player fetches the record that it starts in, the step waits for the start rather than holding the
    // GUI thread until then.
    if (m_pPlayback->IsAbortToPlayback()) {
        // Neither the controls nor the signal change yet, as nothing has been stepped.
        // StopPlayback() clears the flag, so a step noted for one playback does not reach the
        // next.
        m_bFramePending = true;
        return true;
    }
    if (!StepFrame(*m_pPlayback))
        return fail(tr("PlaybackFailed"));
    m_actionStates.UpdateFrameUIState();
    emit SignalPlayStateChanged();
    return true;
}

// Returns from frame stepping or another speed to plain playing. Only a bound player is required
// here; whether there is anything to return from is left to the player.
bool CBaseCameraPlaybackController::Normal()
{
    if (!m_pPlayback)
        return false;
    if (!m_pPlayback->Normal())
        return fail(tr("PlaybackFailed"));
    m_actionStates.UpdatePlayingUIState();
    emit SignalPlayStateChanged();
    return true;
}

// The shared condition of Fast(), Slow() and SetSpeedTo(): a speed has a meaning only while
// pictures run on by themselves, so pausing and frame stepping both rule it out.
bool CBaseCameraPlaybackController::CanChangeSpeed() const
{
    return m_pPlayback && m_pPlayback->IsPlaybacking() && !m_pPlayback->IsPause() && !m_pPlayback->IsFrame();
}

bool CBaseCameraPlaybackController::Fast()
{
    if (!CanChangeSpeed())
        return false;
    if (!m_pPlayback->Fast())
        return fail(tr("PlaybackFailed"));
    emit SignalPlayStateChanged();
    return true;
}

bool CBaseCameraPlaybackController::Slow()
{
    if (!CanChangeSpeed())
        return false;
    if (!m_pPlayback->Slow())
        return fail(tr("PlaybackFailed"));
    emit SignalPlayStateChanged();
    return true;
}

bool CBaseCameraPlaybackController::SetSpeedTo(int speed)
{
    if (!CanChangeSpeed())
        return false;
    // Noted before the player is asked, so the wish is kept even if the player refuses it now.
    // StopPlayback() resets it to kNoSpeed.
    m_iSavedSpeed = speed;
    return m_pPlayback->SetSpeedTo(speed, true);
}

// Seeks in a running playback and starts one that has stopped. A refused seek is only reported
// through the return value, without the notice that most other operations give.
bool CBaseCameraPlaybackController::SetPlaybackTime(std::time_t time)
{
    if (time == ReplayCore::CBasePlayback::kNoTime || !m_pPlayback || !m_pPlayback->IsEnable())
        return false;
    // Once the records have ended, or the playback was stopped, the player plays no more: a time chosen then starts
    // it again there, with the controls of a playback that runs.
    if (!m_pPlayback->IsPlaybacking())
        return StartSequencePlayback(time, true);
    // While a start is still under way a seek is refused rather than queued, so the asked time
    // stays that of the start.
    if (!CheckPlaybackPermission(m_cameraParam.strGUID, window(), true) || m_pPlayback->IsAbortToPlayback())
        return false;
    const bool sought = m_pPlayback->SetPlaybackTime(time, false, false);
    // The picture of the new time restarts it.
    m_osdTimer.stop();
    // Only an accepted seek becomes the asked time, since GetOSDTime() and goOnFrom() take it as
    // the place to go on from.
    if (sought) {
        askFor(time);
        emit SignalPlayStateChanged();
    }
    return sought;
}

// Jumps to a record by its identifier. No time is known for it here, so the asked time keeps its
// earlier value.
bool CBaseCameraPlaybackController::SetPlaybackByFile(uint64_t fileId)
{
    if (!m_pPlayback || !CheckPlaybackPermission(m_cameraParam.strGUID, window(), true)
        || m_pPlayback->IsAbortToPlayback())
        return false;
    if (!m_pPlayback->SetPlaybackByFile(fileId, false))
        return fail(tr("PlaybackFailed"));
    m_osdTimer.stop();
    emit SignalPlayStateChanged();
    return true;
}

// Steps to the picture of a given time by way of the recorder, which is not offered for cameras
// reached through the cloud. Where Frame() notes the step for later, this method waits for a start
// in progress.
bool CBaseCameraPlaybackController::SDKFrame(std::time_t time)
{
    if (!m_pPlayback || m_deviceParam.cloudAccess == ovixzentor::Device::ThroughCloud)
        return false;
    if (!WaitWhileStarting(*m_pPlayback))
        return false;
    // Asked after the wait, because the start may have failed or been stopped in the meantime.
    if (!m_pPlayback->IsPlaybacking() || m_pPlayback->IsPause())
        return false;
    if (!m_pPlayback->SDKFrame(time))
        return fail(tr("PlaybackFailed"));
    m_actionStates.UpdateFrameUIState();
    emit SignalPlayStateChanged();
    return true;
}

// Nothing to cancel counts as success, so callers may call it without asking for the state first.
// The time argument is ignored.
bool CBaseCameraPlaybackController::CancelSDKFrame(std::time_t /*time*/)
{
    if (!m_pPlayback || !m_pPlayback->IsSDKFrame())
        return true;
    // From the picture that the recorder stands on, whatever the caller last knew.
    if (!m_pPlayback->CancelSDKFrame(m_pPlayback->GetOSDTime()))
        return fail(tr("PlaybackFailed"));
    m_actionStates.UpdatePlayingUIState();
    emit SignalPlayStateChanged();
    return true;
}

void CBaseCameraPlaybackController::StopPlayback()
{
    // These resets come before the early return on purpose of order: a restore, a saved speed or a
    // pending step must be forgotten even when no playback is running at this moment.
    m_bRestorePending = false;
    m_savedState = PlaybackState();
    m_iSavedSpeed = kNoSpeed;
    m_tmAskedTime = ReplayCore::CBasePlayback::kNoTime;
    m_bFramePending = false;
    // A player that is still starting is stopped too, although it does not count as playing yet.
    if (!m_pPlayback || (!m_pPlayback->IsPlaybacking() && !m_pPlayback->IsAbortToPlayback()))
        return;
    m_pPlayback->Pause(false);
    // The direction is read while the playback still runs, and the place taken in
    // StartReversePlayback() becomes free for another camera.
    if (m_pPlayback->IsReversePlaybacking())
        CPlaybackAbilityManager::Instance()->RemoveReversePlayback(m_pPlayback.get());
    m_pPlayback->StopPlayback(false, Bedrock::Error::kClientModule, 0, false);
    m_actionStates.UpdateStoppedUIState();
    emit SignalPlayStateChanged();
    emit signalCloseFisheye();
    SetTemperatureShown(false);
    m_pThermometricData->ResetThermometricData();
    // The camera's name stays while the camera is bound: the notices and logs of a later start need it.
}

// Pictures, clips and sound

bool CBaseCameraPlaybackController::Snapshot(bool notify, QWidget* parent)
{
    const bool bitmap = LiveCore::GetCaptureFormat() == ovixzentor::IVideoSystemConfig::BmpCapture;
    return snapshot(notify, parent, bitmap, false, AvBridge::SnapshotType::Jpeg);
}

bool CBaseCameraPlaybackController::SnapshotByType(AvBridge::SnapshotType type, bool notify, QWidget* parent)
{
    // Only Bmp gives a file ending in .bmp; any other type is written under .jpg.
    return snapshot(notify, parent, type == AvBridge::SnapshotType::Bmp, true, type);
}

// Does the work for both public snapshot methods. Permission, disk space and a running playback
// are checked in that order before a file name is made. With notify off, the notices about space,
// failure and success are left out, but the return value still tells the result.
bool CBaseCameraPlaybackController::snapshot(bool notify, QWidget* parent, bool bitmap, bool byType,
                                             AvBridge::SnapshotType type)
{
    QWidget* owner = windowOf(parent);
    if (!CheckSnapshotPermission(m_cameraParam.strGUID, owner, true))
        return false;
    if (!CSystemStatusMonitor::Instance()->IsSnapshotSpaceEnough()) {
        if (notify)
            CInformationMgr::Instance()->ShowInfoAtRightBottomANDAddEvent(GetNoEnoughHDDSpaceString(), owner,
                                                                          subject());
        return false;
    }
    if (!m_pPlayback || !m_pPlayback->IsPlaybacking())
        return false;
    // The bitmap flag sets only the extension, so it has to agree with the format that the player
    // writes: the configured one, or the type passed in.
    const std::string path = LiveCore::newFilePath(utilkitlib::CUserDataPath::Instance()->snapshotPath(),
                                                   m_cameraParam.strName, bitmap ? ".bmp" : ".jpg");
    if (!(byType ? m_pPlayback->SnapshowByType(path, type) : m_pPlayback->Snapshot(path))) {
        if (notify)
            fail(tr("CaptureFailed"));
        return false;
    }
    takenOnRequest(path);
    if (notify)
        CInformationMgr::Instance()->ShowSnapshotAtScreenRightBottom(QString::fromStdString(path), owner);
    onPictureSaved(path);
    return true;
}

// Takes a picture that the operator names afterwards. Only camera elements are accepted. Unlike
// snapshot() it has no silent mode, and it does not call onPictureSaved(), because the picture is
// not final until the dialog is done.
bool CBaseCameraPlaybackController::CustomCapture(QWidget* parent)
{
    QWidget* owner = windowOf(parent);
    if (!m_pElement || m_pElement->getElementType() != ovixzentor::IElement::Camera
        || !CheckSnapshotPermission(m_cameraParam.strGUID, owner, true))
        return false;
    if (!CSystemStatusMonitor::Instance()->IsSnapshotSpaceEnough()) {
        CInformationMgr::Instance()->ShowInfoAtRightBottomANDAddEvent(GetNoEnoughHDDSpaceString(), owner, subject());
        return false;
    }
    if (!m_pPlayback || !m_pPlayback->IsPlaybacking())
        return false;
    const bool bitmap = LiveCore::GetCaptureFormat() == ovixzentor::IVideoSystemConfig::BmpCapture;
    const std::string path = LiveCore::newFilePath(utilkitlib::CUserDataPath::Instance()->snapshotPath(),
                                                   m_cameraParam.strName, bitmap ? ".bmp" : ".jpg");
    if (!m_pPlayback->Snapshot(path))
        return fail(tr("CaptureFailed"));
    // The dialog records the picture under the name that the operator gives it, or deletes it.
    takenOnRequest(path);
    emit SignalSnapshotToName(QString::fromStdString(path));
    return true;
}

// Records the running playback into a new file. One clip at a time is allowed: a second start
// returns false without a notice and leaves the running clip alone.
bool CBaseCameraPlaybackController::StartClips()
{
    if (!m_pPlayback || !CheckRecordPermission(m_cameraParam.strGUID, window(), true))
        return false;
    if (!CSystemStatusMonitor::Instance()->IsRecordSapceEnough()) {
        CInformationMgr::Instance()->ShowInfoAtRightBottomANDAddEvent(GetNoEnoughHDDSpaceString(), window(), subject());
        return false;
    }
    if (!m_pPlayback->IsPlaybacking() || m_pPlayback->IsClips())
        return false;
    const std::string path = LiveCore::newFilePath(utilkitlib::CUserDataPath::Instance()->recordPath(),
                                                   m_cameraParam.strName, kClipExtension);
    if (!m_pPlayback->StartClips(path))
        return fail(m_pPlayback->IsPause() ? tr("Ovix-Zentor_Client.gdvssdb855df.msg") : tr("StartingRecordingFailed"));
    return true;
}

bool CBaseCameraPlaybackController::StopClips()
{
    return m_pPlayback && m_pPlayback->StopClips();
}

bool CBaseCameraPlaybackController::IsClips() const
{
    return m_pPlayback && m_pPlayback->IsClips();
}

bool CBaseCameraPlaybackController::OpenSound()
{
    if (!m_pPlayback || !m_pPlayback->IsPlaybacking()
        || !CheckOpenSoundPermission(m_cameraParam.strGUID, window(), true))
        return false;
    // fail() is reached only when the player refuses, and its result then becomes the return
    // value.
    return m_pPlayback->OpenSound() || fail(tr("OpeningSoundFailed"));
}

bool CBaseCameraPlaybackController::CloseSound()
{
    return m_pPlayback && m_pPlayback->CloseSound();
}

bool CBaseCameraPlaybackController::SetVolume(uint16_t volume)
{
    if (!m_pPlayback || !m_pPlayback->IsPlaybacking())
        return false;
    return m_pPlayback->SetVolume(volume) || fail(tr("FailedToSetVolumn"));
}

uint16_t CBaseCameraPlaybackController::GetVolume() const
{
    return m_pPlayback ? m_pPlayback->GetVolume() : 0;
}

bool CBaseCameraPlaybackController::IsOpenSound() const
{
    return m_pPlayback && m_pPlayback->IsOpenSound();
}

// Switches the temperature display on or off. The flag and the menu entry follow the request even
// without a player, while the callback and the regions need both the player and the data object.
void CBaseCameraPlaybackController::SetTemperatureShown(bool shown)
{
    m_bTemperatureShown = shown;
    if (m_pPlayback && m_pThermometricData) {
        if (shown) {
            // The callback receives a raw pointer to the data object, so that object must stay
            // alive until the registration is withdrawn below with null pointers.
            m_pPlayback->ReisterPlaybackThermometricDataFun(m_pPlayback->GetPort(), &thermometricDataArrived,
                                                            m_pThermometricData.get());
            m_pPlayback->OpenShowRegion();
        } else {
            m_pThermometricData->ResetThermometricData();
            m_pPlayback->CloseShowRegion();
            m_pPlayback->ReisterPlaybackThermometricDataFun(m_pPlayback->GetPort(), nullptr, nullptr);
        }
    }
    if (IPlaybackMenu* menu = GetPlaybackMenu())
        menu->SetTemperatureActionState(shown);
}

// Called by the player with the pointer that SetTemperatureShown() registered, so the cast must
// keep matching the type passed there. Calls without data are ignored and leave the last values in
// place.
void CBaseCameraPlaybackController::thermometricDataArrived(long /*port*/, ReplayCore::PlaybackAdditionData* data,
                                                            void* user)
{
    if (!data || !user || !data->pData)
        return;
    static_cast<CPlaybackThermometricData*>(user)->SetThermometricData(reinterpret_cast<const uint8_t*>(data->pData),
                                                                       CPlaybackThermometricData::kFrameBytes);
}

bool CBaseCameraPlaybackController::GetTemperatureData(AvBridge::TemperatureData& data, int width, int height, float x,
                                                       float y) const
{
    return m_pPlayback && m_pPlayback->GetTemperatureData(data, width, height, x, y);
}

// Sets the view state by hand, or reads it from the camera again for kCondoraFromCamera. Values
// other than these, 0 and 1 are ignored. Setting by hand updates the menu and emits a signal, but
// hands no record to the player.
void CBaseCameraPlaybackController::SetCondoraState(int state)
{
    IPlaybackMenu* menu = GetPlaybackMenu();
    if (!menu)
        return;
    if (state == kCondoraFromCamera) {
        takeUpCondoraView();
        return;
    }
    if (state != 0 && state != 1)
        return;
    m_bCondoraState = state == 1;
    menu->SetCondoraViewActionState(m_bCondoraState);
    emit SignalCondoraStateChanged(m_bCondoraState);
}

// Brings the flag, the menu, the player and the listeners into line with the record kept by the
// camera. Without a menu or a group manager nothing changes. It emits its own signal, so listeners
// can tell a state read from the camera from one set by hand.
void CBaseCameraPlaybackController::takeUpCondoraView()
{
    IPlaybackMenu* menu = GetPlaybackMenu();
    ovixzentor::IGroupManager* groups = CPlayWindowContext::Instance()->GetGroupManager();
    if (!menu || !groups)
        return;
    // A fresh copy, as the camera keeps the record for the next playback.
    const std::shared_ptr<ovixzentor::IElement> copy =
        groups->CreateElementCopy(m_cameraParam.strGroupGUID, m_cameraParam.strGUID);
    // The pointer refers into the copy and is valid only as long as that is held, here to the end
    // of the method. A missing copy or an element of another type gives null.
    const auto* camera = copy && copy->getElementType() == ovixzentor::IElement::Camera
                             ? dynamic_cast<const ovixzentor::ICamera*>(copy.get())
                             : nullptr;
    // With no camera found a default record is used, so the steps below still run and replace what
    // an earlier camera had set.
    const ovixzentor::ICamera::CondoraPlayBackStruct record =
        camera ? camera->getCondoraPlayBackParam() : ovixzentor::ICamera::CondoraPlayBackStruct();
    m_bCondoraState = record.iActive != 0;
    menu->SetCondoraViewActionState(m_bCondoraState);
    if (m_pPlayback)
        m_pPlayback->SetCondoraPlayBackParam(record);
    emit signalCondoraStateFromDev(m_bCondoraState);
}

// Passes a record straight to the player, for panoramic devices only. The flag and the menu entry
// keep their state.
bool CBaseCameraPlaybackController::SetCondoraPlayBackParam(const ovixzentor::ICamera::CondoraPlayBackStruct& record)
{
    if (!m_pPlayback || !m_pElement || m_deviceParam.deviceType != ovixzentor::Device::PanoramicDevice)
        return false;
    m_pPlayback->SetCondoraPlayBackParam(record);
    return true;
}

// Extra windows

bool CBaseCameraPlaybackController::DisplayOnAnotherWindow(unsigned int index, QWidget* widget)
{
    if (!m_pPlayback || !widget || !m_pPlayback->IsPlaybacking())
        return false;
    if (m_otherWindows.count(index))
        return true;
    if (!m_pPlayback->DisplayOnAnotherWindow(static_cast<int>(index), OvixGUIToolkit::NativeWindowOf(*widget), true))
        return fail({});
    // Only a window that shows the picture is remembered, so that asking again tries again.
    m_otherWindows.emplace(index, widget);
    // The player draws straight into the native window, and Qt's own painting of the widget would
    // cover the picture.
    widget->setUpdatesEnabled(false);
    return true;
}

// Ends every extra display and gives the widgets their own painting back, whether or not the
// player could be told. The list is emptied in any case, so all indexes are free afterwards.
void CBaseCameraPlaybackController::StopDisplayOnAnotherWindow()
{
    for (auto& [index, widget] : m_otherWindows) {
        // Only widgets that existed were stored, so a null one has gone since and needs no
        // restoring.
        if (!widget)
            continue;
        if (m_pPlayback && (m_pPlayback->IsPlaybacking() || m_pPlayback->IsAbortToPlayback())
            && !m_pPlayback->DisplayOnAnotherWindow(static_cast<int>(index), OvixGUIToolkit::NativeWindowOf(*widget),
                                                    false))
            fail({});
        widget->setUpdatesEnabled(true);
    }
    m_otherWindows.clear();
}

// Forwarded

bool CBaseCameraPlaybackController::GetPictureSize(unsigned& width, unsigned& height)
{
    if (!m_pPlayback || !m_pPlayback->IsPlaybacking())
        return false;
    if (!m_pPlayback->GetPictureSize(width, height))
        return fail({});
    // The temperature data gets the size as well, so a successful call does more than answer: it
    // changes the size that the data works with.
    m_pThermometricData->SetPictureSize(static_cast<int>(width), static_cast<int>(height));
    return true;
}

void CBaseCameraPlaybackController::ClearPlaybackCamera()
{
    if (m_pPlayback)
        m_pPlayback->ClearPlaybackCamera();
}

void CBaseCameraPlaybackController::ClearPlaybackFileByTime(std::time_t begin, std::time_t end)
{
    if (m_pPlayback && m_pPlayback->IsPlaybacking())
        m_pPlayback->clearFileByTime(begin, end);
}

// Only stores the choice; the player receives it at the next StartSequencePlayback(). The
// SetSmartPlayControl methods that follow go to the player at once.
void CBaseCameraPlaybackController::SetSmartPlayOption(bool smart, int speed)
{
    m_bSmartPlay = smart;
    m_iSmartPlaySpeed = speed;
}

bool CBaseCameraPlaybackController::SetSmartPlayControl(bool smart)
{
    return m_pPlayback && m_pPlayback->SetSmartPlayControl(smart);
}

bool CBaseCameraPlaybackController::SetSmartPlayControlMode(int mode)
{
    return m_pPlayback && m_pPlayback->SetSmartPlayControlMode(mode);
}

bool CBaseCameraPlaybackController::SetSmartPlayControlSpeed(int speed)
{
    return m_pPlayback && m_pPlayback->SetSmartPlayControlSpeed(speed);
}

// The player hears of every message before the signal goes out, so listeners to a failure meet a
// player that has already been told.
void CBaseCameraPlaybackController::LumoPlayCallback(int type, int module, int code)
{
    if (!m_pPlayback)
        return;
    m_pPlayback->LumoPlayCallback(type, module, code);
    if (type == ReplayCore::CBasePlayback::kLumoFailed)
        emit SignalLumoPlayException(module, code);
}

// True reports a refused key, not a valid one. A null camera gives false.
bool CBaseCameraPlaybackController::CheckStreamKey(const ovixzentor::ICamera* camera) const
{
    return camera && IsStreamKeyRefused(camera->getUserID(0), camera->getCameraDeviceData().verifyText);
}

int CBaseCameraPlaybackController::GetPort()
{
    // Without a player the answer is -1, whereas the speed and the stream handle answer 0.
    return m_pPlayback ? m_pPlayback->GetPort() : -1;
}

void CBaseCameraPlaybackController::RegisterDrawFun(ReplayCore::DrawCallback callback, void* user, unsigned int flags)
{
    if (m_pPlayback)
        m_pPlayback->RegisterDrawFun(callback, user, flags);
}

void CBaseCameraPlaybackController::RegisterAudioDBCBFun(ReplayCore::AudioLevelCallback callback, void* user)
{
    if (m_pPlayback)
        m_pPlayback->RegisterAudioDBCBFun(callback, user);
}

bool CBaseCameraPlaybackController::SetDisplayRegion(float left, float top, float right, float bottom)
{
    if (!m_pPlayback)
        return false;
    return m_pPlayback->SetDisplayRegion(left, top, right, bottom) || fail({});
}

// Gives the time from which a change of direction should go on, which is not necessarily that of
// the visible picture. The asked time stands in before the first picture, then a seek still
// waiting comes first, and the shown time last. Without a player the result is 0, not kNoTime.
std::time_t CBaseCameraPlaybackController::GetOSDTime() const
{
    if (!m_pPlayback)
        return 0;
    const std::time_t shown = m_pPlayback->GetOSDTime();
    // Right after a start the player has no picture yet; a change of direction then goes on from where it started.
    if (shown == ReplayCore::CBasePlayback::kNoTime && m_pPlayback->IsPlaybacking())
        return m_tmAskedTime;
    // While a seek waits for the recorder the picture is still one from before: a change of direction goes on from
    // the time last clicked.
    const std::time_t sought = m_pPlayback->GetSoughtTime();
    return sought != ReplayCore::CBasePlayback::kNoTime ? sought : shown;
}

void CBaseCameraPlaybackController::askFor(std::time_t time)
{
    // Times from 0 to 4294967294 are kept. A start at 4294967295, past every record, is stored as
    // kNoTime, because it names no place to go on from.
    m_tmAskedTime = time >= 0 && time < kPastEveryRecord ? time : ReplayCore::CBasePlayback::kNoTime;
}

// Finds a start for a playback whose last asked time lay at or after the end of the records, where
// there would be nothing to play. In all other cases it answers kNoTime.
std::time_t CBaseCameraPlaybackController::goOnFrom() const
{
    constexpr std::time_t kNoTime = ReplayCore::CBasePlayback::kNoTime;
    if (m_tmAskedTime == kNoTime || m_boundFiles.empty())
        return kNoTime;
    // The file that ends last is searched for, so the list need not be sorted. The test above
    // guarantees that it isn't empty, without which the result could not be dereferenced.
    const BoundFile& latest = *std::max_element(m_boundFiles.begin(), m_boundFiles.end(),
                                                [](const BoundFile& a, const BoundFile& b) { return a.end < b.end; });
    if (m_tmAskedTime < latest.end)
        return kNoTime;
    // With a last file from 8000 to 9000 and an asked time of 9500 the start is 8940. If that file
    // began at 8970, the start would be 8970, as it must not lie before the file.
    return std::max(latest.begin, latest.end - kLastRecordsPlayed);
}

int CBaseCameraPlaybackController::GetPlaybackSpeed() const
{
    return m_pPlayback ? m_pPlayback->GetPlaybackSpeed() : 0;
}

int CBaseCameraPlaybackController::GetStreamHandle() const
{
    return m_pPlayback ? m_pPlayback->GetStreamHandle() : 0;
}

std::string CBaseCameraPlaybackController::GetLastSnapshotPath() const
{
    return m_pPlayback ? m_pPlayback->GetLastSnapshotPath() : std::string();
}

bool CBaseCameraPlaybackController::RefreshPlay()
{
    return m_pPlayback && m_pPlayback->RefreshPlay();
}

// Like the other state questions, it answers false when no player is bound, so false alone does
// not tell a stopped playback from a missing player.
bool CBaseCameraPlaybackController::IsPlaybacking() const
{
    return m_pPlayback && m_pPlayback->IsPlaybacking();
}

bool CBaseCameraPlaybackController::IsPause() const
{
    return m_pPlayback && m_pPlayback->IsPause();
}

bool CBaseCameraPlaybackController::IsFrame() const
{
    return m_pPlayback && m_pPlayback->IsFrame();
}

bool CBaseCameraPlaybackController::IsReversePlaybacking() const
{
    return m_pPlayback && m_pPlayback->IsReversePlaybacking();
}

bool CBaseCameraPlaybackController::IsSequencePlaybacking() const
{
    return m_pPlayback && m_pPlayback->IsSequencePlaybacking();
}

bool CBaseCameraPlaybackController::IsConvertPlaybacking() const
{
    return m_pPlayback && m_pPlayback->IsConvertPlaybacking();
}

bool CBaseCameraPlaybackController::IsGetStreamFromNAS() const
{
    if (!m_pPlayback)
        return false;
    const int file = m_pPlayback->GetCurPlayFile();
    // The index is tested at both ends before use, since the player may name no current file or
    // one outside the bound list. Both the file's kind and the player must point to the NAS for
    // the answer to be true.
    const bool nasFile = file >= 0 && file < static_cast<int>(m_boundFiles.size())
                         && m_boundFiles[file].kind == ReplayCore::NASContinuousKind;
    return nasFile && m_pPlayback->IsGetStreamFromNAS();
}

bool CBaseCameraPlaybackController::IsEnable() const
{
    return m_pPlayback && m_pPlayback->IsEnable();
}

bool CBaseCameraPlaybackController::IsAbortToPlayback() const
{
    return m_pPlayback && m_pPlayback->IsAbortToPlayback();
}

} // namespace OvixPlayWindow
