#include "JoystickRouter.h"

#include <OvixGUIToolkit/layout/WidgetLayoutMgr.h>
#include <WatchDeckPlugin/container/Screens/ScreenSet.h>
#include <WatchDeckPlugin/logical/PTZ/JoysticKeyboardCtrlMgr.h>
#include <WatchDeckPlugin/ui/MainViewMulit.h>
#include <playwindow/ui/StreamPlayWindow.h>

namespace WatchDeckPlugin {
namespace {

using Command = OuterDeviceControlType;
using OvixGUIToolkit::CWidgetLayoutMgr;

// The kinds of window that are ours: one for the page of each screen.
constexpr int kFirstLiveViewWndType = 1;
constexpr int kLastLiveViewWndType = 4;

constexpr std::pair<Command, CWidgetLayoutMgr::Direction> kMoves[] = {
    {Command::SelectAbove, CWidgetLayoutMgr::Up},      {Command::SelectRight, CWidgetLayoutMgr::Right},
    {Command::SelectBelow, CWidgetLayoutMgr::Down},    {Command::SelectLeft, CWidgetLayoutMgr::Left},
    {Command::SelectPrevious, CWidgetLayoutMgr::Left}, {Command::SelectNext, CWidgetLayoutMgr::Right},
};

void toggleRecording(CStreamPlayWindow& window)
{
    if (window.IsRecording())
        window.StopRecording();
    else
        window.StartRecord();
}

void MoveSelectedWindow(CMainViewMulit& page, CStreamPlayWindow& from, Command command)
{
    for (const auto& [move, direction] : kMoves) {
        if (move != command)
            continue;
        if (CStreamPlayWindow* neighbour = page.GetNeighbourPlayWindow(&from, direction))
            page.SetSelectedPlayWindow(neighbour);
    }
}

// A window outside the division, or behind a maximised one, cannot be selected.
void MoveSelectedWindowTo(CMainViewMulit& page, CStreamPlayWindow* target)
{
    if (target && !target->isHidden())
        page.SetSelectedPlayWindow(target);
}

} // namespace

CJoystickRouter::CJoystickRouter(const CScreenSet& screens) : m_screens(screens)
{
    connect(CJoysticKeyboardCtrlMgr::Instance(), &CJoysticKeyboardCtrlMgr::signalCtrlJoysticKeyboard, this,
            &CJoystickRouter::OnJoystickKeyboardCtrl);
}

void CJoystickRouter::OnJoystickKeyboardCtrl(int enumCtrlWndType, int iWindowIndex, int enumCtrlType, bool /*bStop*/,
                                             int iIndex)
{
    const int screen = m_screens.GetScreenOfPlayWindow(iWindowIndex);
    if (enumCtrlWndType < kFirstLiveViewWndType || enumCtrlWndType > kLastLiveViewWndType || screen < 0)
        return;

    CMainViewMulit& page = *m_screens.page(screen);
    CStreamPlayWindow& window = *m_screens.window(iWindowIndex);
    switch (const auto command = static_cast<Command>(enumCtrlType)) {
    case Command::Snapshot:
        window.Capture();
        break;
    case Command::ToggleRecording:
        toggleRecording(window);
        break;
    case Command::SelectWindow:
        MoveSelectedWindowTo(page, m_screens.GetPlayWindows(screen).value(iIndex));
        break;
    default:
        MoveSelectedWindow(page, window, command);
        break;
    }
}

} // namespace WatchDeckPlugin
