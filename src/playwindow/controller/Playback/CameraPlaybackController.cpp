/*
 * Drives one library player for a play window: it binds an element with its files and turns the
 * player's reports into menu states, signals, notices and log entries. Reports from library
 * threads are posted to the GUI thread and meet those raised there in OnPlaybackEvent, which hands
 * starts, errors, ends and saved files to their own handlers. SetPlaybackParams needs the window
 * to be set, and keeps copies of the camera's data that later logs and notices use until Clear
 * empties them. RestorePlaybackState only stores a playing state and starts the player; the rest
 * is applied once the start is reported.
 */
#include "CameraPlaybackController.h"

#include "CameraPlaybackDelegate.h"
#include "PlaybackAbilityManager.h"

#include <Bedrock/Error.h>
#include <Bedrock/Logger.h>
#include <OvixGUIToolkit/core/Windows.h>
#include <ScreenModelKit/ErrorInfoMgr.h>
#include <ScreenModelKit/SystemStatusMonitor.h>
#include <UtilityKit/Handover.h>
#include <ovixzentor/ICamera.h>
#include <ovixzentor/ILocalDataManager.h>
#include <ovixzentor/ILocalFileManager.h>
#include <playwindow/logical/PlayWindowContext.h>

#include <QDateTime>
#include <QThread>

#include <algorithm>
#include <condition_variable>
#include <mutex>
#include <utility>

