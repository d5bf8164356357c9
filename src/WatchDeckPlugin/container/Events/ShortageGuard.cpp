/*
 * Answers two signals of the system monitor by going through the screens. Short memory saves the
 * live-view state, clears the pages and then shows notices with pauses between them; a full
 * recording disk ends the running recordings and shows a single notice.
 */
#include "ShortageGuard.h"

#include <Bedrock/Logger.h>
#include <OvixGUIToolkit/core/Wait.h>
#include <ScreenModelKit/InformationMgr.h>
#include <ScreenModelKit/SystemStatusMonitor.h>
#include <WatchDeckPlugin/container/Screens/ScreenSet.h>
#include <WatchDeckPlugin/container/WorkState/WorkStateSaver.h>
#include <WatchDeckPlugin/ui/MainViewMulit.h>
#include <playwindow/ui/Window/StreamPlayWindow.h>

#include <QGuiApplication>

#include <map>

namespace WatchDeckPlugin {

using ScreenModelKit::CInformationMgr;
using ScreenModelKit::CSystemStatusMonitor;

namespace {

constexpr int kPauseAfterNoticeMs = 1000;

} // namespace

CShortageGuard::CShortageGuard(const CScreenSet& screens) : m_screens(screens)
{
    const CSystemStatusMonitor* monitor = CSystemStatusMonitor::Instance();
    connect(monitor, &CSystemStatusMonitor::SignalMemoryNotEnough, this, &CShortageGuard::OnMemoryNotEnough);
    connect(monitor, &CSystemStatusMonitor::SignalRecordSpaceNotEnough, this, &CShortageGuard::OnRecordSpaceNotEnough);
}

void CShortageGuard::OnMemoryNotEnough()
{
    LOG_DEBUG("[CMainViewContainer::SetMemNotEnoughStopPlay]Not enough memory, StopAllWorking.");
    // Must come before the pages are cleared, or there would be no live view left to save.
    CWorkStateSaver(m_screens).SaveLiveViewState();

    std::map<int, QPointer<CMainViewMulit>> stoppedByMonitor;
    for (CMainViewMulit* page : m_screens.pages()) {
        // Asked before the page is cleared, which ends its work. Pages on one monitor share a key,
        // so the last one stands for them: three working pages on monitors 0, 0 and 1 give two
        // notices.
        if (page->IsWorking())
            stoppedByMonitor[QGuiApplication::screens().indexOf(page->screen())] = page;
        page->ClearCurrentView();
    }

    // Anything may go during a pause, this object too.
    for (const auto& [monitor, page] : stoppedByMonitor) {
        // The page may have been deleted during an earlier pause. The loop uses only local data
        // and statics, since this object may be gone as well.
        if (page) {
            CInformationMgr::Instance()->ShowInfoAtRightBottomANDAddEvent(
                tr("SystemResourceIsNotEnoughAllTheLiveViewIsStopped"), page);
        }
        OvixGUIToolkit::qWait(kPauseAfterNoticeMs);
    }
}

void CShortageGuard::OnRecordSpaceNotEnough()
{
    bool stopped = false;
    for (CStreamPlayWindow* window : m_screens.GetAllPlayWindows()) {
        if (window->IsRecording()) {
            window->StopRecording();
            stopped = true;
        }
        // The sound of an audio input is recorded to the same disk.
        if (window->IsAudioRecord()) {
            // This call toggles, so without the test above it would start a recording in a silent
            // window.
            window->SwitchAudioRecord();
            stopped = true;
        }
    }
    // One notice, however many recordings were stopped, and none if nothing was being recorded.
    if (stopped) {
        CInformationMgr::Instance()->ShowInformationAtScreenRightBottom(QObject::tr("NoEnoughDiskSpaceForRecording"),
                                                                        m_screens.page(kPrimaryScreen));
    }
}

} // namespace WatchDeckPlugin
