/*
 * Does the arithmetic of window divisions: checking them, finding windows, turning cells into
 * pixels and editing. An edit first widens the chosen block to whole windows, then removes the
 * windows in it, puts new ones in their place and sorts. The sorting matters because the index of
 * a window in the list is its position.
 */
#include "LayoutElementConfig.h"

#include <algorithm>
#include <tuple>

namespace OvixGUIToolkit {
namespace {

using Items = QVector<struLayoutElementData>;

void removeTouching(Items& items, const QRect& cells)
{
    const auto touches = [&](const struLayoutElementData& item) { return item.cells().intersects(cells); };
    items.erase(std::remove_if(items.begin(), items.end(), touches), items.end());
}

void sortInReadingOrder(Items& items)
{
    std::sort(items.begin(), items.end(), [](const struLayoutElementData& a, const struLayoutElementData& b) {
        return std::tie(a.startRow, a.startColumn) < std::tie(b.startRow, b.startColumn);
    });
}

void appendSingleCells(Items& items, const QRect& cells)
{
    for (int row = cells.top(); row <= cells.bottom(); ++row) {
        for (int column = cells.left(); column <= cells.right(); ++column)
            items.append({row, column, 1, 1});
    }
}

// Compares the span with the room that is left, because start + span could overflow with numbers
// read from a file. With 4 rows, a window at row 3 may span 1 row but not 2.
bool fits(int start, int span, int count)
{
    return start >= 0 && span >= 1 && start < count && span <= count - start;
}

} // namespace

CLayoutElementConfig CLayoutElementConfig::Grid(int rows, int columns)
{
    CLayoutElementConfig config{{}, rows, columns, {}};
    appendSingleCells(config.items, {0, 0, columns, rows});
    return config;
}

bool CLayoutElementConfig::IsValid() const
{
    // A grid without rows or columns needs no test here, for no window fits into it.
    if (items.isEmpty() || items.size() > kMaxWindows || rowCount > kMaxGridLines || columnCount > kMaxGridLines)
        return false;
    for (auto item = items.begin(); item != items.end(); ++item) {
        if (!fits(item->startRow, item->rowSpan, rowCount) || !fits(item->startColumn, item->columnSpan, columnCount))
            return false;
        const auto overlaps = [&](const struLayoutElementData& other) {
            return other.cells().intersects(item->cells());
        };
        // Looking at the earlier windows alone still tests each pair once. Cells that no window
        // covers are allowed.
        if (std::any_of(items.begin(), item, overlaps))
            return false;
    }
    return true;
}

int CLayoutElementConfig::PositionAt(const QPoint& cell) const
{
    for (int position = 0; position < items.size(); ++position) {
        if (items[position].cells().contains(cell))
            return position;
    }
    return -1;
}

QRect CLayoutElementConfig::Place(const QRect& cells, const QRect& area, int gap) const
{
    // Rounding each edge on its own spreads the spare pixels and keeps every gap equally wide.
    const auto x = [&](int column) { return area.left() + (area.width() + gap) * column / columnCount; };
    const auto y = [&](int row) { return area.top() + (area.height() + gap) * row / rowCount; };
    // An area 101 wide from x = 0 with gap 2 and 3 columns has its edges at 0, 34, 68 and 103,
    // which gives widths of 32, 32 and 33. The minimum of 1 keeps the rectangle from being empty
    // when the area is too small.
    return {x(cells.left()), y(cells.top()), std::max(1, x(cells.right() + 1) - x(cells.left()) - gap),
            std::max(1, y(cells.bottom() + 1) - y(cells.top()) - gap)};
}

QRect CLayoutElementConfig::WholeWindows(QRect cells) const
{
    // One pass may not do, as growing for one window can reach another that was already passed.
    // Let windows cover columns 0 to 1 of row 0, and column 2 of rows 0 to 1. A block of columns 1
    // to 2 in row 1 grows up to row 0 in the first pass, and takes in column 0 in the second.
    for (QRect before; before != cells && !cells.isEmpty();) {
        before = cells;
        for (const struLayoutElementData& item : items) {
            if (item.cells().intersects(cells))
                cells |= item.cells();
        }
    }
    return cells;
}

void CLayoutElementConfig::Merge(const QRect& cells)
{
    const QRect block = WholeWindows(cells);
    // The old windows go before the new one is added, for removing by touch would take the new one
    // as well.
    removeTouching(items, block);
    items.append({block.top(), block.left(), block.height(), block.width()});
    sortInReadingOrder(items);
}

// The reverse of Merge: splitting the large window of a 3 by 3 grid with 6 windows gives 6 - 1 + 4
// = 9.
void CLayoutElementConfig::Split(const QRect& cells)
{
    const QRect block = WholeWindows(cells);
    removeTouching(items, block);
    appendSingleCells(items, block);
    sortInReadingOrder(items);
}

bool CLayoutElementConfig::operator==(const CLayoutElementConfig& other) const
{
    return name == other.name && rowCount == other.rowCount && columnCount == other.columnCount && items == other.items;
}

} // namespace OvixGUIToolkit