namespace OvixPlayWindow {

using namespace ScreenModelKit;

namespace {

using EventState = OvixPlayWindow::PlaybackState;

/// A device that the library reports as not logged in after this error may report 50/1 and 50/2 for the same cause;
/// the operator has been told already.
constexpr int kDeviceModule = 50;
constexpr int kQuietingError = 2206;
constexpr int kQuietFollowers[] = {1, 2};
/// Errors of this module concern the device's own decoding and are never shown in playback.
constexpr int kSilentModule = 62;

/// What the prompt of a stream key reports to the windows.
constexpr int kStreamKeyModule = 65;
constexpr int kStreamKeyCode = 104;

/// The minutes after which the library stops a playback by itself.
constexpr int kTimeoutMinutes = 5;

bool isQuietFollower(int module, int code)
{
    return module == kDeviceModule
           && std::find(std::begin(kQuietFollowers), std::end(kQuietFollowers), code) != std::end(kQuietFollowers);
}

std::string fileNameOf(const std::string& path)
{
    // Either separator ends the folder part, so "C:\rec/a.mp4" gives "a.mp4". A path without one
    // is returned whole, and a path that ends in one gives an empty name.
    const auto slash = path.find_last_of("/\\");
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

/// What a camera tells of itself, taken on the GUI thread for the read of its abilities on a pool thread. That read may
/// go on after the GUI has stopped waiting for it, and a camera lives only as long as its group manager, so the read
/// asks this copy rather than the camera. It changes nothing and opens nothing.
class CCameraCopy final : public ovixzentor::ICamera {
public:
    explicit CCameraCopy(const ovixzentor::ICamera& camera)
        : m_guid(camera.getGUID()), m_elementGuid(camera.getElementGUID()), m_groupGuid(camera.getGroupGUID()),
          m_deviceGuid(camera.getDeviceGUID()), m_name(camera.getName()), m_localName(camera.getLocalName()),
          m_online(camera.isOnline()), m_deviceOnline(camera.isDeviceOnline()), m_channelNo(camera.getChannelNo()),
          m_elementParam(camera.getElementParam()), m_deviceData(camera.getCameraDeviceData()),
          m_deviceParam(camera.getDeviceParam()), m_channelData(camera.getCameraChannelData()),
          m_ability(camera.getAbility()), m_resourceRecord(camera.getResourceRecord()),
          m_streamParam(camera.getStreamParam()), m_doorInfo(camera.getDoorInfo()),
          m_condora(camera.getCondoraPlayBackParam())
    {
        // Logins are taken for the kinds 0 and 1 only; getUserID() answers kInvalidUserID for any
        // other kind instead of reading past the array.
        for (int kind = 0; kind < kLoginKinds; ++kind)
            m_logins[kind] = camera.getUserID(kind);
    }

    ElementType getElementType() const override { return Camera; }
    ovixzentor::StrGUID getGUID() const override { return m_guid; }
    ovixzentor::StrGUID getElementGUID() const override { return m_elementGuid; }
    ovixzentor::StrGUID getGroupGUID() const override { return m_groupGuid; }
    ovixzentor::StrGUID getDeviceGUID() const override { return m_deviceGuid; }
    std::string getName() const override { return m_name; }
    std::string getLocalName() const override { return m_localName; }
    bool isOnline() const override { return m_online; }
    bool isDeviceOnline() const override { return m_deviceOnline; }
    int getChannelNo() const override { return m_channelNo; }
    /// The logins of the kinds that the reads of abilities ask for, the device's and the second one.
    ovixzentor::UserID getUserID(int loginKind) const override
    {
        return loginKind >= 0 && loginKind < kLoginKinds ? m_logins[loginKind] : ovixzentor::kInvalidUserID;
    }
    ovixzentor::CameraDeviceData getDeviceParam() const override { return m_deviceParam; }
    ovixzentor::ElementParam getElementParam() const override { return m_elementParam; }
    // The copied values stay as they were taken, so an observer would have nothing to hear.
    void registerObserver(ovixzentor::IElementObserver* /*observer*/) const override {}
    void unregisterObserver(ovixzentor::IElementObserver* /*observer*/) const override {}

    ovixzentor::CameraDeviceData getCameraDeviceData() const override { return m_deviceData; }
    ovixzentor::CameraChannelData getCameraChannelData() const override { return m_channelData; }
    ovixzentor::CameraAbility getAbility() const override { return m_ability; }
    ovixzentor::CameraInfoRecord getResourceRecord() const override { return m_resourceRecord; }
    ovixzentor::StreamParam getStreamParam() const override { return m_streamParam; }
    // The setters answer false or do nothing, so code that works on the copy cannot alter the real
    // camera.
    bool setStreamType(int /*streamType*/) override { return false; }
    bool setAutoChangeStreamType(bool /*autoChange*/) override { return false; }
    bool setVideoLevel(int /*videoLevel*/) override { return false; }
    bool setStreamTypeDisplay(int /*displayMask*/) override { return false; }
    bool setProtocolType(int /*protocolType*/) override { return false; }
    void setStreamFlag(int /*streamType*/) override {}
    bool setSmartRuleEnable(bool /*enable*/) override { return false; }
    bool checkStreamKey(const std::string& /*key*/) const override { return false; }
    void setStreamKey(const std::string& /*key*/, bool /*keep*/) override {}
    ovixzentor::CameraDoorInfo getDoorInfo() const override { return m_doorInfo; }
    bool setDoorInfo(const ovixzentor::CameraDoorInfo& /*door*/) override { return false; }
    // The copy has no PTZ object, so whoever receives it as an ICamera has to accept null here.
    ovixzentor::IPTZInfo* getPTZInfo() override { return nullptr; }
    CondoraPlayBackStruct getCondoraPlayBackParam() const override { return m_condora; }
    bool setCondoraPlayBackParam(const CondoraPlayBackStruct& /*record*/) override { return false; }

private:
    static constexpr int kLoginKinds = 2;

    const ovixzentor::StrGUID m_guid;
    const ovixzentor::StrGUID m_elementGuid;
    const ovixzentor::StrGUID m_groupGuid;
    const ovixzentor::StrGUID m_deviceGuid;
    const std::string m_name;
    const std::string m_localName;
    const bool m_online;
    const bool m_deviceOnline;
    const int m_channelNo;
    const ovixzentor::ElementParam m_elementParam;
    const ovixzentor::CameraDeviceData m_deviceData;
    const ovixzentor::CameraDeviceData m_deviceParam;
    const ovixzentor::CameraChannelData m_channelData;
    const ovixzentor::CameraAbility m_ability;
    const ovixzentor::CameraInfoRecord m_resourceRecord;
    const ovixzentor::StreamParam m_streamParam;
    const ovixzentor::CameraDoorInfo m_doorInfo;
    const CondoraPlayBackStruct m_condora;
    ovixzentor::UserID m_logins[kLoginKinds] = {};
};

/// The abilities, read on a pool thread, and whether they have arrived.
struct AbilityRead {
    // Guards the fields below, which the worker writes and the GUI thread reads. The wait tests
    // `done`, so a result that arrives before the wait begins is not missed.
    std::mutex mutex;
    std::condition_variable arrived;
    bool done = false;
    CPlaybackAbility ability;
    int panoramicSupport = 0;
};

} // namespace

CBaseCameraPlaybackController::CBaseCameraPlaybackController(QObject* parent, bool synchronous)
    : CAbstractPlaybackController(parent), m_pPlayback(std::make_unique<ReplayCore::CPlaybackCamera>(synchronous)),
      m_tmClipStart(std::time(nullptr)), m_pThermometricData(std::make_unique<CPlaybackThermometricData>())
{
    SetPlaybackDelegate(new CCameraPlaybackDelegate(this));
    m_pPlayback->RegisterObserver(this);
    // Qt can carry these types in a queued connection only once they are registered.
    qRegisterMetaType<CPlaybackRemoteEvent>("OvixPlayWindow::CPlaybackRemoteEvent");
    qRegisterMetaType<time_t>("time_t");
    qRegisterMetaType<std::string>("std::string");
    // A library thread's event comes through the hand-over; the ones raised here are handled at once.
    connect(this, &CBaseCameraPlaybackController::SignalPlaybackEvent, this,
            &CBaseCameraPlaybackController::OnPlaybackEvent);
    m_osdTimer.setInterval(kOSDInterval);
    connect(&m_osdTimer, &QTimer::timeout, this, &CBaseCameraPlaybackController::OnTimerout);
    connect(m_pThermometricData.get(), &CPlaybackThermometricData::SignalRealPlaybackRect, this,
            &CBaseCameraPlaybackController::OnRealRects);
    for (const int id : {MotionSearchEnabled, TraversingPlaneEnabled, IntrusionEnabled}) {
        BindMappedProperty(id, nullptr, "enabled");
        SetMappedValue(id, false);
    }
}

CBaseCameraPlaybackController::~CBaseCameraPlaybackController()
{
    // Done already by the derived classes; here for a controller of this class itself.
    StopObserving();
    // The derived part is gone by now, and Clear() stops the playback: a report raised by that
    // stop must no longer reach OnPlaybackEvent().
    disconnect(this, &CBaseCameraPlaybackController::SignalPlaybackEvent, this,
               &CBaseCameraPlaybackController::OnPlaybackEvent);
    m_osdTimer.disconnect(this);
    m_pMenu = nullptr;
    m_pMenuObject = nullptr;
    Clear();
    // The manager is given the player's address, so the entry has to go while the player still
    // exists; otherwise a dangling pointer could stay behind.
    CPlaybackAbilityManager::Instance()->RemoveReversePlayback(m_pPlayback.get());
    m_pPlayback.reset();
}

void CBaseCameraPlaybackController::StopObserving()
{
    // Called when a derived class is destroyed and again by the base destructor, so it has to bear
    // a second call.
    if (m_pPlayback)
        m_pPlayback->AsyncUnregisterObserver(this);
}

void CBaseCameraPlaybackController::Update(const ReplayCore::CPlaybackObserver::Param& param)
{
    // On the controller's own thread the report is handled before Update() returns. A request that
    // makes the player report at once therefore finds the handlers already run when it comes back.
    if (QThread::currentThread() == thread()) {
        emit SignalPlaybackEvent(CPlaybackRemoteEvent(param));
        return;
    }
    // From the library's thread the report crosses through the hand-over, whose lock the thread checker sees, not
    // through Qt's event queue.
    utilkitlib::PostToGuiThread(
        [self = QPointer<CBaseCameraPlaybackController>(this), event = CPlaybackRemoteEvent(param)] {
            // The QPointer is null once the controller has been destroyed, so a report still on
            // its way at that moment is dropped.
            if (self)
                emit self->SignalPlaybackEvent(event);
        });
}

void CBaseCameraPlaybackController::emitPlaybackEvent(const CPlaybackRemoteEvent& event)
{
    emit SignalPlaybackEvent(event);
}

// Binding

void CBaseCameraPlaybackController::SetPlaybackMenu(IPlaybackMenu* menu)
{
    // Bind() takes the old menu as well as the new one, so it has to run before m_pMenu changes.
    m_actionStates.Bind(GetPlaybackMenu(), menu);
    m_pMenu = menu;
    // Null when there is no menu, or when the menu is not a QObject too.
    m_pMenuObject = dynamic_cast<QObject*>(menu);
    m_actionStates.UpdateIdleUIState();
}

void CBaseCameraPlaybackController::SetPlaybackDelegate(QObject* delegate)
{
    m_pPlaybackDelegate = delegate;
}

bool CBaseCameraPlaybackController::SetPlaybackParams(const ovixzentor::IElement* element,
                                                      const std::vector<ReplayCore::CPlaybackFile*>& files,
                                                      bool paramsFlag, bool initAbility)
{
    // The ability read starts on a pool thread, the player is bound meanwhile, and only then does
    // the GUI thread wait for the read, at most kAbilityWait, so that the two costs overlap. The
    // result says whether the binding succeeded; abilities that did not arrive do not make it
    // false. Without a window, an element or a player nothing is changed.
    if (!m_pPlayWnd || !element || !m_pPlayback)
        return false;
    m_bParamsFlag = paramsFlag;
    m_actionStates.UpdateIdleUIState();
    LOG_ERROR("SetPlaybackParams start");

    // While the player plays, the abilities already held stay in force, even when the caller asks
    // for a read.
    const bool readsAbilities = !m_pPlayback->IsPlaybacking() && initAbility;
    std::shared_ptr<AbilityRead> read;
    if (readsAbilities) {
        LOG_ERROR("InitCameraAbility start");
        read = std::make_shared<AbilityRead>();
        // The worker owns what it reads: it may outlast the wait below, and the camera with it.
        std::shared_ptr<const CCameraCopy> camera;
        // For an element that is not a camera the pointer stays null; the worker then delivers
        // default abilities at once, instead of leaving the wait below to run out.
        if (element->getElementType() == ovixzentor::IElement::Camera)
            camera = std::make_shared<const CCameraCopy>(*static_cast<const ovixzentor::ICamera*>(element));
        utilkitlib::StartOnQtPool([read, camera] {
            CPlaybackAbility ability;
            int panoramic = 0;
            if (camera) {
                ability.InitCameraAbility(camera.get(), nullptr);
                panoramic = camera->getCameraDeviceData().deviceType == ovixzentor::Device::PanoramicDevice
                                    || CPlaybackAbilityManager::IsSupportPanoramicView(camera.get())
                                ? 1
                                : 0;
            }
            const std::lock_guard lock(read->mutex);
            // The results and the flag change under one lock, so the waiting thread cannot see
            // `done` with only half of the data.
            read->ability = ability;
            read->panoramicSupport = panoramic;
            read->done = true;
            read->arrived.notify_all();
        });
    }

    const bool bound = m_pPlayback->SetParams(OvixGUIToolkit::NativeWindowOf(*m_pPlayWnd), element, files);
    if (bound) {
        m_pElement = element;
        // Kind, begin and end are copied out because the file objects belong to the searcher and
        // may be gone before this binding is.
        m_boundFiles.clear();
        for (const ReplayCore::CPlaybackFile* file : files)
            m_boundFiles.push_back({file->GetFileKind(), file->GetFileBegTime(), file->GetFileEndTime()});
        m_cameraParam = element->getElementParam();
        m_deviceParam = element->getDeviceParam();
        // The kept copy supplies the device's name and category to the log, which needs no
        // password.
        m_deviceParam.password.clear();
        // Channel and stream data are renewed together with the abilities; a binding that reads
        // none keeps the earlier ones.
        if (readsAbilities && element->getElementType() == ovixzentor::IElement::Camera) {
            const auto* camera = static_cast<const ovixzentor::ICamera*>(element);
            m_channelParam = camera->getCameraChannelData();
            m_streamParam = camera->getStreamParam();
        }
    } else {
        // After a refused binding no camera may seem bound: later steps test m_pElement, and logs
        // and notices take their names from these copies.
        m_cameraParam = {};
        m_deviceParam = {};
        m_pElement = nullptr;
        CInformationMgr::Instance()->ShowLastErrorInfo(CErrorInfoMgr::Instance()->GetErrorInfo(), {}, {}, window());
    }

    if (read) {
        std::unique_lock lock(read->mutex);
        // A device that does not answer in time leaves the camera with what needs no device.
        if (read->arrived.wait_for(lock, kAbilityWait, [&] { return read->done; })) {
            // Assigns only the base part that holds the abilities; the rest of the controller is
            // untouched.
            static_cast<CPlaybackAbility&>(*this) = read->ability;
            m_iPanoramicSupport = read->panoramicSupport;
        } else {
            LOG_WARN("The abilities of the camera did not arrive within %d ms.",
                     static_cast<int>(kAbilityWait.count()));
            // A result that comes later goes into the shared AbilityRead, which the worker keeps
            // alive, and vanishes with it. It can therefore not overwrite the abilities of a
            // camera bound since.
            ClearAbility();
            m_iPanoramicSupport = 0;
        }
    }
    // Sent after a refused binding too, so that listeners let go of the previous camera; the ready
    // state is for a bound one only.
    emit SignalParamChanged();
    if (bound)
        m_actionStates.UpdateReadyUIState();
    return bound;
}

void CBaseCameraPlaybackController::Clear()
{
    StopPlayback();
    // Goes out while m_cameraParam still holds the GUID, so that listeners can tell which camera
    // leaves. SignalParamChanged below finds the copies empty.
    emit SignalAboutToClear(m_cameraParam.strGUID);
    if (m_pPlayback)
        m_pPlayback->DisableParams();
    m_cameraParam = {};
    m_deviceParam = {};
    m_pElement = nullptr;
    m_boundFiles.clear();
    m_actionStates.UpdateIdleUIState();
    ClearAbility();
    emit SignalParamChanged();
    m_bFirstTick = false;
}

// Notifications

void CBaseCameraPlaybackController::OnPlaybackEvent(const CPlaybackRemoteEvent& event)
{
    // May be null while no menu is bound, hence the tests in the cases below.
    IPlaybackMenu* menu = GetPlaybackMenu();
    switch (event.GetState()) {
    case EventState::Opening:
        m_actionStates.UpdateUIState();
        // The same player can open forwards after it ran in reverse, so the other branch takes it
        // out of the reverse playbacks instead of doing nothing.
        if (event.IsReversePlayback())
            CPlaybackAbilityManager::Instance()->AddReversePlayback(m_pPlayback.get());
        else
            CPlaybackAbilityManager::Instance()->RemoveReversePlayback(m_pPlayback.get());
        m_strStartedDevice = m_deviceParam.deviceName;
        m_iStartedDeviceCategory = m_deviceParam.deviceCategory;
        writeLog(OperationLog::StartPlayback, event.GetPlaybackParam());
        break;
    case EventState::Started:
        onStarted(false);
        break;
    case EventState::NextFileOpening:
        m_actionStates.UpdateUIState();
        break;
    case EventState::NextFileStarted:
        onStarted(true);
        break;
    case EventState::Stopped:
    case EventState::Completed:
    case EventState::VcaCompleted:
        stopTail(event);
        break;
    case EventState::Failed:
        onError(event);
        break;
    case EventState::Paused:
        m_actionStates.UpdatePauseUIState();
        emit SignalPlayStateChanged();
        break;
    case EventState::SyncPaused:
        m_actionStates.UpdateSyncPauseUIState();
        if (m_bSyncMode)
            emit SignalSyncPause();
        emit SignalPlayStateChanged();
        break;
    case EventState::Resumed:
        // A resumption reported late must not undo a single frame asked for since.
        m_actionStates.UpdateCurrentUIState();
        emit SignalCancelPause();
        emit SignalPlayStateChanged();
        break;
    case EventState::SpeedChanged:
        emit SignalPlaySpeedChanged(GetPlaybackSpeed());
        m_actionStates.UpdateSpeedUIState();
        break;
    case EventState::SingleFrameShown:
        m_actionStates.UpdateFrameUIState();
        emit SignalPlayStateChanged();
        break;
    case EventState::NormalPlayResumed:
        m_actionStates.UpdateReachedUIState();
        emit SignalPlayStateChanged();
        break;
    case EventState::ClipStarted:
        if (menu)
            menu->SetRecordActionState(true);
        emit SignalRecordChanged(true);
        // Kept until the clip is saved, since only then is the log entry of its start written.
        m_tmClipStart = std::time(nullptr);
        break;
    case EventState::ClipStopped:
        if (menu)
            menu->SetRecordActionState(false);
        emit SignalRecordChanged(false);
        break;
    case EventState::ClipSaved:
        onClipSaved(event);
        break;
    case EventState::ClipStartFailed:
    case EventState::ClipWriteFailed:
        CInformationMgr::Instance()->ShowLastErrorInfo(CErrorInfoMgr::Instance()->GetErrorInfoByCode(event.GetError()),
                                                       subjectOf(event.GetPlaybackParam()), tr("ClippingFailed"),
                                                       window());
        break;
    case EventState::SoundOpened:
    case EventState::SoundClosed:
        if (menu)
            menu->SetSoundActionState(event.GetState() == EventState::SoundOpened);
        break;
    case EventState::SoundFailed:
        if (menu)
            CInformationMgr::Instance()->ShowLastErrorInfo(
                CErrorInfoMgr::Instance()->GetErrorInfoByCode(event.GetError()), subject(), tr("OpeningSoundFailed"),
                window());
        break;
    case EventState::PictureSizeChanged:
        emit SignalPictureSizeChanged();
        break;
    case EventState::PictureSaved: {
        // A picture announced through takenOnRequest() is recognised by its path and struck off
        // the list, without a record or log entry here. Any other is recorded, under the path of
        // the last snapshot when the report carries none.
        const auto own = std::find(m_picturesOnRequest.begin(), m_picturesOnRequest.end(), event.GetPicturePath());
        if (own != m_picturesOnRequest.end())
            m_picturesOnRequest.erase(own);
        else
            onPictureSaved(event.GetPicturePath().empty() ? GetLastSnapshotPath() : event.GetPicturePath());
        break;
    }
    case EventState::StreamKeyRejected:
        // Leaves the switch only: when no prompt is due, the delegate at the end still hears of
        // the rejection.
        if (!streamKeyPrompted())
            break;
        emit SignalLumoPlayException(kStreamKeyModule, kStreamKeyCode);
        emit signalInputStreamKey(m_cameraParam.strGUID, true);
        break;
    case EventState::StreamKeyNeeded:
        emit SignalLumoStreamKeyInput();
        emit signalInputStreamKey({}, false);
        break;
    case EventState::AnalyzeResultReady: {
        // QByteArray copies the bytes, so receivers do not depend on this local. The size is taken
        // from the object itself, which fits as long as the type holds its data inline.
        const ReplayCore::AnalyzeResult result = event.GetAnalyzeResult();
        emit signalStateAnalyzeResult(
            QByteArray(reinterpret_cast<const char*>(result.data()), static_cast<int>(sizeof(result))));
        break;
    }
    case EventState::TimedOut:
        Pause(true);
        CInformationMgr::Instance()->ShowInformationAtScreenRightBottom(
            QString::fromStdString(event.GetPlaybackParam().strName) + ' '
                + tr("Ovix-Zentor_Client.35af2e5612ca495d85e468991fe1f653.msg").arg(kTimeoutMinutes),
            window());
        break;
    default:
        break;
    }
    // Comes last, when the menu and the listeners are up to date, and for events without a case of
    // their own as well. A delegate of another type, or none, is passed over by the cast.
    if (auto* delegate = qobject_cast<CAbstractCameraPlaybackDelegate*>(m_pPlaybackDelegate))
        delegate->OnPlaybackEvent(event);
}

bool CBaseCameraPlaybackController::streamKeyPrompted() const
{
    // A key kept for the camera is tried on the device first; the operator is asked only when it refuses it.
    if (!m_pElement || m_pElement->getElementType() != ovixzentor::IElement::Camera)
        return true;
    const auto* camera = static_cast<const ovixzentor::ICamera*>(m_pElement);
    // An empty key settles the answer before CheckStreamKey(), which is therefore called only with
    // a key to try. The cast above relies on the element type just tested.
    return camera->getCameraChannelData().streamKey.empty() || CheckStreamKey(camera);
}

void CBaseCameraPlaybackController::onStarted(bool nextFile)
{
    // A change to the next file goes on with the same playback, so errors silenced in it stay
    // silenced; a new start shows them again.
    if (!nextFile)
        m_bQuietError = false;
    m_actionStates.UpdateReachedUIState();
    m_osdTimer.start();
    if (nextFile) {
        emit SignalSwitchFile();
        emit signalRefreshFisheye();
        emit SignalPlayStateChanged();
    } else {
        emit SignalPlaybackStarted();
        emit SignalPlayStateChanged();
        emit signalRefreshFisheye();
        // The flag is cleared before Frame() runs, so the frame asked for before the start is
        // requested once, even if that call brings in a further report.
        if (std::exchange(m_bFramePending, false))
            Frame();
    }
    // A restoration takes its own way: reapplySavedState() sets speed and sound from the saved
    // state, and the sound and speed kept for ordinary starts must not be laid over them.
    if (m_bRestorePending) {
        if (nextFile)
            Normal();
        reapplySavedState();
        return;
    }
    // The volume is set only on a sound that did open. The flag is cleared below in either case,
    // so the attempt is not repeated at the next file.
    if (m_bSoundRestore && m_bSoundWasOpen && m_pPlayback->OpenSound())
        m_pPlayback->SetVolume(m_uSavedVolume);
    m_bSoundRestore = false;
    // Only a following file takes over the speed in use; kNoSpeed stands for none kept. In sync
    // mode no speed is set here.
    if (nextFile && !m_bSyncMode && m_iSavedSpeed != kNoSpeed)
        m_pPlayback->SetSpeedTo(m_iSavedSpeed, true);
}

void CBaseCameraPlaybackController::onError(const CPlaybackRemoteEvent& event)
{
    const int module = event.GetErrorModelCode();
    const int code = event.GetErrorCode();
    // An example: 50/2206 is shown and sets the flag; 50/1 after it is hidden and leaves the flag
    // set, so 50/2 is hidden as well. An error such as 50/7 is shown and clears the flag, and from
    // then on 50/1 is shown again.
    const bool quiet = m_bQuietError && isQuietFollower(module, code);
    if (module == kDeviceModule && code == kQuietingError)
        m_bQuietError = true;
    else if (!quiet)
        m_bQuietError = false;
    if (module != kSilentModule && !quiet)
        CInformationMgr::Instance()->ShowLastErrorInfo(CErrorInfoMgr::Instance()->GetErrorInfoByCode(module, code),
                                                       subjectOf(event.GetPlaybackParam()), tr("PlaybackFailed"),
                                                       window());
    // The error is announced before stopTail() sends SignalPlaybackStopped, so that a listener to
    // both can tell a failure from an ordinary end.
    emit signalCloseFisheye();
    emit signalPlaybackException(module, code);
    stopTail(event);
}

void CBaseCameraPlaybackController::stopTail(const CPlaybackRemoteEvent& event)
{
    // The last picture stays on the screen. A seek past the records, or a timer that last ticked a moment before the
    // end, would otherwise leave the slider at an earlier time than the picture's; and told after the stop, the
    // time would count as the first of the next playback.
    publishPictureTime();
    // A failure keeps the flag, because the followers to be hidden arrive as failures of their own
    // after this one.
    if (event.GetState() != EventState::Failed)
        m_bQuietError = false;
    // A frame still waiting for a start ends with this playback; left set, it would be carried out
    // at the start of the next one.
    m_bFramePending = false;
    if (event.IsReversePlayback())
        CPlaybackAbilityManager::Instance()->RemoveReversePlayback(m_pPlayback.get());
    m_actionStates.UpdateStoppedUIState();
    emit SignalPlaybackStopped();
    emit SignalPlayStateChanged();
    writeStopLog(event.GetPlaybackParam());
}

void CBaseCameraPlaybackController::writeStopLog(const ovixzentor::ElementParam& camera) const
{
    OperationSubject who = operationSubject(camera);
    // A window that goes back to live view clears the camera before the player's report of the end arrives, so the
    // end names the device that the start named.
    if (!m_pElement) {
        who.deviceName = m_strStartedDevice;
        who.deviceCategory = m_iStartedDeviceCategory;
    }
    CLocalLogManager::Instance()->writeOperationLog(OperationLog::StopPlayback, who, {});
}

void CBaseCameraPlaybackController::onClipSaved(const CPlaybackRemoteEvent& event)
{
    const AvBridge::VideoFileInfo file{event.GetFilePath(), event.GetPicturePath(), event.GetBeginTime(),
                                       event.GetEndTime()};
    CInformationMgr::Instance()->ShowExportInfoAtScreenRightBottom(QString::fromStdString(file.filePath), window());
    const std::string recordId = recordLocalFile(file.filePath, &file);
    if (m_pElement) {
        // Both entries carry the record's id, which exists only once the file is saved, so they
        // are written together here. The start is dated back to m_tmClipStart, while the end takes
        // the present time.
        writeLog(OperationLog::StartClip, m_cameraParam, recordId, m_tmClipStart);
        writeLog(OperationLog::StopClip, m_cameraParam, recordId);
    }
    // A further file saved without another ClipStarted then counts from the end of this one.
    m_tmClipStart = std::time(nullptr);
}

void CBaseCameraPlaybackController::onPictureSaved(const std::string& path)
{
    // The null clip selects a picture record. The record is made even when the camera has been let
    // go of meanwhile; the log entry needs a bound one.
    const std::string recordId = recordLocalFile(path, nullptr);
    if (m_pElement)
        writeLog(OperationLog::PlaybackSnapshot, m_cameraParam, recordId);
}

void CBaseCameraPlaybackController::takenOnRequest(const std::string& path)
{
    // A report that never comes must not make the list grow.
    constexpr size_t kMostAwaited = 8;
    // With eight paths waiting, the oldest is forgotten before the ninth is added. Should its
    // report still come, the picture is treated as one that nobody announced and is recorded here.
    if (m_picturesOnRequest.size() == kMostAwaited)
        m_picturesOnRequest.pop_front();
    m_picturesOnRequest.push_back(path);
}

void CBaseCameraPlaybackController::OnTimerout()
{
    // The disk is checked at each tick, but only while a clip is being written. When space runs
    // short the clip ends and this tick publishes no time; the next one does, once IsClips() is
    // false.
    if (IsClips() && !CSystemStatusMonitor::Instance()->IsRecordSapceEnough()) {
        CInformationMgr::Instance()->ShowInfoAtRightBottomANDAddEvent(GetNoEnoughHDDSpaceString(), window(), subject());
        StopClips();
        return;
    }
    publishPictureTime();
}

void CBaseCameraPlaybackController::publishPictureTime()
{
    // The slider follows the pictures shown only.
    const std::time_t time = m_pPlayback ? m_pPlayback->GetOSDTime() : ReplayCore::CBasePlayback::kNoTime;
    // Both values mean that there is no picture time; passed on, a 0 would throw the slider back
    // to 1970.
    if (time == ReplayCore::CBasePlayback::kNoTime || time == 0)
        return;
    LOG_DEBUG("%s", QDateTime::fromSecsSinceEpoch(time).toString("yyyy-MM-dd hh:mm:ss").toUtf8().constData());
    // The first time goes out through both signals, later ones through the second only. The flag
    // falls before the signal, so a listener that leads back here does not set the play time
    // twice.
    if (m_bFirstTick) {
        m_bFirstTick = false;
        emit SignalSetPlayTime(time);
    }
    emit SignalUpdateOSDTime(time);
}

// The record of what was done

std::string CBaseCameraPlaybackController::recordLocalFile(const std::string& path,
                                                           const AvBridge::VideoFileInfo* clip) const
{
    ovixzentor::ILocalDataManager* data = CPlayWindowContext::Instance()->GetLocalDataManager();
    ovixzentor::ILocalFileManager* files = data ? data->getLocalFileManager() : nullptr;
    // A missing manager or an empty path gives an empty id, and the callers then write their log
    // entry without a file.
    if (!files || path.empty())
        return {};
    std::string recordId;
    const int64_t now = std::time(nullptr);
    if (clip)
        files->addLocalFileRecord(recordId, m_cameraParam.strGUID, m_cameraParam.strGroupGUID, fileNameOf(path), path,
                                  clip->picturePath, now, clip->beginTime, clip->endTime);
    else
        files->addLocalPictureRecord(recordId, m_cameraParam.strGUID, m_cameraParam.strGroupGUID, fileNameOf(path),
                                     path, now);
    return recordId;
}

FileOrigin CBaseCameraPlaybackController::GetFileOrigin() const
{
    return {operationSubject(m_cameraParam), m_cameraParam.strGroupGUID};
}

OperationSubject CBaseCameraPlaybackController::operationSubject(const ovixzentor::ElementParam& camera) const
{
    // The values are matched by position, so their order must follow the fields of
    // OperationSubject; the local name and the name would change places without a compile error.
    // The device comes from the current binding, the camera from the argument.
    return {m_deviceParam.deviceName, m_deviceParam.deviceCategory, camera.strLocalName,
            camera.strName,           LogElementType::Camera,       camera.strGUID};
}

void CBaseCameraPlaybackController::writeLog(OperationLog code, const ovixzentor::ElementParam& camera,
                                             const std::string& recordId, std::time_t time) const
{
    const OperationSubject who = operationSubject(camera);
    OperationFiles files;
    // The id lands in one field only: the picture for a snapshot, the video for any other code.
    if (code == OperationLog::PlaybackSnapshot)
        files.picture = recordId;
    else
        files.video = recordId;
    // Zero stands for no time given. The start of a clip passes one, since it is logged after the
    // event.
    if (time)
        CLocalLogManager::Instance()->writeOperationLogWithTime(time, code, who, files);
    else
        CLocalLogManager::Instance()->writeOperationLog(code, who, files);
}

NoticeSubject CBaseCameraPlaybackController::subject() const
{
    return subjectOf(m_cameraParam);
}

NoticeSubject CBaseCameraPlaybackController::subjectOf(const ovixzentor::ElementParam& camera) const
{
    return {QString::fromStdString(camera.strName), QString::fromStdString(camera.strGUID)};
}

bool CBaseCameraPlaybackController::fail(const QString& headline) const
{
    // GetErrorInfo() is given no code, so this has to follow the failed call directly, before
    // another call can leave a different error. The fixed false lets a caller report and return in
    // one statement.
    CInformationMgr::Instance()->ShowLastErrorInfo(CErrorInfoMgr::Instance()->GetErrorInfo(), subject(), headline,
                                                   window());
    return false;
}

// States

void CBaseCameraPlaybackController::SetUIState(int id, bool value)
{
    // The other ids end with the mapped value. A change of the sound's also becomes an event,
    // which passes through the switch of OnPlaybackEvent() without a case and so reaches the
    // delegate.
    if (!SetMappedValue(id, value) || id != SoundEnabled)
        return;
    CPlaybackRemoteEvent event(EventState::SoundEnableChanged);
    event.SetSoundEnable(value);
    emitPlaybackEvent(event);
}

bool CBaseCameraPlaybackController::IsSoundEnabled() const
{
    return GetMappedBool(SoundEnabled);
}

void CBaseCameraPlaybackController::GetRealRects(QMap<int, QPolygon>& rects) const
{
    // Adds to the caller's map: an equal key is overwritten, other entries stay.
    for (auto it = m_realRects.cbegin(); it != m_realRects.cend(); ++it)
        rects.insert(it.key(), it.value());
}

void CBaseCameraPlaybackController::OnRealRects(const QMap<int, QPolygon>& rects)
{
    // Merged by key, so a polygon that this report leaves out keeps its last shape.
    for (auto it = rects.cbegin(); it != rects.cend(); ++it)
        m_realRects.insert(it.key(), it.value());
}

void CBaseCameraPlaybackController::OnDrawDigitalZoom(const QVector<AvBridge::Sharp>& shapes)
{
    if (m_pPlayback)
        m_pPlayback->SetRegion(std::vector<AvBridge::Sharp>(shapes.begin(), shapes.end()), 0);
}

void CBaseCameraPlaybackController::GetPlaybackState(PlaybackState& state) const
{
    // Without a player the caller's state stays as it was. While nothing plays, only bPlaying,
    // bSyncMode and the ability flags are written, so the caller should pass a fresh state if old
    // values would mislead it.
    if (!m_pPlayback)
        return;
    state.bPlaying = m_pPlayback->IsPlaybacking();
    if (state.bPlaying) {
        state.bReverse = m_pPlayback->IsReversePlaybacking();
        state.bPaused = m_pPlayback->IsPause();
        state.bSingleFrame = m_pPlayback->IsFrame();
        state.bClipping = m_pPlayback->IsClips();
        state.iSpeed = m_pPlayback->GetPlaybackSpeed();
        state.tmOSD = m_pPlayback->GetOSDTime();
        state.bSoundOpen = m_pPlayback->IsOpenSound();
        state.uVolume = m_pPlayback->GetVolume();
        state.strCameraGuid = m_cameraParam.strGUID;
    }
    state.bSyncMode = m_bSyncMode;
    state.abilityFlags = GetAbilityFlags();
}

bool CBaseCameraPlaybackController::RestorePlaybackState(const PlaybackState& state)
{
    // A refusal comes before anything is changed. True at the end says that the state was
    // accepted, not that the player started: a failed start does not alter the answer.
    if (!m_pPlayback || !m_pPlayback->IsEnable() || !CheckPlaybackPermission(m_cameraParam.strGUID, window(), true))
        return false;
    m_savedState = state;
    if (state.bPlaying) {
        // A running clip belongs to the playback about to be replaced, so it ends first;
        // reapplySavedState() begins a new one if the saved state was clipping.
        if (m_pPlayback->IsClips())
            m_pPlayback->StopClips();
        // Set before the start, since a start reported on this thread is handled by onStarted()
        // before the call returns, and would otherwise miss the restoration.
        m_bRestorePending = true;
        const bool started =
            state.bReverse ? StartReversePlayback(state.tmOSD, false) : StartSequencePlayback(state.tmOSD, true);
        if (started)
            SetPlaybackTime(state.tmOSD);
    } else if (m_pPlayback->IsPlaybacking() || m_pPlayback->IsAbortToPlayback()) {
        m_pPlayback->StopPlayback(false, Bedrock::Error::kNoError.module, 0, false);
        m_actionStates.UpdateStoppedUIState();
        emit SignalPlayStateChanged();
    } else if (state.bSyncMode) {
        m_actionStates.UpdateStoppedUIState();
    }
    SetAbilityFlags(state.abilityFlags);
    return true;
}

void CBaseCameraPlaybackController::SetSyncMode(bool sync)
{
    m_bSyncMode = sync;
    if (sync)
        m_actionStates.UpdateSyncModeUIState();
    else
        m_actionStates.UpdateCurrentUIState();
}

void CBaseCameraPlaybackController::reapplySavedState()
{
    // The copy is taken and the flag cleared before any call below, because these raise reports
    // that can be handled at once: one that leads back to onStarted() must not begin the
    // restoration again.
    const PlaybackState saved = m_savedState;
    m_bRestorePending = false;
    // A speed of 0 counts as none saved. Speed comes first, while the player still runs; pause and
    // single frame follow in that order, so a state with both flags ends on the single frame.
    if (saved.iSpeed != 0)
        SetSpeedTo(saved.iSpeed);
    if (saved.bPaused)
        Pause(true);
    if (saved.bSingleFrame)
        Frame();
    if (saved.bSyncMode)
        SetSyncMode(true);
    if (saved.bClipping)
        StartClips();
    // A sound that does not open is passed over without a notice, and the rest of the restored
    // state stands.
    if (saved.bSoundOpen && m_pPlayback->OpenSound())
        m_pPlayback->SetVolume(saved.uVolume);
}

} // namespace OvixPlayWindow
