/*
 * Turns a menu request into a login request and shows the state dialog when the login result
 * arrives as a signal. Between the two steps only the camera's ID and the page's screen number are
 * carried, and the camera is looked up again at the end. A failed login leads to an error notice
 * in place of the dialog.
 */
#include "CameraStateActions.h"

#include <ScreenModelKit/ErrorInfoMgr.h>
#include <ScreenModelKit/InformationMgr.h>
#include <WatchDeckPlugin/logical/Device/DeviceCfgMgr.h>
#include <WatchDeckPlugin/ui/Tree/MVResourceView.h>
#include <ovixzentor/ICamera.h>
#include <ovixzentor/UserID.h>
#include <playwindow/ui/Device/CameraStateWindow.h>
#include <playwindow/ui/Window/StreamPlayWindow.h>

namespace WatchDeckPlugin {

CCameraStateActions::CCameraStateActions(const PageContext& context, const Widgets& widgets) : m_context(context)
{
    connect(widgets.m_pResource, &CMVResourceView::SignalMenuShowState, this,
            &CCameraStateActions::OnGroupMenuShowState);
    connect(CDeviceCfgMgr::Instance(), &CDeviceCfgMgr::signalGetUserIDFinished, this,
            &CCameraStateActions::onCameraStatusGetUserIDFinished);
}

// Joins the window to the same slot as the tree. Attach a window once, or each request is handled
// twice.
void CCameraStateActions::AttachPlayWindow(CStreamPlayWindow& window)
{
    connect(&window, &CStreamPlayWindow::SignalShowStreamState, this, &CCameraStateActions::OnGroupMenuShowState);
}

void CCameraStateActions::SetCameraStateWnd(OvixPlayWindow::CCameraStateWindow* window, Placement placement)
{
    m_pCameraStateWindow = window;
    m_placement = std::move(placement);
}

void CCameraStateActions::ForgetCamera(const ovixzentor::ICamera* camera)
{
    // Compares addresses only and reads nothing from the camera passed in.
    if (m_pCameraStateWindow && camera && m_pCameraStateWindow->GetCamera() == camera)
        m_pCameraStateWindow->CloseWindow();
}

// Logging in may wait for the device, so the dialog comes when the pool has the handle.
void CCameraStateActions::OnGroupMenuShowState(const std::string& idCamera)
{
    // The screen number goes along as the requester, so that the answer can be matched to this
    // page.
    if (ovixzentor::ICamera* camera = m_context.GetCameraByID(idCamera))
        CDeviceCfgMgr::Instance()->GetUserID(camera, idCamera, m_context.screen);
}

void CCameraStateActions::onCameraStatusGetUserIDFinished(const std::string& strCameraID, int iUserID, int iRequester,
                                                          Bedrock::Error::ErrorCode error)
{
    // The camera may have gone during the login, so it is looked up anew. The manager is shared
    // and its signal reaches other pages' objects too, hence the requester check.
    ovixzentor::ICamera* camera = m_context.GetCameraByID(strCameraID);
    if (iRequester != m_context.screen || !camera)
        return;
    if (iUserID != ovixzentor::kInvalidUserID) {
        ShowCameraStateWindow(camera);
        return;
    }
    // GetErrorInfo is given no code, so the error is stored as the last one first.
    Bedrock::Error::SetLastError(error);
    ScreenModelKit::CInformationMgr::Instance()->ShowLastErrorInfo(
        ScreenModelKit::CErrorInfoMgr::Instance()->GetErrorInfo(), ScreenModelKit::NoticeSubject::ofCamera(*camera),
        tr("LoginFailed"), &m_context.page);
}

void CCameraStateActions::ShowCameraStateWindow(ovixzentor::ICamera* camera)
{
    OvixPlayWindow::CCameraStateWindow* window = m_pCameraStateWindow;
    if (!window || camera->getGUID().empty())
        return;
    // Without a placement the dialog stays where it was last.
    const QPoint position = m_placement ? m_placement(m_context.page) : window->pos();
    window->SetCamera(camera);
    window->StartUpdate();
    // Moved before it is shown, so it does not flash up at the old position.
    window->move(position);
    window->raise();
    window->show();
}

} // namespace WatchDeckPlugin
