// One cell of the split grid. It is a facade over the camera side that its base shares with the analysis-task
// window: the overlays, the live view, the menu's commands, the alarm strip and the pointer each have a class of their
// own, and none of them knows this one.
#pragma once

#include <ScreenModelKit/ItemRoles.h>
#include <playwindow/controller/LiveView/LiveViewEvent.h>
#include <playwindow/ui/LiveView/LiveViewMenuMgr.h>
#include <playwindow/ui/Playback/PlaybackMenuParam.h>
#include <playwindow/ui/Window/PlayWindowBase.h>

class CLiveViewControllerPlugin;
class CLiveViewPlaybackPlugin;
class CPTZControlWnd;

namespace ovixzentor {
class ICamera;
}

namespace OvixPlayWindow {
class AudioStreamPlayWnd;
class CInstantPlaybackDisplayWnd;
} // namespace OvixPlayWindow

class CStreamPlayWindow : public CPlayWindowBase {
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

    void SetWndIndex(int index);

    // Whose drags are accepted besides those of other play windows.
    void SetDragSourceList(const QList<QObject*>& sources);
    // Ends the menu with an action of the page; null takes it away.
    void SetExtraAction(QAction* action);

    // How many windows the page's division shows; more than nine leave no room for the bottom toolbar.
    void SetWndNum(int iCount);
    void UpdateToolBarVisible(bool bShow);
    // After the host docked its toolbar or switched its bottom bars on or off: the docked toolbar takes its room from
    // the picture, and the on-video tools take presses only above a bar.
    void UpdateOnScreenPtzRect();
    void SetLiveViewUpdatesEnabled(bool enabled);

    // The alarm strip floats above every window of the screen, so it has to hear what happens to the page.
    void SetFullScreen(bool fullScreen);
    void setMainViewHidden(bool hidden);
    void hideCameraStateBar(bool pageVisible);
    void onMainFrameMoved();

    // A failure has been shown to the operator when this returns false.
    bool StartLiveView(const std::string& strCameraGuid, int iStreamType, bool bFlag);
    void StopLiveView();
    void SetStreamType(int streamType, bool flag);
    // Stops the live view if it shows this camera.
    void RemoveCamera(const std::string& strCameraGuid);

    // What the window shows in place of a picture while it plays an audio input; made when first asked for.
    OvixPlayWindow::AudioStreamPlayWnd* GetAudioStreamPlayWnd();
    bool IsAudioPreview() const;
    // Stops the audio preview if it plays this audio input.
    void RemoveAudioInput(const std::string& strGuid);

    // Plays the camera's records from that many seconds back in place of its live picture; not for a zero channel.
    void StartInstantPlayback(ovixzentor::ICamera* camera, int seconds);
    // Whether the recorded picture shows.
    bool IsInstantPlayback() const;

    bool IsPreviewing() const;
    ovixzentor::ICamera* GetPreviewCamera() const;
    /// Zooms a live zero channel onto the sub-picture at (x, y), fractions of the picture, or back out.
    bool ZeroChannelZoom(float x, float y, bool zoomIn);

    void Capture();
    void StartRecord();
    void StopRecording();
    bool IsRecording() const;

    /// The sound of what the window shows: its instant playback, an audio input that plays, or the live view.
    bool OpenSound();
    void CloseSound();
    bool IsOpenSound() const;
    unsigned short GetVolume() const;
    void SetVolume(unsigned short volume);

    // The handle that the picture is drawn on. Asking for it gives the window and what lies above its picture a
    // handle of their own, as a live start does, but not the other windows of the grid or the rim around the selected
    // one: a rim with a handle of its own would lie over the window that it marks.
    WId GetVideoWinId() const;

    bool IsStreamCycling() const;
    bool IsCyclePaused() const;
    // Toggles between paused and running.
    bool PauseCycle();
    bool StepCycle(bool next);
    unsigned GetCycleTime() const;
    void SetCycleTime(unsigned cycleTime);
    bool InsertCycleCamera(const std::string& cameraGuid, unsigned position);
    // Shows the camera in its turn's place; the cycle goes on with its next camera. False unless the cycle runs.
    bool TemporaryCyclePreview(const std::string& cameraGuid, int streamType);
    CLiveViewMenuMgr* GetLiveViewMenuMgr() const;

    // While the fisheye expansion shows, its state can be saved through the page.
    void getFisheyeInfo();

    /// For good: the bottom bar keeps the play type that it has, whatever the window goes on to show.
    void SetTimeSliderFixed();
    CPTZControlWnd* GetPtzControlWnd() const;

signals:
    void signalStreamChangedLiveView(const ovixzentor::StrGUID& strGUID, ScreenModelKit::CItemType enumItemType);
    void signalUploadPrevieErrorCode(int module, int code);

private:
    void connectCore();
    /// Null unless the window shows its instant playback.
    OvixPlayWindow::CInstantPlaybackDisplayWnd* shownInstantPlayback() const;
};
