/*
 * Draws a division's windows and keeps a selection, measured in grid cells. Mouse positions become
 * cells in cellAt, and select passes the block through WholeWindows, repaints and emits changed.
 * Merging and splitting alter m_config and then select the same block again, which also notifies
 * the listeners.
 */
#include "DivisionCanvas.h"

#include <OvixGUIToolkit/style/ColorManager.h>

#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

namespace OvixGUIToolkit {
namespace {

constexpr int kGap = 4;

} // namespace

void CDivisionCanvas::SetDivision(const CLayoutElementConfig& config)
{
    m_config = config;
    // The old selection refers to the former grid, so it is dropped.
    select({});
}

void CDivisionCanvas::MergeSelection()
{
    if (!CanMerge())
        return;
    m_config.Merge(m_selection);
    select(m_selection);
}

void CDivisionCanvas::SplitSelection()
{
    m_config.Split(m_selection);
    select(m_selection);
}

void CDivisionCanvas::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setPen(SkinColor::kText);
    for (int position = 0; position < m_config.GetWndCount(); ++position) {
        const QRect cells = m_config.items.at(position).cells();
        const QRect place = m_config.Place(cells, rect(), kGap);
        const bool selected = m_selection.contains(cells);
        painter.fillRect(place, selected ? SkinColor::kAccent : SkinColor::kPopupBorder);
        // Filling one pixel further in leaves the first colour as a border.
        painter.fillRect(place - (QMargins() + 1), selected ? SkinColor::kSelection : SkinColor::kCell);
        painter.drawText(place, Qt::AlignCenter, QString::number(position + 1));
    }
}

void CDivisionCanvas::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    m_anchor = cellAt(event->pos());
    select(m_anchor);
}

void CDivisionCanvas::mouseMoveEvent(QMouseEvent* event)
{
    // The block spans anchor and pointer in either direction: cells (2,1) and (0,3) give columns 0
    // to 2 and rows 1 to 3.
    if (event->buttons() & Qt::LeftButton)
        select(m_anchor | cellAt(event->pos()));
}

QRect CDivisionCanvas::cellAt(const QPoint& point) const
{
    // With 4 columns on a width of 400, x = 250 gives column 2. A drag past the edge is clamped: x
    // = 400 would give 4 and becomes 3.
    return {std::clamp(point.x() * m_config.columnCount / width(), 0, m_config.columnCount - 1),
            std::clamp(point.y() * m_config.rowCount / height(), 0, m_config.rowCount - 1), 1, 1};
}

int CDivisionCanvas::selectedWindowCount() const
{
    const auto isSelected = [this](const struLayoutElementData& item) { return m_selection.contains(item.cells()); };
    return static_cast<int>(std::count_if(m_config.items.begin(), m_config.items.end(), isSelected));
}

void CDivisionCanvas::select(const QRect& cells)
{
    m_selection = m_config.WholeWindows(cells);
    update();
    emit changed();
}

} // namespace OvixGUIToolkit
