#include "AbstractDrawDelegate.h"

#include <QColor>

namespace OvixPlayWindow {

CAbstractDrawDelegate::CAbstractDrawDelegate(QObject* parent) : QObject(parent) {}

void CAbstractDrawDelegate::DrawAudioDB(float /*value*/) {}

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
    return static_cast<uint32_t>(colour.red()) | static_cast<uint32_t>(colour.green()) << 8
           | static_cast<uint32_t>(colour.blue()) << 16;
}

} // namespace OvixPlayWindow
