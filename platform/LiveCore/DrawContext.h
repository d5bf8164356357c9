// What a layer over the picture paints with.
#pragma once

#include <QRectF>
#include <QSize>

#include <functional>

class QPainter;

namespace LiveCore {

/// The painter of the window that shows the picture, which the picture fills.
class CDrawContext {
public:
    CDrawContext(QPainter& painter, const QSize& size) : m_painter(painter), m_size(size) {}

    QPainter& painter() const { return m_painter; }
    /// The window's size in logical pixels.
    QSize size() const { return m_size; }
    /// A part of the picture, given in fractions of it, in the window's pixels.
    QRectF toWindow(const QRectF& part) const;

private:
    QPainter& m_painter;
    const QSize m_size;
};

/// Paints one layer over the picture, on the thread that draws the picture. It must not wait for another thread.
using DrawFun = std::function<void(CDrawContext& context)>;

/// The layers that the preview paints itself, for the calls that name them. A layer of a higher order paints over one
/// of a lower; a caller's own layers take orders of their own among these.
enum DrawLayer : int { PictureMarksLayer = 10, GoodsInfoLayer = 15, RegionShapesLayer = 20 };

} // namespace LiveCore
