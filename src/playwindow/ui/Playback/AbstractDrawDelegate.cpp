/*
 * Hands the player's plain function callbacks on to a delegate object, and does the widget
 * bookkeeping for delegates that take the mouse. The calls pair up: `watchWidget` and then
 * `filterWidget` on opening, `unwatchWidget` on closing.
 */
#include "AbstractDrawDelegate.h"

#include <QColor>
#include <QWidget>

namespace OvixPlayWindow {

CAbstractDrawDelegate::CAbstractDrawDelegate(QObject* parent) : QObject(parent) {}

void CAbstractDrawDelegate::DrawAudioDB(float /*value*/) {}

// `user` must have become a `void*` from a `CAbstractDrawDelegate*`, as in
// `CBasePlayDisplayWnd::OpenDraw`, because the cast back assumes exactly that type.
void CAbstractDrawDelegate::DrawCallBack(long port, QPainter& painter, const QSize& size, void* user)
{
    if (user)
        static_cast<CAbstractDrawDelegate*>(user)->Draw(port, painter, size);
}

void CAbstractDrawDelegate::DrawAudioDBCallBack(float value, void* user)
{
    if (user)
        static_cast<CAbstractDrawDelegate*>(user)->DrawAudioDB(value);
}

uint32_t CAbstractDrawDelegate::ShapeColour(const QColor& colour)
{
    // Red 0x12, green 0x34 and blue 0x56 give 0x00563412; alpha is dropped.
    return static_cast<uint32_t>(colour.red()) | static_cast<uint32_t>(colour.green()) << 8
           | static_cast<uint32_t>(colour.blue()) << 16;
}

bool CAbstractDrawDelegate::watchWidget(QPointer<QWidget>& watched, QWidget* widget)
{
    if (!widget)
        return false;
    if (watched && watched != widget)
        watched->removeEventFilter(this);
    watched = widget;
    return true;
}

void CAbstractDrawDelegate::filterWidget(QWidget* widget, QRect& rect, std::mutex& mutex)
{
    {
        const std::lock_guard lock(mutex);
        rect = widget->rect();
    }
    // Qt keeps a filter object once per widget, so opening again on the same widget doesn't
    // deliver events twice.
    widget->installEventFilter(this);
}

bool CAbstractDrawDelegate::unwatchWidget(QPointer<QWidget>& watched, QRect& rect, std::mutex& mutex)
{
    if (watched.isNull())
        return false;
    watched->setCursor(Qt::ArrowCursor);
    watched->removeEventFilter(this);
    watched = nullptr;
    const std::lock_guard lock(mutex);
    rect = QRect();
    return true;
}

} // namespace OvixPlayWindow
