// The live view of one play window: starts, switches and stops it, and reacts to what the stream reports.
#pragma once

#include "LiveViewEvent.h"
#include "LiveViewRecorder.h"
#include "LiveViewSnapshots.h"
#include "LiveViewVoiceTalk.h"
#include "StreamErrorFilter.h"
#include "VideoLayers.h"
#include "WindowPreview.h"

#include <LiveCore/GoodsInfo.h>
#include <ovixzentor/IToolbarConfig.h>
#include <ovixzentor/Records.h>

#include <QObject>

#include <map>
#include <memory>

class CGoodsInfoOverlay;
class CLiveManualThermometryData;
class CLiveViewControllerPlugin;
class CThermometricData;

namespace OvixPlayWindow {
class CPreviewCycleWrapper;
}

/// For the GUI thread, apart from `Update`. A command that fails has told the operator why.
class CLiveViewController : public QObject, public LiveCore::CPreviewObserver {
    Q_OBJECT

public:
    /// `window` is the parent of the controller, its notices and its dialogs. The element source may be null.
    CLiveViewController(QWidget* window, QWidget* videoWidget, CLiveViewControllerPlugin* elementSource);
    ~CLiveViewController() override;

    /// An id that names no camera leaves a running live view alone. Ends the window's camera cycle.
    bool StartLiveView(const std::string& elementId, int streamType, bool flag = false);
    /// Ends the window's camera cycle too.
    void StopLiveView();

    // The window's camera cycle: the cameras take turns in it, one each dwell time, the first at once.
    enum CycleState : int { CycleStopped = 0, Cycling = 1, CyclePaused = 2 };
    /// An id that names no camera keeps its place in the queue and is passed over. False, and a running live view
    /// stays, when the lists differ in length.
    bool StartLiveCycle(const std::vector<std::string>& elementIds, const std::vector<int>& streamTypes,
                        unsigned cycleTime);
    void StopCycle();
    /// Toggles between paused and running.
    bool PauseCycle();
    bool StepCycle(bool next);
    bool IsStreamCycling() const;
    bool IsCyclePaused() const;
    unsigned GetCycleTime() const;
    void SetCycleTime(unsigned cycleTime);
    /// A copy; null entries included.
    std::vector<ovixzentor::ICamera*> GetCycleCameraQueue() const;
    /// The first queued camera that belongs to a group, while cycling.
    ovixzentor::ICamera* GetCycleCamera() const;
    bool InsertCamera(const std::string& elementId, unsigned position);
    bool TemporaryPreview(const std::string& elementId, int streamType);
    bool IsInCycleQueue(const std::string& elementId) const;
    /// The camera has left the system: the window stops showing it, and it leaves the cycle, which ends when
    /// nothing is left.
    void RemoveCamera(const std::string& elementId);
    void SetStreamType(int streamType, bool flag) { GetPreview().SetStreamType(streamType, flag); }

    bool IsPreviewing() const { return GetPreview().IsPreview(); }
    /// The stream has failed and has not come back yet.
    bool IsErrorReported() const { return m_errorFilter.isErrorReported(); }
    /// Null unless previewing.
    ovixzentor::ICamera* GetPreviewCamera() const { return m_preview.camera(); }
    /// False, and nothing is copied, unless previewing.
    bool getCameraDeviceData(ovixzentor::CameraChannelData& channel, ovixzentor::CameraDeviceData& device) const;
    int GetLastStreamTypeOfRealStream() const { return GetPreview().GetLastStreamTypeOfRealStream(); }
    void RefreshPlay() { GetPreview().RefreshPlay(); }
    void ClearAllBuffer() { GetPreview().ClearAllBuffer(); }
    std::string GetLumoSession() const { return GetPreview().GetLumoSession(); }
    std::string GetLumoStreamGUID() const { return GetPreview().GetLumoStreamGUID(); }
    bool getPreviewFlag() const { return GetPreview().IsRendering(); }

    /// For what needs neither a right nor a notice: the volume, closing the sound, the marks in the picture.
    LiveCore::CPreviewICamera& GetPreview() { return m_preview.library(); }
    const LiveCore::CPreviewICamera& GetPreview() const { return m_preview.library(); }

