#include "TableView.h"

#include <QHeaderView>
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
    horizontalHeader()->setStretchLastSection(true);
    connect(this, &QTableView::clicked, this, [this](const QModelIndex& index) {
        const bool onIcon = index.data(ItemButton1IconRole).isValid();
        emit SignalClicked(index, onIcon ? ItemButton1IconRole : ItemBodyRole);
    });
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
