// Finding the window around an object, and moving widgets within a screen or a parent.
#pragma once

#include <QRect>
#include <qwindowdefs.h>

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

/// The native window of a widget that a player draws into, made on the first call. Qt gives every sibling of the
/// widget and of each widget above it one too, so that they may lie over it; that is kept for the widgets on the way
/// up to `cell`, whose children (the overlays of a picture) lie over each other, and for those above `cell`, but
/// `cell` alone gets one among its siblings, which lie beside it or behind it: a window of its own would put such a
/// sibling, the rim around a selected cell say, over its neighbours, where it would hide them and take their pointer.
/// `cell` is the widget's parent when none is given; it must contain the widget.
WId NativeWindowOf(QWidget& widget, QWidget* cell = nullptr);

/// Slides a child in from beyond the right edge of its parent.
void rightSlideAnimation(QWidget* widget, QWidget* parent, int milliseconds);

} // namespace OvixGUIToolkit
