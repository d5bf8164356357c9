#include "Windows.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QVariantAnimation>
#include <QWidget>

#include <algorithm>

namespace OvixGUIToolkit {

QWidget* GetIndependentWindow(QWidget* widget)
{
    return widget ? widget->window() : nullptr;
}

QWidget* GetParentWindow(QObject* object)
{
    while (object && !object->isWidgetType())
        object = object->parent();
    return static_cast<QWidget*>(object);
}

WId NativeWindowOf(QWidget& widget, QWidget* cell)
{
    if (!cell)
        cell = widget.parentWidget();
    if (cell && !cell->testAttribute(Qt::WA_NativeWindow)) {
        // The attribute of the widget above the cell is set first, under Qt's rule, so that giving the cell a
        // window finds it set and goes no further.
        if (QWidget* above = cell->parentWidget())
            above->setAttribute(Qt::WA_NativeWindow);
        const bool before = QCoreApplication::testAttribute(Qt::AA_DontCreateNativeWidgetSiblings);
        QCoreApplication::setAttribute(Qt::AA_DontCreateNativeWidgetSiblings);
        cell->setAttribute(Qt::WA_NativeWindow);
        QCoreApplication::setAttribute(Qt::AA_DontCreateNativeWidgetSiblings, before);
    }
    return widget.winId();
}

QRect GetScreenArea(const QWidget* widget)
{
    // A page inside a foreign window does not learn when that window changes screens.
    const QScreen* screen = widget ? QGuiApplication::screenAt(widget->mapToGlobal(widget->rect().center())) : nullptr;
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect();
}

QRect GetAvailableGeometry(const QRect& rectangle, const QWidget* widget)
{
    const QRect area = GetScreenArea(widget);
    const int x = std::max(area.left(), std::min(rectangle.x(), area.right() + 1 - rectangle.width()));
    const int y = std::max(area.top(), std::min(rectangle.y(), area.bottom() + 1 - rectangle.height()));
    return {QPoint(x, y), rectangle.size()};
}

void rightSlideAnimation(QWidget* widget, QWidget* parent, int milliseconds)
{
    widget->move(parent->width(), widget->y());
    auto* animation = new QVariantAnimation(widget);
    animation->setStartValue(0.0);
    animation->setEndValue(1.0);
    animation->setDuration(milliseconds);
    animation->setEasingCurve(QEasingCurve::OutCubic);
    // Each step reads the sizes anew, since the parent may be resized during the slide.
    QObject::connect(animation, &QVariantAnimation::valueChanged, parent, [widget, parent](const QVariant& share) {
        widget->move(parent->width() - qRound(widget->width() * share.toDouble()), widget->y());
    });
    animation->start(QAbstractAnimation::DeleteWhenStopped);
}

} // namespace OvixGUIToolkit
