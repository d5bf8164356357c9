// Plays a live window's camera from a moment ago on the instant playback surface, in place of the live picture, and
// brings the live picture back. The live view goes on meanwhile, unseen, so that the way back is immediate; the
// presenter is switched on over the live one while its picture shows.
#pragma once

#include <playwindow/ui/WindowParts/PictureMode.h>

#include <QByteArray>
#include <QDateTime>
#include <QObject>

#include <ctime>
#include <map>
#include <string>

class CLiveViewMenuMgr;
class CLiveViewPlaybackPlugin;
class CLiveViewController;
class CLiveViewControllerPlugin;
class CLiveViewPresenter;
class CPlayWindowSurface;
class CPlayWindowToolBarDock;
class QWidget;

namespace ovixzentor {
class IAudioInput;
class ICamera;
} // namespace ovixzentor
namespace OvixPlayWindow {
class CInstantPlaybackDisplayWnd;
struct PlaybackMenuParam;
} // namespace OvixPlayWindow

class CInstantPlaybackPresenter : public QObject, public CPicturePresenter {
    Q_OBJECT

public:
    /// The records are searched over this span before the moment that the device's clock shows.
    static constexpr int kSearchSeconds = 7200;
    /// The requester named in the download centre.
    static constexpr char kDownloadComponent[] = "MainView";

    /// What the device's clock read gives: its local time, or the error of the read.
    struct DeviceTime {
        int year = 0;
        int month = 0;
        int day = 0;
        int hour = 0;
        int minute = 0;
        int second = 0;
        int sdkError = 0;
    };

    CInstantPlaybackPresenter(QWidget& window, CPlayWindowSurface& surface, CLiveViewMenuMgr& menu,
                              CLiveViewController& controller, CLiveViewPresenter& liveView,
                              CPlayWindowToolBarDock& toolBarDock, const CLiveViewControllerPlugin* elementSource);
    ~CInstantPlaybackPresenter() override;

    PictureMode Mode() const override { return PictureMode::InstantPlayback; }
    /// While the recorded picture shows in place of the live one.
    bool HasPicture() const override { return m_bShown; }
    void OpenMenu(const QPoint& globalPosition) override;
    /// Stops the playback and gives the window its live picture again, without starting a live view.
    void Close() override;

    /// Plays the camera from `seconds` back; a zero channel has no records to play.
    void StartInstantPlayback(ovixzentor::ICamera* camera, int seconds);
    /// Plays what the audio input heard from `seconds` back to now, by the PC's clock: the input has none of its own.
    void StartAudioInputPlayback(const ovixzentor::IAudioInput& input, int seconds);
    bool GotoPlayback();
    /// Searches the two hours before the device's clock, or the span that the playback plug-in gives.
    bool StartPlayback();
    /// Searches the camera's records of the `seconds` before the moment and plays them from their beginning.
    void DoInstantPlayback(ovixzentor::ICamera& camera, int seconds, const QDateTime& moment);
    /// The plug-in, which may be null, gives the span of each playback in place of the device's clock.
    void SetPlaybackPlugin(const CLiveViewPlaybackPlugin* plugin) { m_pPlaybackPlugin = plugin; }
    /// Whether a device that does not answer for its clock keeps the playback from starting (the default), or the
    /// span is taken from this machine's clock as for any other clock that cannot be read.
    void SetOfflineClockStopsPlayback(bool stops) { m_bOfflineClockStops = stops; }
    /// Back to the live picture; a camera that no longer plays live starts again, if the operator may watch it.
    void GotoLiveView(bool stopPlayback);
    /// Reads the clock on a pool thread; the caller waits.
    static bool GetDevTime(long userId, DeviceTime& time);

    /// A playback action given by its id rather than picked in the menu: 28 goes back to the live picture, and the
    /// capture and the clip act on a forward playback. Anything else does nothing and is no failure.
    bool TriggerPlaybackAction(int actionId);
    /// While the playback plays forward, the prompt stops it, and a right key starts it again.
    void ShowStreamKeyPrompt(bool show, ovixzentor::ICamera* camera);
    /// Null until the first start.
    OvixPlayWindow::CInstantPlaybackDisplayWnd* Display() const { return m_pDisplay; }
    /// Made when first asked for; the task window plays a task's records on it too.
    OvixPlayWindow::CInstantPlaybackDisplayWnd& display();
    /// The playback surface takes the place of the live one, whose tip waits under it; and gives it back.
    void ShowDisplayOverLive();
    void ShowLiveSurface();
    /// Hands what the shown playback has played to the download centre, under the requester's name.
    void DownloadPlayed(const std::string& component);
    void Arrange();

signals:
    /// True while the recorded picture shows. The core switches this presenter on and off by it.
    void SignalPlayTypeChanged(bool playback);
    void SignalUpdatePlaybackSoundState();

private:
    void OnPlaybackStarted();
    void OnPlaybackStopped() {}
    void OnPlaybackFailed();
    void OnPlaybackSoundOpened(bool open);
    void OnPlaybackSoundValueChanged(uint value);
    void OnPlaybackRecord(bool recording);
    void OnPlaybackSpeedChanged(int speed);
    void OnPlaybackResolutionChanged();
    void onPlaybckInputStreamKey(const std::string& cameraId, bool ask);
    void onShowPlayBackStreamInfo(const QByteArray& data);
    void onShowPlaybackToolBar();
    void OnPlaybackMenu(const OvixPlayWindow::PlaybackMenuParam& param);
    void OnStreamKeyCorrect();

    /// Gives back the live picture and what goes with it.
    void restoreLiveDisplay();
    void restoreLiveActions();
    void restartPlayback();
    /// Plays the camera on the surface and shows what goes with it; false when the search does not start.
    bool play(ovixzentor::ICamera& camera, std::time_t searchBegin, std::time_t searchEnd, std::time_t playFrom);
    void showSpeed();
    void showTitle();
    void showSoundState();
    /// Takes the device's time when its clock can be read, under a wait dialog; false when the device is offline.
    bool readDeviceMoment(const ovixzentor::ICamera& camera, QDateTime& moment);
    /// Looked up again each time, since the camera may leave the site while it plays.
    ovixzentor::ICamera* keptCamera() const;

    QWidget& m_window;
    CPlayWindowSurface& m_surface;
    CLiveViewMenuMgr& m_menu;
    CLiveViewController& m_controller;
    CLiveViewPresenter& m_liveView;
    CPlayWindowToolBarDock& m_toolBarDock;
    const CLiveViewControllerPlugin* const m_pElementSource;
    const CLiveViewPlaybackPlugin* m_pPlaybackPlugin = nullptr;
    OvixPlayWindow::CInstantPlaybackDisplayWnd* m_pDisplay = nullptr;
    /// The camera that plays back, kept until the next start.
    std::string m_strPlaybackCameraGuid;
    /// Negative: so many seconds back.
    int m_iPlaybackOffset = 0;
    /// The camera's name, which the title shows while it plays back.
    QString m_strTitle;
    /// What the playback plays, from the moment it went back to, for a download of it.
    std::time_t m_playedBegin = 0;
    std::time_t m_playedEnd = 0;
    /// Whether the title shows the stream's figures.
    bool m_bStreamInfoShown = false;
    /// The prompt for a stream key stopped the playback, which a right key starts again.
    bool m_bStreamKeyStopped = false;
    bool m_bShown = false;
    bool m_bOfflineClockStops = true;
    /// How the live-view actions were shown before the playback hid them all.
    std::map<int, bool> m_liveActionsShown;
};
