// Plays the records of one camera in one window: binds the camera, its record files and the window to a player,
// carries the player's notifications to the GUI thread, moves the time slider, writes the operation log of
// playback, clips and captures, and keeps the playback actions' states.
#pragma once

#include "AbstractPlaybackController.h"
#include "PlaybackAbility.h"
#include "PlaybackActionStates.h"
#include "PlaybackMenu.h"
#include "PlaybackPermission.h"
#include "PlaybackRemoteEvent.h"
#include "PlaybackString.h"
#include "PlaybackThermometricData.h"

#include <OvixGUIToolkit/core/DataObjectMapper.h>
#include <ReplayCore/PlaybackCamera.h>
#include <ScreenModelKit/InformationMgr.h>
#include <ScreenModelKit/LocalLogManager.h>
#include <ovixzentor/ICamera.h>
#include <ovixzentor/IElement.h>
#include <ovixzentor/Records.h>
#include <playwindow/logical/LocalFiles/WrittenFiles.h>

#include <QByteArray>
#include <QMap>
#include <QPointer>
#include <QPolygon>
#include <QTimer>
#include <QVector>
#include <QWidget>

#include <chrono>
#include <ctime>
#include <deque>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace OvixPlayWindow {

/// For the GUI thread. The player's calls return at once; only the reading of the camera's abilities, when a
/// camera is bound, waits for the device, and for at most kAbilityWait.
class CBaseCameraPlaybackController : public CAbstractPlaybackController,
                                      public ReplayCore::CPlaybackObserver,
                                      public CPlaybackAbility,
                                      public CPlaybackPermission,
                                      public CPlaybackString,
                                      public OvixGUIToolkit::CDataObjectMapper {
    Q_OBJECT

public:
    using ActionType = PlaybackMenuParam::PlaybackActionType;
    static constexpr std::chrono::milliseconds kOSDInterval{300};
    static constexpr std::chrono::milliseconds kAbilityWait{2000};

    /// What a window's playback was, so that it can be taken up again.
    struct PlaybackState {
        static constexpr int kEmpty = -1;
        int iCallerValue = kEmpty;
        bool bPlaying = false;
        bool bReverse = false;
        bool bPaused = false;
        bool bSingleFrame = false;
        bool bSyncMode = false;
        bool bClipping = false;
        int64_t tmOSD = kEmpty;
        int32_t iSpeed = 0;
        bool bSoundOpen = false;
        uint16_t uVolume = 0;
        CPlaybackAbility::AbilityFlags abilityFlags;
        std::string strCameraGuid;
    };

    CBaseCameraPlaybackController(QObject* parent, bool synchronous);
    ~CBaseCameraPlaybackController() override;

    int GetPort() override;
    void RegisterDrawFun(ReplayCore::DrawCallback callback, void* user, unsigned int flags) override;
    void RegisterAudioDBCBFun(ReplayCore::AudioLevelCallback callback, void* user) override;
    bool SetDisplayRegion(float left, float top, float right, float bottom) override;
    virtual void SetPlaybackDelegate(QObject* delegate);
    virtual void Clear();

    /// Runs on a thread of the library.
    void Update(const ReplayCore::CPlaybackObserver::Param& param) override;

    bool SetPlaybackParams(const ovixzentor::IElement* element, const std::vector<ReplayCore::CPlaybackFile*>& files,
                           bool paramsFlag, bool initAbility);
    void SetPlayWnd(QWidget* widget) { m_pPlayWnd = widget; }
    /// Binds the actions' states to the menu's actions; null leaves them unbound.
    void SetPlaybackMenu(IPlaybackMenu* menu);

    void GetPlaybackState(PlaybackState& state) const;
    bool RestorePlaybackState(const PlaybackState& state);

    const ovixzentor::IElement* GetElement() const { return m_pElement; }
    ovixzentor::ElementParam GetCameraParam() const { return m_cameraParam; }
    ReplayCore::CPlaybackCamera* GetPlayback() const { return m_pPlayback.get(); }
    QWidget* GetPlayWnd() const { return m_pPlayWnd; }
    IPlaybackMenu* GetPlaybackMenu() const { return m_pMenuObject ? m_pMenu : nullptr; }
    QObject* GetPlaybackDelegate() const { return m_pPlaybackDelegate; }
    CPlaybackThermometricData* GetThermometricData() const { return m_pThermometricData.get(); }
    /// The session of a cloud device's records; empty for the others.
    std::string GetLumoSession() const { return m_strLumoSession; }
    bool IsSyncMode() const { return m_bSyncMode; }
    /// In step with other windows, which pause, seek and change speed for it.
    void SetSyncMode(bool sync);
    bool IsTemperatureShown() const { return m_bTemperatureShown; }
    bool IsCondoraOpen() const { return m_bCondoraState; }
    bool IsAudioChannel() const { return m_cameraParam.iElementType == ovixzentor::IElement::AudioInput; }
    bool IsSoundEnabled() const;
    void GetRealRects(QMap<int, QPolygon>& rects) const;

    // Starting and controlling the playback. Each refuses, with false, without a player or a bound camera.
    bool StartSequencePlayback(std::time_t time, bool flag);
    bool StartReversePlayback(std::time_t time, bool flag);
    bool StartConvertPlayback(int resolution, int bitRate, int frameRate, std::time_t time);
    bool StartPrivacyPlayback(bool privacy, std::time_t time);
    bool Pause(bool pause);
    bool Frame();
    bool Normal();
    bool Fast();
    bool Slow();
    bool SetSpeedTo(int speed);
    bool CanChangeSpeed() const;
    bool SetPlaybackTime(std::time_t time);
    /// Goes to the record file of that index in the list bound to the player.
    bool SetPlaybackByFile(uint64_t fileId);
    /// The recorder steps the picture: the first call stands on the picture at `time`, each further one shows the
    /// next. Not for cloud devices, nor while paused.
    bool SDKFrame(std::time_t time);
    /// Ends the recorder's stepping and plays on from the picture shown; true when it was not stepping.
    bool CancelSDKFrame(std::time_t time);
    void StopPlayback();

    bool Snapshot(bool notify, QWidget* parent);
    /// A picture in the format of that type, whatever the capture format is set to.
    bool SnapshotByType(AvBridge::SnapshotType type, bool notify, QWidget* parent);
    /// A picture of a camera's playback, which the operator is then asked to name (SignalSnapshotToName); it is
    /// registered once it has its name.
    bool CustomCapture(QWidget* parent);
    bool StartClips();
    bool StopClips();
    bool IsClips() const;
    bool OpenSound();
    bool CloseSound();
    bool SetVolume(uint16_t volume);
    uint16_t GetVolume() const;
    bool IsOpenSound() const;
    void SetTemperatureShown(bool shown);
    /// The temperature at that place of the picture, in fractions of it, as the record shown holds it.
    bool GetTemperatureData(AvBridge::TemperatureData& data, int width, int height, float x, float y) const;
    /// 0 leaves the panoramic view, 1 enters it, kCondoraFromCamera takes up what the camera kept.
    void SetCondoraState(int state);
    static constexpr int kCondoraFromCamera = -1;
    /// Where the panoramic view is, for the player of a panoramic device's camera; false for other cameras.
    bool SetCondoraPlayBackParam(const ovixzentor::ICamera::CondoraPlayBackStruct& record);
    /// 1 when the camera links to a panoramic device.
    int GetPanoramicSupport() const { return m_iPanoramicSupport; }
    bool DisplayOnAnotherWindow(unsigned int index, QWidget* widget);
    void StopDisplayOnAnotherWindow();
    bool GetPictureSize(unsigned& width, unsigned& height);
    /// Takes the window, the camera and the files away from the player, which stops.
    void ClearPlaybackCamera();
    /// Only while it plays.
    void ClearPlaybackFileByTime(std::time_t begin, std::time_t end);
    /// Kept for the next forward start, which hands them to the player: smart play runs quickly through the
    /// records without an event, at that speed code (-1 for the player's own).
    void SetSmartPlayOption(bool smart, int speed);
    /// Smart play of the running playback: on or off, its mode and its speed (ReplayCore::CBasePlayback).
    bool SetSmartPlayControl(bool smart);
    bool SetSmartPlayControlMode(int mode);
    bool SetSmartPlayControlSpeed(int speed);
    /// A report of a cloud playback: kind 0 is a failure, which the windows hear of.
    void LumoPlayCallback(int type, int module, int code);
    /// True only when the device checks stream keys and refuses the one kept for the camera.
    bool CheckStreamKey(const ovixzentor::ICamera* camera) const;

    std::time_t GetOSDTime() const;
    int GetPlaybackSpeed() const;
    int GetStreamHandle() const;
    std::string GetLastSnapshotPath() const;
    /// Whose pictures and clips this playback writes, as the host's records and the log know it.
    FileOrigin GetFileOrigin() const;
    bool RefreshPlay();
    bool IsPlaybacking() const;
    bool IsPause() const;
    bool IsFrame() const;
    bool IsReversePlaybacking() const;
    bool IsSequencePlaybacking() const;
    bool IsConvertPlaybacking() const;
    /// The record that plays is a file of network storage, and the player reads it from there.
    bool IsGetStreamFromNAS() const;
    bool IsEnable() const;
    bool IsAbortToPlayback() const;

signals:
    void SignalInitPlayState();
    void SignalReadyPlayState();
    void SignalPlaybackStarted();
    void SignalSwitchFile();
    void SignalPlaybackStopped();
    void SignalUpdateOSDTime(time_t tmOSD);
    void SignalSetPlayTime(time_t tmPlay);
    void SignalPlaySpeedChanged(int iSpeed);
    void SignalSyncPause();
    void SignalCancelPause();
    void SignalRecordChanged(bool bRecord);
    void SignalPictureSizeChanged();
    void SignalPlayStateChanged();
    void SignalAboutToClear(std::string strCameraGuid);
    void SignalCondoraStateChanged(bool bState);
    void signalCondoraStateFromDev(bool bState);
    void SignalLumoPlayException(int iErrorModule, int iErrorCode);
    void SignalLumoStreamKeyInput();
    void signalNeedInputStreamKey();
    void signalInputStreamKey(std::string strCameraGuid, bool);
    void signalFishEyeTriggered();
    void signalCloseFisheye();
    void signalRefreshFisheye();
    void signalPlaybackException(int iErrorModule, int iErrorCode);
    void signalStateAnalyzeResult(QByteArray byteAnalyzeResult);
    void signalPlayBackToolBarShow();
    void SignalParamChanged();
    void SignalPlaybackEvent(OvixPlayWindow::CPlaybackRemoteEvent eventPlayback);
    /// A custom capture was written under a made-up name, at that path.
    void SignalSnapshotToName(const QString& path);

public slots:
    void OnDrawDigitalZoom(const QVector<AvBridge::Sharp>& shapes);
    void OnRealRects(const QMap<int, QPolygon>& rects);

protected:
    void setLumoSession(const std::string& session) { m_strLumoSession = session; }
    /// Takes this controller off its player's observers. When it returns, no report is being handled on the
    /// library's thread, nor will be. Every class that derives from this one calls it first in its destructor:
    /// until then a report may still reach the object while its own members are being destroyed.
    void StopObserving();

private slots:
    void OnPlaybackEvent(const OvixPlayWindow::CPlaybackRemoteEvent& event);
    void OnTimerout();

private:
    friend class CPlaybackActionStates;

    /// For notices: the window that the player draws into.
    QWidget* window() const { return m_pPlayWnd; }
    QWidget* windowOf(QWidget* widget) const { return widget ? widget->window() : window(); }
    ScreenModelKit::NoticeSubject subject() const;
    ScreenModelKit::NoticeSubject subjectOf(const ovixzentor::ElementParam& camera) const;
    /// Shows the last error with the camera's name under the headline; returns false.
    bool fail(const QString& headline) const;
    bool mayStart() const;
    /// What every start hands the player: the time, the sync mode and whether the privacy masks are lifted.
    ReplayCore::PlaybackParam startParam(std::time_t time, bool sync) const;
    int playerStreamMode() const;
    bool startForward(const ReplayCore::PlaybackParam& param, bool flag);
    void rememberSound();
    void readAbilities(const ovixzentor::IElement* element);
    void onError(const CPlaybackRemoteEvent& event);
    void stopTail(const CPlaybackRemoteEvent& event);
    /// Tells the slider the time of the picture shown, if there is one.
    void publishPictureTime();
    void onClipSaved(const CPlaybackRemoteEvent& event);
    void onPictureSaved(const std::string& path);
    /// The player also reports a picture that it was asked for, which the asking code records and logs itself.
    void takenOnRequest(const std::string& path);
    void writeStopLog(const ovixzentor::ElementParam& camera) const;
    void onStarted(bool nextFile);
    /// Takes the moment that a start or a seek asks for, unless it stands for the first or the last of the records.
    void askFor(std::time_t time);
    /// Where a start that names no time goes on from: the last minute of the records when the time asked for last
    /// lay past their end, which ended the playback at once; otherwise the player's own choice, their beginning.
    std::time_t goOnFrom() const;
    /// Whether a stream key is to be asked for, after the device has refused the one kept.
    bool streamKeyPrompted() const;
    void reapplySavedState();
    /// The id of the local file record, or empty when none was written.
    std::string recordLocalFile(const std::string& path, const AvBridge::VideoFileInfo* clip) const;
    ScreenModelKit::OperationSubject operationSubject(const ovixzentor::ElementParam& camera) const;
    void writeLog(ScreenModelKit::OperationLog code, const ovixzentor::ElementParam& camera,
                  const std::string& recordId = {}, std::time_t time = 0) const;
    void emitPlaybackEvent(const CPlaybackRemoteEvent& event);
    bool snapshot(bool notify, QWidget* parent, bool bitmap, bool byType, AvBridge::SnapshotType type);
    /// Sets a state of the actions; the sound's also tells the windows whether sound may be switched on.
    void SetUIState(int id, bool value);
    /// Reads the panoramic view that the camera kept, for the menu, the player and the surface.
    void takeUpCondoraView();
    /// On a thread of the player's.
    static void thermometricDataArrived(long port, ReplayCore::PlaybackAdditionData* data, void* user);

    QPointer<QObject> m_pPlaybackDelegate;
    std::unique_ptr<ReplayCore::CPlaybackCamera> m_pPlayback;
    QPointer<QWidget> m_pPlayWnd;
    IPlaybackMenu* m_pMenu = nullptr;
    QPointer<QObject> m_pMenuObject;
    std::map<unsigned int, QPointer<QWidget>> m_otherWindows;
    const ovixzentor::IElement* m_pElement = nullptr;
    struct BoundFile {
        int kind;
        std::time_t begin;
        std::time_t end;
    };
    /// The files bound to the player, in their order.
    std::vector<BoundFile> m_boundFiles;
    ovixzentor::ElementParam m_cameraParam;
    ovixzentor::CameraDeviceData m_deviceParam;
    ovixzentor::CameraChannelData m_channelParam;
    ovixzentor::StreamParam m_streamParam;
    QTimer m_osdTimer;
    std::time_t m_tmClipStart;
    bool m_bSyncMode = false;
    bool m_bRestorePending = false;
    PlaybackState m_savedState;
    bool m_bFirstTick = false;
    bool m_bSoundRestore = false;
    bool m_bSoundWasOpen = false;
    uint16_t m_uSavedVolume = 0;
    bool m_bParamsFlag = false;
    bool m_bTemperatureShown = false;
    QMap<int, QPolygon> m_realRects;
    int m_iPanoramicSupport = 0;
    bool m_bCondoraState = false;
    std::string m_strLumoSession;
    bool m_bLumoPlayback = false;
    bool m_bSmartPlay = false;
    int m_iSmartPlaySpeed = -1;
    bool m_bQuietError = false;
    std::unique_ptr<CPlaybackThermometricData> m_pThermometricData;
    /// The speed that a file switch takes up again; none while kNoSpeed.
    int m_iSavedSpeed = kNoSpeed;
    static constexpr int kNoSpeed = -100;
    /// Where the last start or seek was asked to go, which stands for the picture's time until a picture shows.
    std::time_t m_tmAskedTime = -1;
    /// A single frame asked for while the player still fetched its first record, taken once it plays.
    bool m_bFramePending = false;
    /// The pictures asked of the player whose report is still to come, the oldest first.
    std::deque<std::string> m_picturesOnRequest;
    /// The device that the log of the last start named.
    std::string m_strStartedDevice;
    int m_iStartedDeviceCategory = -1;
    CPlaybackActionStates m_actionStates{*this};
};

} // namespace OvixPlayWindow
