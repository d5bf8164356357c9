// Plays an analysis task's records on the window's playback surface, in place of the task's live picture, with the
// task's own playback menu.
#pragma once

#include <playwindow/ui/Window/PictureMode.h>

#include <QObject>

#include <ctime>

class CInstantPlaybackPresenter;
class CLiveViewPlaybackPlugin;
class CPlayWindowSurface;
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
    /// The records search this span before the moment to play from, when no playback plug-in gives one.
    static constexpr int kSearchSeconds = 7200;

    // The records play on the surface of the window's instant playback. The controller and the menu are children of
    // the window.
    CTaskPlaybackPresenter(QWidget& window, CPlayWindowSurface& surface, CInstantPlaybackPresenter& instantPlayback);

    PictureMode Mode() const override { return PictureMode::TaskPlayback; }
    bool HasPicture() const override { return m_bTaskPlaybacking; }
    void OpenMenu(const QPoint& globalPosition) override;
    void Close() override { StopTaskPlayback(); }

    /// The plug-in, which may be null, gives the span that the records are searched in.
    void SetPlaybackPlugin(const CLiveViewPlaybackPlugin* plugin) { m_pPlaybackPlugin = plugin; }
    /// Plays the task's records from that many seconds back; false, having told why, when it does not start.
    bool StartTaskPlayback(const ovixzentor::ITask* task, int seconds, std::time_t now = std::time(nullptr));
    void StopTaskPlayback();

    OvixPlayWindow::TaskPlaybackController& Controller() const { return *m_pController; }
    TaskPlaybackMenuMgr& Menu() const { return *m_pMenu; }

private:
    CPlayWindowSurface& m_surface;
    CInstantPlaybackPresenter& m_instantPlayback;
    OvixPlayWindow::TaskPlaybackController* const m_pController;
    TaskPlaybackMenuMgr* const m_pMenu;
    const CLiveViewPlaybackPlugin* m_pPlaybackPlugin = nullptr;
    bool m_bTaskPlaybacking = false;
    /// Negative: so many seconds back.
    int m_iPlaybackOffset = 0;
};
