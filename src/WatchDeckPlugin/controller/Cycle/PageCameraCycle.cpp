/*
 * Pages cameras through a division by letting a runner decide what to show and carrying out its
 * requests a little later. The runner calls show, which only notes the request in m_pending and
 * starts a timer; showPending then switches the windows in small portions through showNow.
 * Requests name a window by its place in m_windows, so Start fills that list before the runner
 * starts. Stop works off what still waits and only then forgets the windows.
 */
#include "PageCameraCycle.h"

#include <WatchDeckPlugin/controller/LiveView/MWController.h>
#include <playwindow/controller/Window/PlayWindow.h>

#include <QElapsedTimer>

namespace WatchDeckPlugin {
namespace {

// What one turn of the event loop may spend on switching windows before it lets the rest wait for the next.
constexpr qint64 kTurnBudgetMs = 5;

} // namespace

CPageCameraCycle::CPageCameraCycle(CMWController* area) : m_pArea(area)
{
    m_cycle.SetShowFunction(
        [this](std::size_t window, ovixzentor::ICamera* camera, int streamType) { show(window, camera, streamType); });
    connect(&m_cycle, &OvixPlayWindow::CPreviewCycleWrapper::SignalCycleStepped, this,
            &CPageCameraCycle::SignalCycleStepped);
    // A zero interval fires once per turn of the event loop, so other events are handled between
    // two portions.
    m_turn.setInterval(0);
    connect(&m_turn, &QTimer::timeout, this, &CPageCameraCycle::showPending);
}

CPageCameraCycle::~CPageCameraCycle()
{
    // Taken away before StopCycle, so that stopping cannot call show on an object that is being
    // destroyed. Unlike Stop, this does not empty the windows.
    m_cycle.SetShowFunction({});
    m_cycle.StopCycle();
    m_pending.clear();
}

bool CPageCameraCycle::Start(const std::vector<ovixzentor::ICamera*>& cameras, unsigned cycleTime)
{
    if (IsCycling())
        Stop();
    const CMWController::PlayWindows windows = m_pArea->GetPlayWindowsForSplit(m_pArea->GetSplitType());
    if (windows.isEmpty())
        return false;

    std::vector<WId> ids;
    std::vector<int> streamTypes;
    m_windows.clear();
    for (OvixPlayWindow::IPlayWindow* window : windows) {
        // The ids are plain numbers, not window handles: four windows get 1 to 4. The places that
        // show receives count from 0.
        ids.push_back(WId(m_windows.size() + 1));
        streamTypes.push_back(m_pArea->GetStreamType(window));
        m_windows.push_back({window, window->GetWidget()});
    }
    m_cycle.Clear();
    if (!m_cycle.SetParams(ids, streamTypes, {}, cameras, cycleTime) || !m_cycle.StartCycle()) {
        m_cycle.Clear();
        return false;
    }
    emit SignalUpdateCycleState();
    return true;
}

void CPageCameraCycle::show(std::size_t window, ovixzentor::ICamera* camera, int /*streamType*/)
{
    const OvixPlayWindow::IPlayWindow* shownIn = playWindow(window);
    // A window has at most one waiting request. If it shows A and two steps ask for B and then C
    // before its turn comes, the entry ends as C with A still in `before`; B is skipped, and the
    // comparison in showNow still matches.
    const auto [pending, added] = m_pending.try_emplace(window, Pending{camera, nullptr});
    if (added)
        pending->second.before = shownIn ? shownIn->GetPreviewCamera() : nullptr;
    else
        pending->second.camera = camera;
    if (!m_turn.isActive())
        m_turn.start();
}

void CPageCameraCycle::showPending()
{
    QElapsedTimer spent;
    spent.start();
    // The time is checked before each window, so a switch once begun is finished. At 2 ms each,
    // windows start at 0, 2 and 4 ms, and the fourth waits for the next turn.
    while (!m_pending.empty() && spent.elapsed() < kTurnBudgetMs) {
        // Copied and erased before the switch, so no reference into the map is held while showNow
        // runs.
        const auto [window, pending] = *m_pending.begin();
        m_pending.erase(m_pending.begin());
        showNow(window, pending);
    }
    if (m_pending.empty())
        m_turn.stop();
}

OvixPlayWindow::IPlayWindow* CPageCameraCycle::playWindow(std::size_t window) const
{
    // The plain window pointer cannot tell that its window was destroyed; the guarded widget
    // pointer beside it can.
    return window < m_windows.size() && m_windows[window].alive ? m_windows[window].window : nullptr;
}

void CPageCameraCycle::showNow(std::size_t window, const Pending& pending)
{
    OvixPlayWindow::IPlayWindow* shownIn = playWindow(window);
    // A camera that the operator put into the window, or a stop, since the step asked for it came later, and stays
    // until the cycle moves on.
    if (!shownIn || shownIn->GetPreviewCamera() != pending.before)
        return;
    if (!pending.camera) {
        shownIn->StopLiveView();
        return;
    }
    // The stream suits the window as it is now, which may have been maximised meanwhile.
    shownIn->StartLiveView(pending.camera->getGUID(), m_pArea->GetStreamType(shownIn, pending.camera), false);
}

bool CPageCameraCycle::Pause(bool pause)
{
    return m_cycle.Pause(pause);
}

bool CPageCameraCycle::Step(bool next)
{
    if (!IsCycling())
        return true;
    return next ? m_cycle.NextCycle() : m_cycle.PrevCycle();
}

void CPageCameraCycle::Stop()
{
    if (!IsCycling())
        return;
    // Stopping can queue requests through show, so the queue is worked off after it, this time
    // without a time limit. m_windows has to last until then, because playWindow looks the windows
    // up in it.
    m_cycle.StopCycle();
    // The windows are empty when the stop returns, so that what the page shows next is not undone.
    for (const auto& [window, pending] : m_pending)
        showNow(window, pending);
    m_pending.clear();
    m_turn.stop();
    m_cycle.Clear();
    m_windows.clear();
    m_pArea->SetPlayWindowsUpdatesEnabled(true);
    emit SignalUpdateCycleState();
}

void CPageCameraCycle::SetCycleTime(unsigned cycleTime)
{
    m_cycle.SetCycleTime(cycleTime);
}

std::vector<ovixzentor::ICamera*> CPageCameraCycle::GetCameras() const
{
    std::vector<ovixzentor::ICamera*> cameras;
    m_cycle.GetICameraQue(cameras);
    return cameras;
}

bool CPageCameraCycle::InsertCamera(ovixzentor::ICamera* camera, unsigned position)
{
    return IsCycling() && m_cycle.InsertCamera(camera, position);
}

void CPageCameraCycle::RemoveCamera(const ovixzentor::ICamera* camera)
{
    if (!IsCycling() || !m_cycle.RemoveCamera(camera))
        return;
    const std::vector<ovixzentor::ICamera*> left = GetCameras();
    // Null entries may remain in the queue but show nothing, so a queue of two nulls counts as
    // empty and ends the cycle.
    if (std::none_of(left.begin(), left.end(), [](auto* entry) { return entry; }))
        Stop();
}

} // namespace WatchDeckPlugin
