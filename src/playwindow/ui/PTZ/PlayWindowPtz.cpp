// The play window's PTZ operations, which its PTZ side carries out.
#include "WindowPtz.h"

#include <playwindow/ui/CameraWindowCore.h>
#include <playwindow/ui/Fisheye/FisheyeExpansion.h>
#include <playwindow/ui/StreamPlayWindow.h>

void CStreamPlayWindow::SetPtzControlWnd(CPTZControlWnd* panel)
{
    m_pCore->Ptz().SetPtzControlWnd(panel);
    m_pCore->Fisheye().SetPtzControlWnd(panel);
}

CPTZControlWnd* CStreamPlayWindow::GetPtzControlWnd() const
{
    return m_pCore->Ptz().PtzControlWnd();
}

bool CStreamPlayWindow::PtzControlByJoystick(CPTZControlWnd::PtzControlType enumCommand, bool bStop, int iParam,
                                             int iSpeed, bool bNeedJudge3DPTZAbility)
{
    return m_pCore->Ptz().PtzControlByJoystick(enumCommand, bStop, iParam, iSpeed, bNeedJudge3DPTZAbility);
}

bool CStreamPlayWindow::Ptz3DControlByJoystick(tagKB3DPTZCONTROL* pData, bool bStop)
{
    return m_pCore->Ptz().Ptz3DControlByJoystick(pData, bStop);
}

COnScreenPtzController* CStreamPlayWindow::GetOnScreenPtzController() const
{
    return &m_pCore->Ptz().OnScreen();
}
