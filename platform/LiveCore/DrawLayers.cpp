/*
 * Keeps layers sorted by order and paints them under one recursive lock. `set` edits a copy of the
 * list, but the copies share the layer objects, so a removed mark also reaches a pass that still
 * walks the old list.
 */
#include "DrawLayers.h"

#include <QPainter>

#include <algorithm>

namespace LiveCore {

void CDrawLayers::set(int order, DrawFun fun)
{
    const std::lock_guard lock(m_mutex);
    auto changed = std::make_shared<Layers>(*m_layers);
    const auto byOrder = [](const std::shared_ptr<Layer>& layer, int wanted) { return layer->order < wanted; };
    auto place = std::lower_bound(changed->begin(), changed->end(), order, byOrder);
    if (place != changed->end() && (*place)->order == order) {
        (*place)->removed = true; // the pass under way may still hold it
        place = changed->erase(place);
    }
    if (fun)
        changed->insert(place, std::make_shared<Layer>(Layer{order, std::move(fun)}));
    m_layers = std::move(changed);
}

void CDrawLayers::draw(QPainter& painter, const QSize& size)
{
    const std::lock_guard lock(m_mutex);
    // This reference keeps the old list, and with it a function that replaces itself, alive to the
    // end of the pass.
    const std::shared_ptr<const Layers> layers = m_layers;
    CDrawContext context(painter, size);
    for (const std::shared_ptr<Layer>& layer : *layers) {
        if (layer->removed)
            continue;
        painter.save();
        layer->fun(context);
        painter.restore();
    }
}

} // namespace LiveCore
