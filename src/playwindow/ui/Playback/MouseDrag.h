// How a drawing delegate that takes the mouse of the widget it is open on hands the mouse's events to its own steps.
#pragma once

#include <QEvent>
#include <QMouseEvent>
#include <QWidget>

namespace OvixPlayWindow {

/// Hands a press, a move or a release of the mouse on the widget to the delegate's step for it, and gives the widget
/// the arrow back when the mouse leaves it. False for every other event, which the delegate handles itself.
template <class Delegate>
bool routeMouseDrag(QEvent& event, QWidget& widget, Delegate& delegate, void (Delegate::*press)(const QMouseEvent&),
                    void (Delegate::*move)(const QMouseEvent&), void (Delegate::*release)(const QMouseEvent&))
{
    switch (event.type()) {
    case QEvent::MouseButtonPress:
        (delegate.*press)(static_cast<const QMouseEvent&>(event));
        return true;
    case QEvent::MouseMove:
        (delegate.*move)(static_cast<const QMouseEvent&>(event));
        return true;
    case QEvent::MouseButtonRelease:
        (delegate.*release)(static_cast<const QMouseEvent&>(event));
        return true;
    case QEvent::Leave:
        widget.setCursor(Qt::ArrowCursor);
        return true;
    default:
        return false;
    }
}

} // namespace OvixPlayWindow
