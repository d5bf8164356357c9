/*
 * Fills the parent's whole area with the shade colour, and follows the parent's size through an
 * event filter, even while hidden.
 */
#include "ShadeFrame.h"

#include <OvixGUIToolkit/style/ColorManager.h>

#include <QEvent>
#include <QPainter>

namespace OvixGUIToolkit {

CShadeFrame::CShadeFrame(QWidget* parent) : QFrame(parent)
{
    // Otherwise mouse events that the frame ignores would go on to the parent.
    setAttribute(Qt::WA_NoMousePropagation);
    hide();
    if (parent)
        parent->installEventFilter(this);
}

void CShadeFrame::showShade()
{
    if (!parentWidget())
        return;
    setGeometry(parentWidget()->rect());
    show();
}

bool CShadeFrame::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == parent() && event->type() == QEvent::Resize)
        setGeometry(parentWidget()->rect());
    // The resize is only observed here; the parent still has to receive it.
    return QFrame::eventFilter(watched, event);
}

void CShadeFrame::paintEvent(QPaintEvent*)
{
    QPainter(this).fillRect(rect(), SkinColor::kShade);
}

} // namespace OvixGUIToolkit
