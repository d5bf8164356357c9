// One cell of the split grid. It is a facade over the camera side that its base shares with the analysis-task
// window: the overlays, the live view, the menu's commands, the alarm strip and the pointer each have a class of their
// own, and none of them knows this one.
#pragma once

#include <ScreenModelKit/ItemRoles.h>
#include <playwindow/controller/LiveView/LiveViewEvent.h>
#include <playwindow/controller/Window/PlayWindow.h>
#include <playwindow/ui/LiveView/LiveViewMenuMgr.h>
#include <playwindow/ui/Playback/PlaybackMenuParam.h>
#include <playwindow/ui/Window/PlayWindowBase.h>

class CLiveViewControllerPlugin;
class CLiveViewPlaybackPlugin;
class CPTZControlWnd;

namespace ovixzentor {
class IAudioInput;
class ICamera;
} // namespace ovixzentor

namespace OvixPlayWindow {
class AudioStreamPlayWnd;
class CInstantPlaybackDisplayWnd;
} // namespace OvixPlayWindow

class CStreamPlayWindow : public CPlayWindowBase, public OvixPlayWindow::IPlayWindow {
    Q_OBJECT

public:
    // The menu offers those of the listed live-view actions that the window can carry out, and the playback menu
    // those of the playback actions. With the instant-playback flag the window can play its camera's latest records
    // in place of the live picture. The playback plug-in, which may be null, serves no playback that the window
    // offers, so it does not keep it.
    CStreamPlayWindow(QList<CLiveViewMenuMgr::LiveViewActionType>& listLiveViewActions,
                      QList<OvixPlayWindow::PlaybackMenuParam::PlaybackActionType>& listPlaybackActions,
                      CLiveViewControllerPlugin* pElementSource, CLiveViewPlaybackPlugin* pPlaybackPlugin,
                      QWidget* pParent, bool bInstantPlayback, int iClientType);
    ~CStreamPlayWindow() override;

    // The page's controllers hold the window by its face; what the base carries out is handed on to it.
    QWidget* GetWidget() const override;
    void RelaySignals(OvixPlayWindow::CPlayWindowSignals& relay) override;
    void SetPlayWindowSelected(bool selected) override;
    int GetWindowIndex() const override;
    QRect GetPlayRect() const override;
    CLiveViewController* GetLiveViewController() const override;
    void ClearAllBuffer() override;
    bool IsZeroChannelZoomIn() const override;
    bool IsZeroChannelZoomOut() const override;
    bool StartCycle(const QStringList& cameraGuids, const std::vector<int>& streamTypes, unsigned cycleTime) override;
    void StopPreviewCycle() override;
    std::vector<ovixzentor::ICamera*> GetCycleCameraQueue() const override;
    bool isFisheyeShow() const override;

    void SetWndIndex(int index);

    // Whose drags are accepted besides those of other play windows.
    void SetDragSourceList(const QList<QObject*>& sources);
    // Ends the menu with an action of the page; null takes it away.
    void SetExtraAction(QAction* action);

    // How many windows the page's division shows; more than nine leave no room for the bottom toolbar.
    void SetWndNum(int iCount) override;
    void UpdateToolBarVisible(bool bShow);
    // After the host docked its toolbar or switched its bottom bars on or off: the docked toolbar takes its room from
    // the picture, and the on-video tools take presses only above a bar.
    void UpdateOnScreenPtzRect();
    void SetLiveViewUpdatesEnabled(bool enabled) override;

    // The alarm strip floats above every window of the screen, so it has to hear what happens to the page.
    void SetFullScreen(bool fullScreen);
    void setMainViewHidden(bool hidden);
    void hideCameraStateBar(bool pageVisible);
    void onMainFrameMoved();

    // A failure has been shown to the operator when this returns false.
    bool StartLiveView(const std::string& strCameraGuid, int iStreamType, bool bFlag) override;
    void StopLiveView() override;
    void SetStreamType(int streamType, bool flag) override;
    // Stops the live view if it shows this camera.
    void RemoveCamera(const std::string& strCameraGuid) override;

    // What the window shows in place of a picture while it plays an audio input; made when first asked for.
    OvixPlayWindow::AudioStreamPlayWnd* GetAudioStreamPlayWnd();
    bool IsAudioPreview() const override;
    bool StartAudioPreview(ovixzentor::IAudioInput* audioInput) override;
    ovixzentor::IAudioInput* GetAudioInput() const override;
    bool IsAudioRecord() const override;
    bool SwitchAudioRecord() override;
    // Stops the audio preview if it plays this audio input.
    void RemoveAudioInput(const std::string& strGuid) override;

    // Plays the camera's records from that many seconds back in place of its live picture; not for a zero channel.
    void StartInstantPlayback(ovixzentor::ICamera* camera, int seconds) override;
    // Whether the recorded picture shows.
    bool IsInstantPlayback() const;

    bool IsPreviewing() const override;
    ovixzentor::ICamera* GetPreviewCamera() const override;
    /// Zooms a live zero channel onto the sub-picture at (x, y), fractions of the picture, or back out.
    bool ZeroChannelZoom(float x, float y, bool zoomIn) override;

    void Capture();
    void StartRecord() override;
    void StopRecording();
    bool IsRecording() const override;

    /// The sound of what the window shows: its instant playback, an audio input that plays, or the live view.
    bool OpenSound();
    void CloseSound();
    bool IsOpenSound() const;
    unsigned short GetVolume() const;
    void SetVolume(unsigned short volume);

    // The handle that the picture is drawn on. Asking for it gives the window and what lies above its picture a
    // handle of their own, as a live start does, but not the other windows of the grid or the rim around the selected
    // one: a rim with a handle of its own would lie over the window that it marks.
    WId GetVideoWinId() const override;

    bool IsStreamCycling() const override;
    bool IsCyclePaused() const override;
    // Toggles between paused and running.
    bool PauseCycle() override;
    bool StepCycle(bool next) override;
    unsigned GetCycleTime() const override;
    void SetCycleTime(unsigned cycleTime);
    bool InsertCycleCamera(const std::string& cameraGuid, unsigned position) override;
    // Shows the camera in its turn's place; the cycle goes on with its next camera. False unless the cycle runs.
    bool TemporaryCyclePreview(const std::string& cameraGuid, int streamType) override;
    CLiveViewMenuMgr* GetLiveViewMenuMgr() const;

    // While the fisheye expansion shows, its state can be saved through the page.
    void getFisheyeInfo() override;

    /// For good: the bottom bar keeps the play type that it has, whatever the window goes on to show.
    void SetTimeSliderFixed() override;
    CPTZControlWnd* GetPtzControlWnd() const;

signals:
    void signalStreamChangedLiveView(const ovixzentor::StrGUID& strGUID, ScreenModelKit::CItemType enumItemType);
    void signalUploadPrevieErrorCode(int module, int code);

private:
    void connectCore();
    /// Null unless the window shows its instant playback.
    OvixPlayWindow::CInstantPlaybackDisplayWnd* shownInstantPlayback() const;
};

// The camera window behind the face that the page's controllers hold it by; null for null.
CStreamPlayWindow* StreamPlayWindowOf(OvixPlayWindow::IPlayWindow* window);
const CStreamPlayWindow* StreamPlayWindowOf(const OvixPlayWindow::IPlayWindow* window);
