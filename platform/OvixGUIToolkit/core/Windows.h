// Finding the window around an object, and moving widgets within a screen or a parent.
#pragma once

#include <QRect>

class QObject;
class QWidget;

namespace OvixGUIToolkit {

/// The top-level window of a widget; null for null.
QWidget* GetIndependentWindow(QWidget* widget);

/// The object itself or its nearest ancestor that is a widget; null when there is none.
QWidget* GetParentWindow(QObject* object);

/// The usable area of the widget's screen; of the primary screen for null.
QRect GetScreenArea(const QWidget* widget);

/// The rectangle (in screen coordinates), moved as little as it takes to lie on the widget's screen.
QRect GetAvailableGeometry(const QRect& rectangle, const QWidget* widget);

/// Slides a child in from beyond the right edge of its parent.
void rightSlideAnimation(QWidget* widget, QWidget* parent, int milliseconds);

} // namespace OvixGUIToolkit
