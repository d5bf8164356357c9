#include "JoystickRouter.h"

#include <OvixGUIToolkit/layout/WidgetLayoutMgr.h>
#include <WatchDeckPlugin/container/Screens/ScreenSet.h>
#include <WatchDeckPlugin/logical/PTZ/JoysticKeyboardCtrlMgr.h>
#include <WatchDeckPlugin/ui/MainViewMulit.h>
#include <playwindow/ui/PTZ/PTZControlWnd.h>
#include <playwindow/ui/Window/StreamPlayWindow.h>

namespace WatchDeckPlugin {
namespace {

using Command = OuterDeviceControlType;
using OvixGUIToolkit::CWidgetLayoutMgr;

// The kinds of window that are ours: one for the page of each screen.
constexpr int kFirstLiveViewWndType = 1;
constexpr int kLastLiveViewWndType = 4;

// The codes that steer the camera of the addressed window, by runs: the first code of a run stands for the window's
// command type `firstType`, and each next code for the next type.
struct PtzRun {
    int firstCode;
    int lastCode;
    int firstType;
};
constexpr PtzRun kPtzRuns[] = {
    {4, 12, 1},     // focus, zoom, iris, light, wiper, auto scan
    {14, 23, 10},   // the eight directions, one-key focus, lens initialisation
    {101, 101, 20}, // call a preset
    {501, 501, 21}, // run a patrol
    {601, 601, 22}, // run the selected pattern
};

// 0 for a code that does not steer the camera.
int ptzTypeOf(int code)
{
    for (const PtzRun& run : kPtzRuns)
        if (code >= run.firstCode && code <= run.lastCode)
            return run.firstType + code - run.firstCode;
    return 0;
}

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
    const CJoysticKeyboardCtrlMgr* relay = CJoysticKeyboardCtrlMgr::Instance();
    connect(relay, &CJoysticKeyboardCtrlMgr::signalCtrlJoysticKeyboard, this, &CJoystickRouter::OnJoystickKeyboardCtrl);
    // Direct: the record lives only while the signal is emitted.
    connect(relay, &CJoysticKeyboardCtrlMgr::signalctrlJoysticKeyboard3DPtzCtrl, this,
            &CJoystickRouter::OnJoystickKeyboard3DPtzCtrl, Qt::DirectConnection);
}

void CJoystickRouter::OnJoystickKeyboardCtrl(int enumCtrlWndType, int iWindowIndex, int enumCtrlType, bool bStop,
                                             int iIndex, int iSpeed, bool bNeedJudge3DPTZAbility)
{
    const int screen = m_screens.GetScreenOfPlayWindow(iWindowIndex);
    if (enumCtrlWndType < kFirstLiveViewWndType || enumCtrlWndType > kLastLiveViewWndType || screen < 0)
        return;

    CMainViewMulit& page = *m_screens.page(screen);
    CStreamPlayWindow& window = *m_screens.window(iWindowIndex);
    if (const int type = ptzTypeOf(enumCtrlType)) {
        window.PtzControlByJoystick(static_cast<CPTZControlWnd::PtzControlType>(type), bStop, iIndex, iSpeed,
                                    bNeedJudge3DPTZAbility);
        return;
    }
    switch (const auto command = static_cast<Command>(enumCtrlType)) {
    case Command::SpeedUp:
    case Command::SpeedDown:
        if (CPTZControlWnd* panel = page.GetPTZControlWnd())
            panel->StepSpeed(command == Command::SpeedUp);
        break;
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

void CJoystickRouter::OnJoystickKeyboard3DPtzCtrl(int enumCtrlWndType, int iWindowIndex, PKB3DPTZCONTROL p3DPtzControl,
                                                  bool bStop)
{
    const int screen = m_screens.GetScreenOfPlayWindow(iWindowIndex);
    if (enumCtrlWndType < kFirstLiveViewWndType || enumCtrlWndType > kLastLiveViewWndType || screen < 0)
        return;
    m_screens.window(iWindowIndex)->Ptz3DControlByJoystick(p3DPtzControl, bStop);
}

} // namespace WatchDeckPlugin
