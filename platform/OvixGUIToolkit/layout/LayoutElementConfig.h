// A window division: a grid of equal cells and the block of cells that each window covers.
#pragma once

#include <QRect>
#include <QString>
#include <QVector>

namespace OvixGUIToolkit {

struct struLayoutElementData {
    int startRow = 0;
    int startColumn = 0;
    int rowSpan = 1;
    int columnSpan = 1;

    /// The block with columns as x and rows as y.
    QRect cells() const { return {startColumn, startRow, columnSpan, rowSpan}; }
    bool operator==(const struLayoutElementData& other) const { return cells() == other.cells(); }
};

struct CLayoutElementConfig {
    static constexpr int kMaxWindows = 64;
    static constexpr int kMaxGridLines = 64;

    QString name;
    int rowCount = 0;
    int columnCount = 0;
    QVector<struLayoutElementData> items; // one for each window, in the order of their positions

    /// One window in each cell.
    static CLayoutElementConfig Grid(int rows, int columns);

    int GetWndCount() const { return items.size(); }
    /// It has windows, and they lie inside the grid without overlapping.
    bool IsValid() const;
    /// The position of the window that covers a cell; -1 when none does.
    int PositionAt(const QPoint& cell) const;
    /// Where a block of cells lies when the grid fills an area with a gap between its cells.
    QRect Place(const QRect& cells, const QRect& area, int gap) const;

    /// The smallest block around the given one that cuts through no window.
    QRect WholeWindows(QRect cells) const;
    /// Both take the windows that touch the block, and renumber all windows in reading order.
    void Merge(const QRect& cells);
    void Split(const QRect& cells);

    bool operator==(const CLayoutElementConfig& other) const;
};

} // namespace OvixGUIToolkit
