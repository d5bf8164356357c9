/*
 * Scales fractions to pixels: 0.5 across a window 800 wide gives 400.
 */
#include "DrawContext.h"

#include <QTransform>

namespace LiveCore {

QRectF CDrawContext::toWindow(const QRectF& part) const
{
    return QTransform::fromScale(m_size.width(), m_size.height()).mapRect(part);
}

} // namespace LiveCore
