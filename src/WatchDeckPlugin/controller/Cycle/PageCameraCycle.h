// Cameras paging through the windows of a page's division on a dwell timer, for the all-cameras, group and
// default-view cycles. It shows them through the windows' own live view, as a double click would. Switching a window
// costs some milliseconds of the GUI thread, so a page of them is switched over a few turns of the event loop, a
// share of the windows in each.
#pragma once

#include <OvixGUIToolkit/layout/SplitType.h>
#include <playwindow/controller/Cycle/PreviewCycleWrapper.h>

#include <QObject>
#include <QPointer>
#include <QTimer>

#include <map>
#include <vector>

namespace OvixPlayWindow {
class IPlayWindow;
}

namespace WatchDeckPlugin {

class CMWController;

class CPageCameraCycle : public QObject {
    Q_OBJECT

public:
    /// The area must outlive this object.
    explicit CPageCameraCycle(CMWController* area);
    ~CPageCameraCycle() override;

    /// Pages through the windows of the current division, the first page at once; null entries are passed over.
    /// False, and nothing changes, without a camera or without windows.
    bool Start(const std::vector<ovixzentor::ICamera*>& cameras, unsigned cycleTime);
    bool IsCycling() const { return m_cycle.IsCycle(); }
    bool IsPaused() const { return m_cycle.IsCycle() && m_cycle.IsPause(); }
    bool Pause(bool pause);
    /// True when nothing cycles, as there is nothing to step.
    bool Step(bool next);
    /// Empties the windows that the cycle filled.
    void Stop();
    /// -1 while nothing cycles.
    int GetCycleTime() const { return m_cycle.IsCycle() ? int(m_cycle.GetCycleTime()) : -1; }
    void SetCycleTime(unsigned cycleTime);
    /// Null entries included.
    std::vector<ovixzentor::ICamera*> GetCameras() const;
    /// Only while cycling.
    bool InsertCamera(ovixzentor::ICamera* camera, unsigned position);
    /// A cycle whose queue is left empty stops.
    void RemoveCamera(const ovixzentor::ICamera* camera);
    /// Windows of the last step are still to be switched.
    bool IsShowing() const { return !m_pending.empty(); }

    /// For tests: the runner.
    const OvixPlayWindow::CPreviewCycleWrapper& runner() const { return m_cycle; }

signals:
    void SignalUpdateCycleState();
    /// After every page that was shown.
    void SignalCycleStepped();

private:
    /// What a window is to show next, and what it showed when the step asked for it.
    struct Pending {
        ovixzentor::ICamera* camera;
        const ovixzentor::ICamera* before;
    };

    void show(std::size_t window, ovixzentor::ICamera* camera, int streamType);
    void showPending();
    void showNow(std::size_t window, const Pending& pending);
    OvixPlayWindow::IPlayWindow* playWindow(std::size_t window) const;

    CMWController* const m_pArea;
    OvixPlayWindow::CPreviewCycleWrapper m_cycle;
    /// The windows of the division when the cycle started; `alive` is null once its window has gone.
    struct Window {
        OvixPlayWindow::IPlayWindow* window;
        QPointer<QWidget> alive;
    };
    std::vector<Window> m_windows;
    /// What each window is to show next, by its place in the division; a null camera empties it.
    std::map<std::size_t, Pending> m_pending;
    QTimer m_turn;
};

} // namespace WatchDeckPlugin
