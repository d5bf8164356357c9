#include "TableView.h"

#include "TreeViewWithRightPixmapDelegate.h"

#include <QHeaderView>
#include <QMouseEvent>
#include <QPainter>
#include <QStyledItemDelegate>

namespace OvixGUIToolkit {
namespace {

constexpr int kRowHeight = 32;

/// Draws the button icon of a cell in its middle, over the usual look of the cell.
class CIconCellDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QStyledItemDelegate::paint(painter, option, index);
        const QVariant icon = index.data(ItemButton1IconRole);
        QPixmap pixmap = icon.value<QPixmap>();
        if (pixmap.isNull() && icon.canConvert<QIcon>())
            pixmap = icon.value<QIcon>().pixmap(option.decorationSize);
        if (pixmap.isNull())
            return;
        const QSize size = pixmap.size() / pixmap.devicePixelRatio();
        painter->drawPixmap(QRect(option.rect.center() - QPoint(size.width() / 2, size.height() / 2), size), pixmap);
    }
};

} // namespace

CTableView::CTableView(QWidget* parent) : QTableView(parent)
{
    setItemDelegate(new CIconCellDelegate(this));
    setEditTriggers(NoEditTriggers);
    setSelectionBehavior(SelectRows);
    setSelectionMode(SingleSelection);
    setShowGrid(false);
    verticalHeader()->hide();
    verticalHeader()->setDefaultSectionSize(kRowHeight);
    // Columns keep the widths that their headers give.
    horizontalHeader()->setStretchLastSection(false);
    connect(this, &QTableView::clicked, this,
            [this](const QModelIndex& index) { emit SignalClicked(index, roleOfClick(index)); });
}

bool CTableView::viewportEvent(QEvent* event)
{
    if (event->type() == QEvent::MouseButtonPress)
        m_pressedAt = static_cast<QMouseEvent*>(event)->pos();
    return QTableView::viewportEvent(event);
}

CItemDataRole CTableView::roleOfClick(const QModelIndex& index) const
{
    if (qobject_cast<CTreeViewWithRightPixmapDelegate*>(itemDelegate(index)))
        return CTreeViewWithRightPixmapDelegate::ButtonAt(visualRect(index), index, m_pressedAt);
    return index.data(ItemButton1IconRole).isValid() ? ItemButton1IconRole : ItemBodyRole;
}

void CTableView::setModel(QAbstractItemModel* model)
{
    QTableView::setModel(model);
    if (!model)
        return;
    connect(model, &QAbstractItemModel::columnsInserted, this, &CTableView::applyWidths);
    connect(model, &QAbstractItemModel::headerDataChanged, this, &CTableView::applyWidths);
    applyWidths();
}

void CTableView::applyWidths()
{
    for (int column = 0; column < model()->columnCount(); ++column) {
        const QVariant width = model()->headerData(column, Qt::Horizontal, ColumnWidthRole);
        if (width.isValid())
            setColumnWidth(column, width.toInt());
    }
}

} // namespace OvixGUIToolkit
