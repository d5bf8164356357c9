/*
 * Emits its click signal on the press of the left button, after QLabel has handled the event.
 */
#include "Label.h"

#include <QMouseEvent>

namespace OvixGUIToolkit {

CLabel::CLabel(QWidget* parent) : QLabel(parent)
{
    setTextFormat(Qt::PlainText);
}

void CLabel::mousePressEvent(QMouseEvent* event)
{
    QLabel::mousePressEvent(event);
    if (event->button() == Qt::LeftButton)
        emit SignalMouseClicked();
}

} // namespace OvixGUIToolkit
