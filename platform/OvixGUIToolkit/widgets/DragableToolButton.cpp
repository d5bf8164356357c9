/*
 * Turns a press that moves far enough into a drag, and reports its start, its end and a release
 * outside the parent. mousePressEvent notes where the press began, mouseMoveEvent measures from
 * there, and drag() runs the whole drag between its two signalDragging signals.
 */
#include "DragableToolButton.h"

#include <OvixGUIToolkit/core/Drag.h>

#include <QApplication>
#include <QDrag>
#include <QMimeData>
#include <QMouseEvent>
#include <QPointer>

namespace OvixGUIToolkit {

void CDragableToolButton::mousePressEvent(QMouseEvent* event)
{
    m_pressedAt = event->pos();
    QToolButton::mousePressEvent(event);
}

void CDragableToolButton::mouseMoveEvent(QMouseEvent* event)
{
    if (isDown() && (event->pos() - m_pressedAt).manhattanLength() >= QApplication::startDragDistance())
        drag();
    else
        QToolButton::mouseMoveEvent(event);
}

void CDragableToolButton::drag()
{
    auto* mimeData = new QMimeData;
    // A drag without any format is refused by the window system.
    mimeData->setData(QStringLiteral("application/x-watchdeck-button"), {});
    for (auto property = m_dragProperties.cbegin(); property != m_dragProperties.cend(); ++property)
        mimeData->setProperty(qPrintable(property.key()), property.value());
    auto* dragged = new QDrag(this);
    dragged->setMimeData(mimeData);
    dragged->setPixmap(icon().pixmap(iconSize()));
    // Left down, the button would still pass the isDown() test, and a later move could start
    // another drag.
    setDown(false);

    // If the button is deleted during the drag, none of its members may be touched afterwards, and
    // the closing signals are left out.
    const QPointer self(this);
    emit signalDragging(true);
    RunDrag(*dragged, Qt::MoveAction);
    if (!self)
        return;
    emit signalDragging(false);
    if (parentWidget() && !parentWidget()->rect().contains(parentWidget()->mapFromGlobal(QCursor::pos())))
        emit signalDragout();
}

} // namespace OvixGUIToolkit
