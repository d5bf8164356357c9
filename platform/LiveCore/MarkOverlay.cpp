/*
 * Paints the camera's marks over the picture as one draw layer, from a list of marks and a set of
 * the kinds switched on. `reset` takes new marks and hides every kind, `show` switches one kind,
 * and both go through `updateLayer`, which replaces the layer before it asks the player to
 * refresh.
 */
#include "MarkOverlay.h"

#include <QPainter>

namespace LiveCore {
namespace {

using devices::MarkKind;
using devices::PictureMark;

constexpr int kLineWidth = 2;
constexpr int kFillOpacity = 40;

QColor colourOf(MarkKind kind)
{
    static const std::map<MarkKind, QRgb> colours = {
        {MarkKind::SmartRule, 0x4cd964},  {MarkKind::ShieldedArea, 0x9aa4b2},
        {MarkKind::WasteGas, 0x5ac8fa},   {MarkKind::TemperatureRegion, 0xffcc00},
        {MarkKind::FireRegion, 0xff3b30}, {MarkKind::HottestRegion, 0xff9500},
        {MarkKind::FireTarget, 0xffffff},
    };
    // `at` throws for a kind without an entry, so a new kind needs a colour in this table.
    return colours.at(kind);
}

void draw(CDrawContext& context, const PictureMark& mark)
{
    QPainter& painter = context.painter();
    QColor colour = colourOf(mark.kind);
    painter.setPen(QPen(colour, kLineWidth));
    // The pen already holds the opaque colour, so only the fill turns translucent, at 40 of 255.
    colour.setAlpha(kFillOpacity);
    painter.setBrush(colour);
    painter.drawRect(context.toWindow(mark.area));
}

} // namespace

void CMarkOverlay::reset(std::vector<PictureMark> marks)
{
    m_marks = std::move(marks);
    m_shownKinds.clear();
    updateLayer();
}

void CMarkOverlay::show(MarkKind kind, bool shown)
{
    // `insert` and `erase` tell whether the set changed, so a repeated switch rebuilds nothing.
    if (shown ? m_shownKinds.insert(kind).second : m_shownKinds.erase(kind) > 0)
        updateLayer();
}

// The layer keeps a copy of the marks that it shows, so that a switch never changes a pass that is under way.
void CMarkOverlay::updateLayer()
{
    std::vector<PictureMark> shown;
    std::copy_if(m_marks.begin(), m_marks.end(), std::back_inserter(shown),
                 [this](const PictureMark& mark) { return m_shownKinds.count(mark.kind) > 0; });

    // Stays null when no mark is to be shown, which takes the layer away.
    DrawFun drawShown;
    if (!shown.empty()) {
        drawShown = [shown](CDrawContext& context) {
            for (const PictureMark& mark : shown)
                draw(context, mark);
        };
    }
    m_layers.set(PictureMarksLayer, std::move(drawShown));
    m_player.refresh();
}

} // namespace LiveCore
