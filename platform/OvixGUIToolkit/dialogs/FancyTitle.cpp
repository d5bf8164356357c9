/*
 * A left press stores the pointer's offset from the window's corner, moves apply it, and a release
 * clears it.
 */
#include "FancyTitle.h"

#include <QMouseEvent>

namespace OvixGUIToolkit {

void CFancyTitle::mousePressEvent(QMouseEvent* event)
{
    if (m_movable && event->button() == Qt::LeftButton)
        m_grip = event->globalPos() - window()->pos();
    else
        QFrame::mousePressEvent(event);
}

void CFancyTitle::mouseMoveEvent(QMouseEvent* event)
{
    // Only the grip counts here: a drag already begun outlasts SetWindowMovable(false).
    if (m_grip)
        window()->move(event->globalPos() - *m_grip);
    else
        QFrame::mouseMoveEvent(event);
}

void CFancyTitle::mouseReleaseEvent(QMouseEvent* event)
{
    m_grip.reset();
    QFrame::mouseReleaseEvent(event);
}

} // namespace OvixGUIToolkit