    bool StartRecord() { return m_recorder.StartRecord(); }
    void StopRecording() { GetPreview().StopRecord(); }
    bool IsRecord() const { return GetPreview().IsRecord(); }
    enum RecordType : int { NoRecord = -1, ManualRecord = 6 };
    int GetRecordType() const { return IsRecord() ? ManualRecord : NoRecord; }

    bool StartCapture() { return m_snapshots.LiveViewCapture(); }
    bool CustomCapture() { return m_snapshots.CustomCapture(); }
    void EmailCapture() { m_snapshots.EmailCapture(); }
    bool PrintCapture() { return m_snapshots.PrintCapture(); }

    bool OpenSound();

    /// The two-way audio of the previewed camera.
    OvixPlayWindow::CLiveViewVoiceTalk& VoiceTalk() { return m_voiceTalk; }
    const OvixPlayWindow::CLiveViewVoiceTalk& VoiceTalk() const { return m_voiceTalk; }

    /// While a camera is previewed, the function paints over its picture in that layer, until a null one takes it
    /// away, which always succeeds.
    bool RegisterDrawFun(VideoLayer layer, LiveCore::DrawFun fun);
    /// Digital zoom, in fractions of the picture; (1, 1, 0, 0) shows the whole picture again.
    bool SetDisplayRegion(float left, float top, float right, float bottom)
    {
        return GetPreview().SetDisplayRegion(left, top, right, bottom);
    }
    /// Shapes that the player draws over the picture; an empty list clears them.
    void OnDrawDigitalZoom(const QVector<AvBridge::Sharp>& shapes);

    // What the stream carries besides the picture: thermometry of a thermal camera and goods information
    // (LiveViewThermometry.cpp). Each is false without a receiver or a preview.

    /// The temperatures of the rules that the stream carries go to the receiver, until `CloseThermometricData`.
    bool GetManualThermometryData(CThermometricData* receiver);
    bool CloseThermometricData();
    /// Opens the receiver's stream of manual rules for the previewed camera.
    bool StartGetThermometry(CLiveManualThermometryData* receiver);
    /// Closes the receiver's stream and forgets its rules; the result is that of the closing.
    bool StopCallBack(CLiveManualThermometryData* receiver);
    /// At that place, in fractions of the picture; the size is the picture's as the caller sees it.
    bool GetTemperatureData(AvBridge::TemperatureData& data, int width, int height, float x, float y) const;
    /// The receiver labels the goods that the previewed camera recognises over its picture, until
    /// `CloseGoodsInfoData`; also false for a camera that labels none. The labels are drawn in the ui, which hands
    /// in the callback that draws with the receiver.
    bool GetGoodsInfoData(LiveCore::GoodsInfoDataFun callback, CGoodsInfoOverlay* receiver);
    /// Always true. When it returns the receiver is not drawing and is never called again.
    bool CloseGoodsInfoData();

    /// True when the camera's device checks stream keys and refuses the one that the host keeps for it.
    bool GetCheckInfoCfg(const ovixzentor::ICamera* camera) const;

    // What the previewed camera's device does besides streaming; each answers false or 0 while nothing plays.
    /// Whether the channel's head tracks by itself: from the cache, or else asked of the device.
    bool IsTrackSupported();
    /// 0 when the device cannot be asked, 1 while tracking is off, 2 while it is on.
    int GetTrackEnable();
    /// Switches the tracking over and answers the new state, or 0. Any thread; a question goes to the GUI thread.
    int TrackEnable();
    /// The camera's manual-thermometry ability, which also asks for its thermal set-up after each start.
    bool GetCameraAbilityFlag() const;
    /// The camera's cancel-alarm ability: its detector can be silenced.
    bool GetCameraAbilityFlag2() const;
    /// Ends the alarm of the device's detector; returns at once.
    void SetDetectorSilence();
    /// `stop` switches the detection of unusual sound off, else on.
    bool ChangeAudioDection(bool stop, int value);
    bool IsAudioDection() const;
    /// For a zero channel: whether it may zoom in, whether it shows all its sub-pictures.
    bool IsZeroChannelZoomIn() const;
    bool IsZeroChannelZoomOut() const;
    /// Zooms a zero channel onto the sub-picture at (x, y), fractions of the picture, or back out.
    bool ZeroChannelZoom(float x, float y, bool zoomIn);
    bool SetAreaRegion(const std::vector<AvBridge::Sharp>& shapes);
    bool SetEnableShowShieldedArea(bool show, int layer) { return GetPreview().SetEnableShowShieldedArea(show, layer); }
    bool SetEnableShowWasteGasInfo(bool show, int layer) { return GetPreview().SetEnableShowWasteGasInfo(show, layer); }
    bool SetFirePointInfo(int mask, bool show) { return GetPreview().SetFirePointInfo(mask, show); }
    bool SetSmartRule(bool show) { return GetPreview().OpenSmartRule(show); }
    ovixzentor::IToolbarConfig* GetToolbarConfig() const;
    /// Asks the operator whether the dome's lens multiplier may be set so that it can track; on the GUI thread.
    bool AskToSetMultiplier();
    /// Brings the auto-tracking entry of the menu up to date, as the menu opens.
    void OnMenuShow();

