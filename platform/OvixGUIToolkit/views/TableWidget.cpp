/*
 * Keeps the box in a column's header and the boxes of its items in step, and reports clicks. A
 * toggle of the header goes down to the items through checkAll, and a changed item goes up to the
 * header through followItem. Both end in SignalClicked.
 */
#include "TableWidget.h"

#include "CheckHeaderView.h"
#include "TreeViewWithRightPixmapDelegate.h"

#include <OvixGUIToolkit/model/ItemDataRole.h>

#include <QMouseEvent>

namespace OvixGUIToolkit {

CTableWidget::CTableWidget(QWidget* parent) : QTableWidget(parent)
{
    auto* header = new CCheckHeaderView(this);
    setHorizontalHeader(header);
    header->setStretchLastSection(true);
    verticalHeader()->hide();
    setShowGrid(false);
    setEditTriggers(NoEditTriggers);
    setSelectionBehavior(SelectRows);
    setSelectionMode(SingleSelection);

    connect(header, &CCheckHeaderView::SignalToggled, this, &CTableWidget::checkAll);
    connect(this, &QTableWidget::clicked, this, &CTableWidget::SignalClicked);
    // One click sends two signals, SignalClicked first, since slots run in the order in which they
    // were connected.
    connect(this, &QTableWidget::clicked, this, [this](const QModelIndex& index) {
        const bool drawsButtons = qobject_cast<CTreeViewWithRightPixmapDelegate*>(itemDelegate(index));
        emit SignalButtonClicked(
            index, drawsButtons ? CTreeViewWithRightPixmapDelegate::ButtonAt(visualRect(index), index, m_pressedAt)
                                : ItemBodyRole);
    });
    connect(this, &QTableWidget::itemChanged, this, &CTableWidget::followItem);
}

void CTableWidget::SetHeaderCheckable(int column)
{
    auto* section = new QTableWidgetItem;
    section->setData(HeaderCheckBoxRole, true);
    section->setCheckState(Qt::Unchecked);
    // The table takes over the new item and deletes the one it replaces, so a header text set
    // earlier is lost.
    setHorizontalHeaderItem(column, section);
    horizontalHeader()->setSectionResizeMode(column, QHeaderView::ResizeToContents);
}

bool CTableWidget::viewportEvent(QEvent* event)
{
    if (event->type() == QEvent::MouseButtonPress)
        m_pressedAt = static_cast<QMouseEvent*>(event)->pos();
    return QTableWidget::viewportEvent(event);
}

void CTableWidget::checkAll(int column, bool checked)
{
    // Without this, itemChanged would run followItem for each box: 50 changed rows would give 50
    // reports. The model's own signals still pass, so the view repaints.
    QSignalBlocker oneReportForAll(this);
    for (int row = 0; row < rowCount(); ++row) {
        if (QTableWidgetItem* box = item(row, column))
            box->setCheckState(checked ? Qt::Checked : Qt::Unchecked);
    }
    // The block must end first, or the one report would be swallowed too.
    oneReportForAll.unblock();
    emit SignalClicked({});
}

void CTableWidget::followItem(const QTableWidgetItem* changed)
{
    QTableWidgetItem* section = horizontalHeaderItem(changed->column());
    if (!section || !section->data(HeaderCheckBoxRole).toBool())
        return;
    // A row without an item counts as unchecked, and the first unchecked row ends the search.
    bool allChecked = true;
    for (int row = 0; row < rowCount() && allChecked; ++row) {
        const QTableWidgetItem* box = item(row, changed->column());
        allChecked = box && box->checkState() == Qt::Checked;
    }
    // A header item reports its change as header data, not through itemChanged, so this does not
    // call followItem again.
    section->setCheckState(allChecked ? Qt::Checked : Qt::Unchecked);
    emit SignalClicked(model()->index(changed->row(), changed->column()));
}

} // namespace OvixGUIToolkit
