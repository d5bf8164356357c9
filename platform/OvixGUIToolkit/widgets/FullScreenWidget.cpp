#include "FullScreenWidget.h"

#include <OvixGUIToolkit/core/Windows.h>

#include <QEvent>
#include <QVBoxLayout>
#include <QWindow>

#include <utility>

namespace OvixGUIToolkit {

CFullScreenWidget::CFullScreenWidget(QWidget* parent) : QFrame(parent)
{
    setFocusPolicy(Qt::ClickFocus);
}

// The widget does not become a window itself: a window manager lets go of a window in its own time, and would pull
// it out of the page again. The window that carries it has the page's skin and holds its place in the layout.
void CFullScreenWidget::EnterFullScreen()
{
    if (IsFullScreen())
        return;

    m_screenWindow = new QWidget(parentWidget(), Qt::Window | Qt::FramelessWindowHint);
    m_screenWindow->setAttribute(Qt::WA_QuitOnClose, false);
    m_screenWindow->installEventFilter(this);
    // The window manager fills the screen on which the window first appears.
    m_screenWindow->setGeometry(GetScreenArea(this));
    delete parentWidget()->layout()->replaceWidget(this, m_screenWindow);

    auto* filling = new QVBoxLayout(m_screenWindow);
    filling->setContentsMargins({});
    filling->addWidget(this);
    m_screenWindow->showFullScreen();
    m_screenWindow->windowHandle()->installEventFilter(this);
    activateWindow();
    emit SignalFullScreenChanged(true);
}

void CFullScreenWidget::ExitFullScreen()
{
    if (!IsFullScreen())
        return;

    QWidget* screenWindow = std::exchange(m_screenWindow, nullptr);
    QLayout* home = screenWindow->parentWidget()->layout();
    screenWindow->hide();
    delete home->replaceWidget(screenWindow, this);
    show();
    home->activate();
    screenWindow->deleteLater(); // it may be delivering the event that has led here
    activateWindow();
    emit SignalFullScreenChanged(false);
}

// A window manager that has just given the focus to another window, as at a start, may stack the new window below
// that one and refuse to activate it before it shows, which would leave the picture hidden behind the page.
bool CFullScreenWidget::eventFilter(QObject* watched, QEvent* event)
{
    if (m_screenWindow && watched == m_screenWindow->windowHandle() && event->type() == QEvent::Expose
        && m_screenWindow->windowHandle()->isExposed()) {
        watched->removeEventFilter(this);
        m_screenWindow->raise();
        activateWindow();
        return false;
    }
    if (watched != m_screenWindow || event->type() != QEvent::Close)
        return QFrame::eventFilter(watched, event);
    ExitFullScreen();
    return true;
}

} // namespace OvixGUIToolkit
