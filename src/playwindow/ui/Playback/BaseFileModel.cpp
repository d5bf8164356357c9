/*
 * Builds a table whose columns are described by their header data, and keeps its rows numbered.
 * The constructor writes each column's kind into the header, and the later lookups search for that
 * kind, so no column position is stored. Row changes lead to a renumbering once control is back in
 * the event loop.
 */
#include "BaseFileModel.h"

namespace OvixPlayWindow {
namespace {

using namespace OvixGUIToolkit;

struct ColumnRow {
    FileColumnKind kind;
    const char* heading;
    int width;
};

// The macro only marks the headings for translation; the constructor translates them with `tr`, so
// they keep the language that was set when the model was built.
constexpr ColumnRow kColumns[] = {
    {CheckIndexColumn, QT_TRANSLATE_NOOP("CBaseFileModel", "Index"), 60},
    {IndexColumn, QT_TRANSLATE_NOOP("CBaseFileModel", "Index"), 60},
    {CameraColumn, QT_TRANSLATE_NOOP("CBaseFileModel", "Camera"), 160},
    {TagNameColumn, QT_TRANSLATE_NOOP("CBaseFileModel", "TagName"), 160},
    {TimeColumn, QT_TRANSLATE_NOOP("CBaseFileModel", "Time"), 160},
    {StartTimeColumn, QT_TRANSLATE_NOOP("CBaseFileModel", "StartTime"), 160},
    {EndTimeColumn, QT_TRANSLATE_NOOP("CBaseFileModel", "EndTime"), 160},
    {SizeColumn, QT_TRANSLATE_NOOP("CBaseFileModel", "Size"), 80},
    {StatusColumn, QT_TRANSLATE_NOOP("CBaseFileModel", "Status"), 120},
    {EditColumn, QT_TRANSLATE_NOOP("CBaseFileModel", "Edit"), 60},
    {RemoveColumn, QT_TRANSLATE_NOOP("CBaseFileModel", "Remove"), 60},
    {LocationColumn, QT_TRANSLATE_NOOP("CBaseFileModel", "Location"), 60},
};

constexpr int kHeadingAlignment = Qt::AlignLeft | Qt::AlignVCenter;

const ColumnRow* rowOf(unsigned int kind)
{
    for (const ColumnRow& row : kColumns) {
        if (row.kind == kind)
            return &row;
    }
    // The constructor still keeps a column of an unlisted kind, but gives it no heading or width.
    return nullptr;
}

} // namespace

CBaseFileModel::CBaseFileModel(const QList<unsigned int>& columnKinds, QObject* parent) : CStandardItemModel(parent)
{
    insertColumns(0, columnKinds.size());
    for (int column = 0; column < columnKinds.size(); ++column) {
        const unsigned int kind = columnKinds[column];
        setHeaderData(column, Qt::Horizontal, kind, ColumnKindRole);
        setHeaderData(column, Qt::Horizontal, kHeadingAlignment, Qt::TextAlignmentRole);
        if (const ColumnRow* row = rowOf(kind)) {
            setHeaderData(column, Qt::Horizontal, tr(row->heading), Qt::EditRole);
            setHeaderData(column, Qt::Horizontal, row->width, ColumnWidthRole);
        }
        if (kind == CheckIndexColumn) {
            setHeaderData(column, Qt::Horizontal, Qt::Unchecked, Qt::CheckStateRole);
            setHeaderData(column, Qt::Horizontal, true, HeaderCheckBoxRole);
        }
    }
    // After the insertion or removal has been told to every view.
    connect(this, &QAbstractItemModel::rowsInserted, this, &CBaseFileModel::OnUpdateIndex, Qt::QueuedConnection);
    // Being queued, the renumbering sees the rows as they are when it runs; until then new rows
    // have no number and those below a removed row keep their old one.
    connect(this, &QAbstractItemModel::rowsRemoved, this, &CBaseFileModel::OnUpdateIndex, Qt::QueuedConnection);
}

int CBaseFileModel::GetColumnIndex(unsigned int kind) const
{
    for (int column = 0; column < columnCount(); ++column) {
        // A header without a kind reads as 0, which no listed kind uses.
        if (headerData(column, Qt::Horizontal, ColumnKindRole).toUInt() == kind)
            return column;
    }
    return -1;
}

QModelIndex CBaseFileModel::GetFirstCheckedIndex() const
{
    const int column = GetColumnIndex(CheckIndexColumn);
    if (column < 0)
        return {};
    for (int row = 0; row < rowCount(); ++row) {
        const QModelIndex cell = index(row, column);
        if (cell.data(Qt::CheckStateRole).toInt() == Qt::Checked)
            return cell;
    }
    return {};
}

void CBaseFileModel::SetCheckable(bool checkable)
{
    const int column = GetColumnIndex(CheckIndexColumn);
    if (column < 0)
        return;
    setHeaderData(column, Qt::Horizontal, checkable, HeaderCheckBoxRole);
    for (int row = 0; row < rowCount(); ++row) {
        // A cell that was never filled has no item and is skipped. Only the flag is switched: a
        // cell already checked keeps its state, so `GetFirstCheckedIndex` still finds it after
        // checking is turned off.
        if (QStandardItem* cell = item(row, column))
            cell->setCheckable(checkable);
    }
}

void CBaseFileModel::OnUpdateIndex()
{
    // Rows are renumbered from the top, since a change in the middle shifts those below: with the
    // second of three rows removed, the old third becomes 2. The text goes into column 0 whatever
    // its kind, so the list of kinds has to start with an index column.
    for (int row = 0; row < rowCount(); ++row) {
        const QModelIndex cell = index(row, 0);
        setData(cell, QString::number(row + 1), Qt::EditRole);
        // The number is also kept as an integer, which compares by value where the text "10" would
        // come before "9".
        setData(cell, row + 1, RowNumberRole);
    }
}

} // namespace OvixPlayWindow
