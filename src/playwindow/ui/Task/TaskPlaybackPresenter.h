// Plays an analysis task's records on the window's playback surface, in place of the task's live picture, which
// goes on unseen under it; with the task's own playback menu, toolbar buttons and time slider.
#pragma once

#include <ReplayCore/PlaybackObserver.h>
#include <playwindow/ui/WindowParts/PictureMode.h>

#include <QObject>

#include <ctime>
#include <string>

class CInstantPlaybackPresenter;
class CLiveViewPlaybackPlugin;
class CPlayWindowSurface;
class CPlayWindowToolBarDock;
class TaskLiveViewController;
class TaskPlaybackMenuMgr;
class QWidget;

namespace ovixzentor {
class ITask;
}
namespace OvixPlayWindow {
class TaskPlaybackController;
}

class CTaskPlaybackPresenter : public QObject, public CPicturePresenter {
    Q_OBJECT

public:
    /// The records are searched over this span before the moment to play from, when no playback plug-in gives one.
    static constexpr int kSearchSeconds = 7200;

    // The records play on the surface of the window's instant playback, over the task's live view. The controller
    // and the menu are children of the window.
    CTaskPlaybackPresenter(QWidget& window, CPlayWindowSurface& surface, CPlayWindowToolBarDock& toolBarDock,
                           CInstantPlaybackPresenter& instantPlayback, TaskLiveViewController& liveView);

    PictureMode Mode() const override { return PictureMode::TaskPlayback; }
    /// While the recorded picture shows.
    bool HasPicture() const override { return m_bShown; }
    void OpenMenu(const QPoint& globalPosition) override;
    /// Stops the playback and gives the window its live surface again.
    void Close() override;

    /// The plug-in, which may be null, gives the span that the records are searched in.
    void SetPlaybackPlugin(const CLiveViewPlaybackPlugin* plugin) { m_pPlaybackPlugin = plugin; }
    /// Plays the task's records from that many seconds back; false, having told why, when it does not start.
    bool StartTaskPlayback(const ovixzentor::ITask* task, int seconds, std::time_t now = std::time(nullptr));
    void StopTaskPlayback();
    /// A playback has been started and not stopped since.
    bool IsTaskPlaybacking() const { return m_bTaskPlaybacking; }
    /// The live surface shows again, with the tip that waited under the playback.
    void ShowLiveSurface();
    /// Hands what plays to the download centre, under the requester's name.
    void DownloadTaskVideo(const std::string& component);

    void OnUpdateTaskPlayback(const ReplayCore::CPlaybackObserver::Param& param);

    OvixPlayWindow::TaskPlaybackController& Controller() const { return *m_pController; }
    TaskPlaybackMenuMgr& Menu() const { return *m_pMenu; }

signals:
    /// The recorded picture has taken the live one's place.
    void SignalShown();

private:
    void showDisplay();
    void setDisplayUpdates(bool enabled);

    CPlayWindowSurface& m_surface;
    CPlayWindowToolBarDock& m_toolBarDock;
    CInstantPlaybackPresenter& m_instantPlayback;
    TaskLiveViewController& m_liveView;
    OvixPlayWindow::TaskPlaybackController* const m_pController;
    TaskPlaybackMenuMgr* const m_pMenu;
    const CLiveViewPlaybackPlugin* m_pPlaybackPlugin = nullptr;
    bool m_bTaskPlaybacking = false;
    bool m_bShown = false;
    /// What the playback plays, from the moment it went back to, for a download of it.
    std::time_t m_playedBegin = 0;
    std::time_t m_playedEnd = 0;
};
