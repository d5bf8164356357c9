// Runs a view cycle: moves the view cycle on every dwell period and reports each view that becomes current, which
// its owner then shows. It never touches a window itself.
#pragma once

#include <LiveCore/CycleClock.h>
#include <LiveCore/ViewCycle.h>

#include <QModelIndex>
#include <QObject>
#include <QPersistentModelIndex>

namespace OvixPlayWindow {

class CViewCycleWrapper : public QObject {
    Q_OBJECT

public:
    CViewCycleWrapper();
    ~CViewCycleWrapper() override;

    /// The index is the tree item whose views cycle, handed back with every step; invalid for a custom window
    /// cycle. It is kept as a persistent index, so that it turns invalid when the views model drops that item.
    bool SetParams(const std::vector<WId>& windows, const std::vector<LiveCore::CPreviewICamera*>& previews,
                   const std::vector<ovixzentor::IView*>& views, bool ownerShowsViews, unsigned cycleTime,
                   LiveCore::CViewCyclePlugin* plugin, const QModelIndex& index);
    /// Reports the first view at once.
    bool StartCycle();
    /// The paused flag stays until the next start.
    void StopCycle();
    /// False unless cycling; asking for the state that holds already succeeds.
    bool Pause(bool pause);
    bool IsPause() const { return m_bPause; }
    bool IsCycle() const { return m_viewCycle.IsCycle(); }
    /// A step gives the new view a full period, unless paused.
    bool NextCycle();
    bool PrevCycle();

    unsigned GetCycleTime() const { return m_viewCycle.GetCycleTime(); }
    /// Leaves the timer alone; `BeginTimer` follows.
    void SetCycleTime(unsigned seconds) { m_viewCycle.SetCycleTime(seconds); }
    /// Restarts the period unless paused. Always true.
    bool BeginTimer();
    std::string GetCurrentViewID() const { return m_viewCycle.GetCurrentViewID(); }
    QModelIndex GetIndex() const { return m_miIndex; }

    bool AddView(ovixzentor::IView* view, uint64_t position) { return m_viewCycle.AddView(view, position); }
    bool RemoveView(const ovixzentor::IView* view) { return m_viewCycle.RemoveView(view); }
    bool RemoveCamera(const ovixzentor::ICamera* camera) { return m_viewCycle.RemoveCamera(camera); }
    void Clear() { m_viewCycle.Clear(); }

    /// For tests: the dwell timer.
    const LiveCore::CCycleTimer& timer() const { return *m_pTimer; }

signals:
    void SignalCycleChanged(const std::string& strViewGuid, const QModelIndex& miIndex);
    /// Before the timer starts and before the first view is reported.
    void SignalStartCycle();

private:
    void OnTimer();
    void startTimer();
    void report();

    LiveCore::CCycleTimer* m_pTimer;
    LiveCore::CViewCycle m_viewCycle;
    bool m_bPause = false;
    QPersistentModelIndex m_miIndex;
};

} // namespace OvixPlayWindow
