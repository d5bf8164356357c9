#include "SelectBoderWnd.h"

#include <QEvent>

namespace OvixPlayWindow {
namespace {

constexpr QMargins kRim{1, 1, 1, 1};

} // namespace

CSelectBoderWnd::CSelectBoderWnd(QWidget* parent) : QFrame(parent)
{
    setObjectName("m_pSelectBoderWnd");
}

void CSelectBoderWnd::SetSelectedWnd(QWidget* window)
{
    if (!window)
        return;
    if (m_pSelected)
        m_pSelected->removeEventFilter(this);
    m_pSelected = window;
    window->installEventFilter(this);
    follow();
}

bool CSelectBoderWnd::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Resize || event->type() == QEvent::Move)
        follow();
    return QFrame::eventFilter(watched, event);
}

void CSelectBoderWnd::follow()
{
    setGeometry(m_pSelected->geometry() + kRim);
}

} // namespace OvixPlayWindow
