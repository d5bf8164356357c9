// The play window's side of the keyboard's and joystick's PTZ commands.
#include <ScreenModelKit/PermissionManager.h>
#include <ovixzentor/ICamera.h>
#include <playwindow/controller/LiveView/LiveViewController.h>
#include <playwindow/ui/StreamPlayWindow.h>

namespace {

// Commands that run from a start to a stop: the operator is told of a missing right at the start only.
bool isContinuous(CPTZControlWnd::PtzControlType type)
{
    return type >= CPTZControlWnd::FocusNear && type <= CPTZControlWnd::UpLeft && type != CPTZControlWnd::Light
           && type != CPTZControlWnd::Wiper && type != CPTZControlWnd::AutoScan;
}

// The camera that the window plays live, when the operator may steer it.
ovixzentor::ICamera* steerableCamera(const CStreamPlayWindow& window, bool tellWhenRefused)
{
    ovixzentor::ICamera* camera = window.IsPreviewing() ? window.GetPreviewCamera() : nullptr;
    if (!camera)
        return nullptr;
    using ScreenModelKit::Refusal;
    const bool allowed = ScreenModelKit::CPermissionManager::Instance()->verityResPermission(
        ScreenModelKit::Right::PtzControl, camera->getGUID(), const_cast<CStreamPlayWindow*>(&window),
        tellWhenRefused ? Refusal::Shown : Refusal::Silent);
    return allowed ? camera : nullptr;
}

} // namespace

void CStreamPlayWindow::SetPtzControlWnd(CPTZControlWnd* panel)
{
    m_pPTZControlWnd = panel;
}

CPTZControlWnd* CStreamPlayWindow::GetPtzControlWnd() const
{
    return m_pPTZControlWnd;
}

bool CStreamPlayWindow::PtzControlByJoystick(CPTZControlWnd::PtzControlType enumCommand, bool bStop, int iParam,
                                             int iSpeed, bool bNeedJudge3DPTZAbility)
{
    const bool tell = !isContinuous(enumCommand) || !bStop;
    if (!steerableCamera(*this, tell) || !m_pPTZControlWnd)
        return false;
    const std::string session = GetLiveViewController() ? GetLiveViewController()->GetLumoSession() : std::string();
    return m_pPTZControlWnd->PtzControl(enumCommand, bStop, iParam, iSpeed, bNeedJudge3DPTZAbility, session);
}

bool CStreamPlayWindow::Ptz3DControlByJoystick(tagKB3DPTZCONTROL* pData, bool bStop)
{
    if (!steerableCamera(*this, !bStop) || !m_pPTZControlWnd)
        return false;
    return m_pPTZControlWnd->Joystick3DPtzControl(pData, bStop);
}
