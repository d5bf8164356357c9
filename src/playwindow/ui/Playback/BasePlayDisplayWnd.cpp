/*
 * Links the draw delegates of a playback surface with the controller that calls them. `OpenDraw`
 * closes whatever draws, registers a static callback with the delegate as its user pointer, and
 * opens the delegate on this widget; closing removes the callbacks first. The digital zoom reports
 * back through signals, which set the controller's display region and the menu's state. The
 * controller and the delegate must be set before `OpenDraw`, which otherwise opens nothing.
 */
#include "BasePlayDisplayWnd.h"

#include "AbstractDrawDelegate.h"
#include "BasePlayWndMenu.h"
#include "DigitalZoomDelegate.h"

#include <playwindow/controller/Playback/AbstractPlaybackController.h>

#include <QCursor>
#include <QResizeEvent>

namespace OvixPlayWindow {

CBasePlayDisplayWnd::CBasePlayDisplayWnd(QWidget* parent) : QFrame(parent)
{
    setFrameShape(QFrame::NoFrame);
}

// Child objects are deleted only later, in the base class destructor, so the delegates can still
// be closed here.
CBasePlayDisplayWnd::~CBasePlayDisplayWnd()
{
    // The delegates go with the surface; a controller that stays must not call them afterwards.
    OnCloseAllDraw();
}

void CBasePlayDisplayWnd::SetPopupMenu(CBasePlayWndMenu* pMenu)
{
    m_pPopupMenu = pMenu;
}

void CBasePlayDisplayWnd::SetPlaybackController(CAbstractPlaybackController* pController)
{
    m_pPlaybackController = pController;
}

bool CBasePlayDisplayWnd::AddDrawDelegate(CAbstractDrawDelegate* pDelegate)
{
    // Adding a listed delegate again succeeds without effect; a second round of `connect` would
    // deliver each zoom signal twice.
    for (const QPointer<CAbstractDrawDelegate>& listed : m_vecDrawDelegates) {
        if (listed == pDelegate)
            return true;
    }
    m_vecDrawDelegates << pDelegate;
    if (pDelegate && pDelegate->GetType() == CAbstractDrawDelegate::DigitalZoom) {
        if (auto* zoom = qobject_cast<CDigitalZoomDelegate*>(pDelegate)) {
            connect(zoom, &CDigitalZoomDelegate::SignalDigitalZoomRegion, this,
                    &CBasePlayDisplayWnd::OnSetDisplayRegion);
            connect(zoom, &CDigitalZoomDelegate::SignalDigitalZoomChanged, this,
                    &CBasePlayDisplayWnd::OnDigitalZoomChanged);
        }
    }
    return true;
}

CAbstractDrawDelegate* CBasePlayDisplayWnd::GetDrawDelegate(int kind) const
{
    // The first live delegate of the kind wins, so a second one of the same kind is never reached.
    // Entries whose delegate was destroyed read as null and are passed over.
    for (const QPointer<CAbstractDrawDelegate>& listed : m_vecDrawDelegates) {
        if (listed && listed->GetType() == kind)
            return listed;
    }
    return nullptr;
}

bool CBasePlayDisplayWnd::IsDrawDelegateActive(int kind) const
{
    const CAbstractDrawDelegate* drawer = GetDrawDelegate(kind);
    return drawer && drawer->IsOpened();
}

void CBasePlayDisplayWnd::OpenDraw(int kind)
{
    if (!m_pPlaybackController)
        return;
    // Comes before the lookup, so asking for a kind that isn't listed still leaves everything
    // closed. Without a controller this point isn't reached, and an open delegate stays open.
    OnCloseAllDraw();
    CAbstractDrawDelegate* drawer = GetDrawDelegate(kind);
    if (!drawer)
        return;
    // The sound level has its own callback; every other kind paints with the picture.
    if (kind == CAbstractDrawDelegate::AudioLevel)
        m_pPlaybackController->RegisterAudioDBCBFun(&CAbstractDrawDelegate::DrawAudioDBCallBack, drawer);
    else
        m_pPlaybackController->RegisterDrawFun(&CAbstractDrawDelegate::DrawCallBack, drawer, 0);
    drawer->OpenDraw(this);
}

void CBasePlayDisplayWnd::CloseDraw(int kind)
{
    CAbstractDrawDelegate* drawer = GetDrawDelegate(kind);
    if (!drawer)
        return;
    clearCallbacks();
    drawer->CloseDraw();
}

void CBasePlayDisplayWnd::ClearDraw(int kind)
{
    if (CAbstractDrawDelegate* drawer = GetDrawDelegate(kind))
        drawer->ClearDraw();
}

void CBasePlayDisplayWnd::FlushDraw(int kind)
{
    // Opens the delegate anew even if it is already open, so it is closed first, along with any
    // other. Without a controller nothing is reopened and only the flush below runs.
    OpenDraw(kind);
    if (CAbstractDrawDelegate* drawer = GetDrawDelegate(kind))
        drawer->FlushDraw();
}

CAbstractPlaybackController* CBasePlayDisplayWnd::GetPlaybackController() const
{
    return m_pPlaybackController.data();
}

void CBasePlayDisplayWnd::GetDisplaySize(int& width, int& height) const
{
    width = m_nDisplayWidth;
    height = m_nDisplayHeight;
}

void CBasePlayDisplayWnd::OnCloseAllDraw()
{
    // A delegate that closes may report to the surface, which must not change the list under the walk.
    const QVector<QPointer<CAbstractDrawDelegate>> delegates = m_vecDrawDelegates;
    for (const QPointer<CAbstractDrawDelegate>& drawer : delegates) {
        if (!drawer)
            continue;
        clearCallbacks();
        drawer->CloseDraw();
    }
}

void CBasePlayDisplayWnd::OnResetCondoraState(bool bState)
{
    emit SignalPlaybackCondoraStateChanged(bState);
}

void CBasePlayDisplayWnd::OnPopupMenu()
{
    if (m_pPopupMenu)
        m_pPopupMenu->ExecAt(QCursor::pos());
}

void CBasePlayDisplayWnd::OnSetDisplayRegion(float fLefPer, float fTopPer, float fRightPer, float fBottomPer)
{
    if (!m_pPlaybackController)
        return;
    // If the controller refuses the region, the zoom forgets its drawing and -1 is sent for all
    // four edges, so that the drawing doesn't show a region that wasn't applied. The second result
    // is ignored, so there is no further retry.
    if (m_pPlaybackController->SetDisplayRegion(fLefPer, fTopPer, fRightPer, fBottomPer))
        return;
    if (CAbstractDrawDelegate* zoom = GetDrawDelegate(CAbstractDrawDelegate::DigitalZoom)) {
        zoom->ClearDraw();
        m_pPlaybackController->SetDisplayRegion(-1, -1, -1, -1);
    }
}

void CBasePlayDisplayWnd::OnDigitalZoomChanged(bool bOpened)
{
    if (m_pPopupMenu)
        m_pPopupMenu->SetDigitalZoomActionState(bOpened);
}

void CBasePlayDisplayWnd::OnResetDigitalZoomState()
{
    // The delegate stays open; only what it has drawn is forgotten.
    ClearDraw(CAbstractDrawDelegate::DigitalZoom);
}

void CBasePlayDisplayWnd::resizeEvent(QResizeEvent* event)
{
    QFrame::resizeEvent(event);
    const QSize size = event->size();
    if (size.width() == m_nDisplayWidth && size.height() == m_nDisplayHeight)
        return;
    // Stored before the signal, so that a slot calling `GetDisplaySize` gets the new size.
    m_nDisplayWidth = size.width();
    m_nDisplayHeight = size.height();
    emit SignalPlaybackDisplayWndSizeChanged();
}

void CBasePlayDisplayWnd::clearCallbacks()
{
    if (!m_pPlaybackController)
        return;
    // Both registrations are cleared whatever kind is closing, as `OpenDraw` may have made either;
    // no delegate is called back until the next `OpenDraw`.
    m_pPlaybackController->RegisterDrawFun(nullptr, nullptr, 0);
    m_pPlaybackController->RegisterAudioDBCBFun(nullptr, nullptr);
}

} // namespace OvixPlayWindow
