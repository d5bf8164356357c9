// The window on which a controller's notices appear: that of the nearest widget among its parents.
#pragma once

#include <QWidget>

namespace OvixPlayWindow {

/// Null when no parent is a widget.
inline const QWidget* ParentWindowOf(const QObject* object)
{
    for (; object; object = object->parent()) {
        if (object->isWidgetType())
            return static_cast<const QWidget*>(object)->window();
    }
    return nullptr;
}

} // namespace OvixPlayWindow