    void Update(const Param& param) override;

signals:
    /// Whether the menu offers auto-tracking, and the tracking state; 0 when it is not known.
    void SignalTrackMenuState(bool trackSupported, int trackEnable);
    void SignalUpdateCycleState(int state);
    /// The window's own round is about to leave the camera that it shows, for another or for none.
    void SignalCycleCameraLeaving();
    /// The window's own round has started the camera that it went on to.
    void SignalCycleCameraShown();
    /// Emitted on the library's thread.
    void SignalUpdateLiveViewState(const OvixPlayWindow::CLiveViewEvent& eventLiveView);
    void SignalCustomPlayWindowToolBarChanged(const ovixzentor::ToolbarStruct& struToolbar);
    void SignalRecordFinishFileState();
    /// A stream failure has switched the temperature display off.
    void SignalCloseShow();
    void SignalShowErrorInfo(int iFirstErrorCode, int iSecondErrorCode);
    void SignalShowErrorString(QString strErrorInfo, QString strObjectName, QString strUnitInfo);
    /// The previewed camera's two-way audio started or ended.
    void SignalUpdateVoiceTalkState(bool bTalk);
    void signalPlaySucceed(bool bSucceed);
    /// On the GUI thread, as the controller takes a state up and before the window's presenter hears of it. The
    /// camera is null when it has left the site meanwhile.
    void SignalStateHandled(int state, const ovixzentor::ICamera* camera);
    /// A snapshot has been taken for the operator to name, print or mail.
    void SignalSnapshotToName(const QString& path);
    void SignalSnapshotToPrint(const QString& path, const QString& cameraName, const QString& created);
    void SignalSnapshotToMail(const QString& path, const QString& content);

private:
    void OnUpdateLiveViewState(const OvixPlayWindow::CLiveViewEvent& event);
    void onStreamFailed(ovixzentor::ICamera* camera, Bedrock::Error::ErrorCode error);
    void announceReconnection(const std::string& cameraId);
    void fallBackToAnotherStream(ovixzentor::ICamera& camera);
    void readCameraData(const ovixzentor::ICamera& camera);
    ovixzentor::ICamera* findCamera(const std::string& elementId) const;
    bool startCamera(ovixzentor::ICamera& camera, int streamType);
    void stopPreview();
    void showCycleCamera(ovixzentor::ICamera* camera, int streamType);
    /// The login and channel of the previewed camera, read on the GUI thread from any thread.
    bool previewedChannel(int& login, int& channel);
    void startThermalSetUp(const ovixzentor::ICamera& camera);

    QWidget* const m_pVideoWidget;
    CLiveViewControllerPlugin* m_pElementSource;
    OvixPlayWindow::CWindowPreview m_preview;
    OvixPlayWindow::CStreamErrorFilter m_errorFilter;
    OvixPlayWindow::CLiveViewRecorder m_recorder;
    OvixPlayWindow::CLiveViewSnapshots m_snapshots;
    OvixPlayWindow::CLiveViewVoiceTalk m_voiceTalk;
    ovixzentor::CameraChannelData m_struChannelData;
    ovixzentor::CameraDeviceData m_struDeviceData;
    /// The stream in use is a substitute and has shown no picture yet.
    bool m_bTryingFallback = false;
    std::unique_ptr<OvixPlayWindow::CPreviewCycleWrapper> m_pCycle;
    std::map<const ovixzentor::ICamera*, int> m_cycleStreamTypes;
};
