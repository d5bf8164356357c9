/*
 * Centres the icons of a cell and finds out which of them a click has hit. cellButtons does the
 * layout, both for the delegate that paints and for roleOfClick. The position comes from
 * viewportEvent, which notes the press before the view turns it into a click. The widths of the
 * columns come from the header data of the model and are applied again when columns or headers
 * change.
 */
#include "TableView.h"

#include "TreeViewWithRightPixmapDelegate.h"

#include <QHeaderView>
#include <QMouseEvent>
#include <QPainter>
#include <QStyledItemDelegate>

#include <vector>

namespace OvixGUIToolkit {
namespace {

constexpr int kRowHeight = 32;
constexpr int kButtonGap = 8;
// The order here is the order on screen, from left to right. Painting and clicks both go through
// this list.
constexpr CItemDataRole kButtonRoles[] = {ItemButton1IconRole, ItemButton2IconRole};

QPixmap buttonPixmap(const QModelIndex& index, CItemDataRole role, const QSize& iconSize)
{
    // The model may hold a pixmap or an icon. A null result means that the cell has no such
    // button.
    const QVariant icon = index.data(role);
    QPixmap pixmap = icon.value<QPixmap>();
    if (pixmap.isNull() && icon.canConvert<QIcon>())
        pixmap = icon.value<QIcon>().pixmap(iconSize);
    return pixmap;
}

struct CellButton {
    CItemDataRole role;
    QPixmap pixmap;
    QRect rect;
};

/// The cell's buttons side by side, in the order of their roles, the row of them in the cell's middle.
std::vector<CellButton> cellButtons(const QModelIndex& index, const QRect& cell, const QSize& iconSize)
{
    std::vector<CellButton> buttons;
    int width = 0;
    for (const CItemDataRole role : kButtonRoles) {
        QPixmap pixmap = buttonPixmap(index, role, iconSize);
        if (pixmap.isNull())
            continue;
        // Layout counts in logical pixels: a pixmap 48 pixels wide with a device pixel ratio of 2
        // takes 24.
        const QSize size = pixmap.size() / pixmap.devicePixelRatio();
        width += (buttons.empty() ? 0 : kButtonGap) + size.width();
        buttons.push_back({role, std::move(pixmap), QRect(QPoint(), size)});
    }
    // Two icons of width 20 make 20 + 8 + 20 = 48, so in a cell centred at 100 the first starts at
    // 76 and the second at 76 + 20 + 8 = 104.
    int x = cell.center().x() - width / 2;
    for (CellButton& button : buttons) {
        button.rect.moveTopLeft(QPoint(x, cell.center().y() - button.rect.height() / 2));
        x += button.rect.width() + kButtonGap;
    }
    return buttons;
}

/// Draws the button icons of a cell in its middle, over the usual look of the cell.
class CIconCellDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QStyledItemDelegate::paint(painter, option, index);
        for (const CellButton& button : cellButtons(index, option.rect, option.decorationSize))
            painter->drawPixmap(button.rect, button.pixmap);
    }
};

} // namespace

CTableView::CTableView(QWidget* parent) : QTableView(parent)
{
    // The view does not take ownership of a delegate; as its child, this one is deleted with it.
    setItemDelegate(new CIconCellDelegate(this));
    setEditTriggers(NoEditTriggers);
    setSelectionBehavior(SelectRows);
    setSelectionMode(SingleSelection);
    setShowGrid(false);
    verticalHeader()->hide();
    verticalHeader()->setDefaultSectionSize(kRowHeight);
    // Columns keep the widths that their headers give, so a header's text must not grow bold with the selection.
    horizontalHeader()->setStretchLastSection(false);
    horizontalHeader()->setHighlightSections(false);
    connect(this, &QTableView::clicked, this,
            [this](const QModelIndex& index) { emit SignalClicked(index, roleOfClick(index)); });
}

bool CTableView::viewportEvent(QEvent* event)
{
    // The clicked signal carries no position, so the press is kept for roleOfClick, in the
    // viewport coordinates that visualRect uses too.
    if (event->type() == QEvent::MouseButtonPress)
        m_pressedAt = static_cast<QMouseEvent*>(event)->pos();
    return QTableView::viewportEvent(event);
}

CItemDataRole CTableView::roleOfClick(const QModelIndex& index) const
{
    if (qobject_cast<CTreeViewWithRightPixmapDelegate*>(itemDelegate(index)))
        return CTreeViewWithRightPixmapDelegate::ButtonAt(visualRect(index), index, m_pressedAt);
    const std::vector<CellButton> buttons = cellButtons(index, visualRect(index), iconSize());
    // A cell of one button answers for all of it, as it always has.
    if (buttons.size() == 1)
        return buttons.front().role;
    // With two buttons, a click in the gap or beside them belongs to the body; with none, the loop
    // has nothing to find and the result is the same.
    for (const CellButton& button : buttons) {
        if (button.rect.contains(m_pressedAt))
            return button.role;
    }
    return ItemBodyRole;
}

void CTableView::setModel(QAbstractItemModel* model)
{
    // The base class goes first, because applyWidths reads the new model through model().
    QTableView::setModel(model);
    if (!model)
        return;
    connect(model, &QAbstractItemModel::columnsInserted, this, &CTableView::applyWidths);
    connect(model, &QAbstractItemModel::headerDataChanged, this, &CTableView::applyWidths);
    applyWidths();
}

void CTableView::applyWidths()
{
    // The range that the signals carry is not used: all columns are gone through again, so a
    // column dragged to another width returns to the one in its header. Sections without a width
    // keep their present one.
    for (int column = 0; column < model()->columnCount(); ++column) {
        const QVariant width = model()->headerData(column, Qt::Horizontal, ColumnWidthRole);
        if (width.isValid())
            setColumnWidth(column, width.toInt());
    }
}

} // namespace OvixGUIToolkit
