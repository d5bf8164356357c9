#include "FullScreenWidget.h"

#include <OvixGUIToolkit/core/Windows.h>

#include <QCloseEvent>

namespace OvixGUIToolkit {

CFullScreenWidget::CFullScreenWidget(QWidget* parent) : QFrame(parent)
{
    setFocusPolicy(Qt::ClickFocus);
}

// The widget keeps its parent, and with it the skin and its place in the layout.
void CFullScreenWidget::EnterFullScreen()
{
    if (m_fullScreen)
        return;
    m_fullScreen = true;
    m_placeInParent = geometry();
    const QRect screen = GetScreenArea(this);
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    setAttribute(Qt::WA_QuitOnClose, false);
    // The window manager fills the screen on which the window first appears.
    setGeometry(screen);
    showFullScreen();
    activateWindow();
    emit SignalFullScreenChanged(true);
}

void CFullScreenWidget::ExitFullScreen()
{
    if (!m_fullScreen)
        return;
    m_fullScreen = false;
    hide();
    setWindowState(Qt::WindowNoState);
    setWindowFlags(Qt::Widget);
    setGeometry(m_placeInParent);
    show();
    activateWindow();
    emit SignalFullScreenChanged(false);
}

void CFullScreenWidget::closeEvent(QCloseEvent* event)
{
    if (!m_fullScreen)
        return;
    event->ignore();
    // The native window that delivers this event does not survive the change.
    QMetaObject::invokeMethod(this, &CFullScreenWidget::ExitFullScreen, Qt::QueuedConnection);
}

} // namespace OvixGUIToolkit
