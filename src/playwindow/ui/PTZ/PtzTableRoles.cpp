/*
 * Gives the patrol and pattern lists one look: the model gets its columns and headers, the view
 * its delegate and widths, and single rows their text colour. The functions keep no state, and the
 * widths take effect only once the view's model has its columns.
 */
#include "PtzTableRoles.h"

#include <OvixGUIToolkit/core/SharedIcon.h>
#include <OvixGUIToolkit/views/RightToLeftPixmapDelegate.h>
#include <OvixGUIToolkit/views/TableView.h>

#include <QHeaderView>
#include <QStandardItemModel>

namespace OvixPlayWindow {
namespace {

constexpr int kButtonSide = 24;
constexpr int kIndexWidth = 40;
constexpr int kNarrowWidth = 84;
// The two fixed columns and room for the scroll bar.
constexpr int kFixedWidth = 144;

} // namespace

QPixmap PtzMenuPixmap(const char* fileName)
{
    return OvixGUIToolkit::SharedIcon(QStringLiteral(":/OvixZentor/Menu/Images/Public/Menu/") + fileName)
        .pixmap(kButtonSide, kButtonSide);
}

QString TwoDigits(int number)
{
    // Pads but never cuts: 7 gives "07", 128 stays "128".
    return QString::number(number).rightJustified(2, QLatin1Char('0'));
}

void SetUpPtzListColumns(QStandardItemModel& model)
{
    // Must come first, as the model refuses header data for a column it does not have.
    model.setColumnCount(PtzListColumns);
    model.setHeaderData(IndexColumn, Qt::Horizontal, QObject::tr("Index"));
    model.setHeaderData(NameColumn, Qt::Horizontal, QObject::tr("Name"));
    model.setHeaderData(OperationColumn, Qt::Horizontal, QObject::tr("Operation"));
    model.setHeaderData(IndexColumn, Qt::Horizontal, int(Qt::AlignCenter), Qt::TextAlignmentRole);
    model.setHeaderData(NameColumn, Qt::Horizontal, int(Qt::AlignLeft | Qt::AlignVCenter), Qt::TextAlignmentRole);
    model.setHeaderData(OperationColumn, Qt::Horizontal, int(Qt::AlignLeft | Qt::AlignVCenter), Qt::TextAlignmentRole);
}

void SetUpPtzListView(OvixGUIToolkit::CTableView& view)
{
    // A view does not own its delegate, so the view is passed as parent to delete it.
    view.setItemDelegate(new OvixGUIToolkit::CRightToLeftPixmapDelegate(&view));
    view.horizontalHeader()->hide();
}

void SetPtzListColumnWidths(OvixGUIToolkit::CTableView& view, PtzListColumn narrow)
{
    if (!view.model() || view.model()->columnCount() < PtzListColumns)
        return;
    view.setColumnWidth(IndexColumn, kIndexWidth);
    // In a view 400 wide, the narrow column gets 84 and the other 400 - 144 = 256, which leaves 20
    // beside the index column's 40.
    for (const PtzListColumn column : {NameColumn, OperationColumn})
        view.setColumnWidth(column, column == narrow ? kNarrowWidth : view.width() - kFixedWidth);
}

void SetPtzRowColour(QStandardItemModel& model, int row, const QColor& colour)
{
    QStandardItem* index = model.item(row, IndexColumn);
    QStandardItem* name = model.item(row, NameColumn);
    // A cell without an item gives null; then neither cell is recoloured.
    if (!index || !name)
        return;
    index->setForeground(colour);
    name->setForeground(colour);
}

} // namespace OvixPlayWindow
