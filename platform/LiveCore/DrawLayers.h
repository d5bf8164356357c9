// The layers that paint over a preview's picture, all in one pass, lowest order first.
#pragma once

#include "DrawContext.h"

#include <memory>
#include <mutex>
#include <vector>

namespace LiveCore {

/// Layers may be set and removed on any thread, also by a layer while it paints. When `set` returns, the layer that
/// it removed or replaced is no longer running, unless it is the caller, and is never called again.
class CDrawLayers {
public:
    /// Puts the function at this order in place of the one there before; a null function removes the layer.
    void set(int order, DrawFun fun);
    /// Each layer gets the painter as it was handed in, whatever the layers before it changed.
    void draw(QPainter& painter, const QSize& size);

private:
    struct Layer {
        int order;
        DrawFun fun;
        bool removed = false;
    };
    // A list is replaced, never changed, so that a layer may change the layers during the pass that draws them.
    using Layers = std::vector<std::shared_ptr<Layer>>;

    // Held through a pass and by every change, which so waits for a pass on another thread to end.
    std::recursive_mutex m_mutex;
    std::shared_ptr<const Layers> m_layers = std::make_shared<Layers>();
};

} // namespace LiveCore
