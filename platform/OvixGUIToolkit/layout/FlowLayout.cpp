/*
 * Arranges items in rows whose height depends on the width on offer. The same routine, arrange,
 * measures for heightForWidth and places for setGeometry, so the promised height and the real rows
 * cannot drift apart. The layout owns its QLayoutItem objects, while the widgets belong to their
 * parent widget.
 */
#include "FlowLayout.h"

#include <QStyle>
#include <QWidget>

namespace OvixGUIToolkit {

QFlowLayout::QFlowLayout(QWidget* parent, int margin, int horizontalSpacing, int verticalSpacing)
    : QLayout(parent), m_horizontalSpacing(horizontalSpacing), m_verticalSpacing(verticalSpacing)
{
    if (margin >= 0)
        setContentsMargins(margin, margin, margin, margin);
}

QFlowLayout::~QFlowLayout()
{
    // QLayout does not delete the items of a subclass. The loop ends when takeAt finds the list
    // empty and returns null.
    while (QLayoutItem* item = takeAt(0))
        delete item;
}

void QFlowLayout::insertWidget(int index, QWidget* widget)
{
    if (!widget)
        return;
    // Gives the widget the parent that the layout serves; a QWidgetItem alone would not do that.
    addChildWidget(widget);
    auto* item = new QWidgetItem(widget);
    if (index < 0 || index > m_items.size())
        m_items.append(item);
    else
        m_items.insert(index, item);
    invalidate();
}

void QFlowLayout::setMargin(int vertical, int horizontal)
{
    setContentsMargins(horizontal, vertical, horizontal, vertical);
}

int QFlowLayout::horizontalSpacing() const
{
    return spacingOf(QStyle::PM_LayoutHorizontalSpacing, m_horizontalSpacing);
}

int QFlowLayout::verticalSpacing() const
{
    return spacingOf(QStyle::PM_LayoutVerticalSpacing, m_verticalSpacing);
}

void QFlowLayout::addItem(QLayoutItem* item)
{
    m_items.append(item);
}

QLayoutItem* QFlowLayout::takeAt(int index)
{
    return index >= 0 && index < m_items.size() ? m_items.takeAt(index) : nullptr;
}

int QFlowLayout::heightForWidth(int width) const
{
    return arrange(QRect(0, 0, width, 0), false);
}

// As rows can break before any item that is not first, the widest and the highest item set the
// limit, not their sum.
QSize QFlowLayout::minimumSize() const
{
    QSize size;
    for (const QLayoutItem* item : m_items)
        size = size.expandedTo(item->minimumSize());
    const QMargins margins = contentsMargins();
    return size + QSize(margins.left() + margins.right(), margins.top() + margins.bottom());
}

void QFlowLayout::setGeometry(const QRect& rect)
{
    QLayout::setGeometry(rect);
    arrange(rect, true);
}

int QFlowLayout::arrange(const QRect& rect, bool place) const
{
    const QMargins margins = contentsMargins();
    const QRect area = rect.adjusted(margins.left(), margins.top(), -margins.right(), -margins.bottom());
    int x = area.x();
    int y = area.y();
    int rowHeight = 0;
    for (QLayoutItem* item : m_items) {
        const QWidget* widget = item->widget();
        // A hidden widget takes neither room nor spacing, so the next one moves up.
        if (widget && widget->isHidden())
            continue;
        const QSize size = item->sizeHint();
        int nextX = x + size.width() + horizontalSpacing();
        // The spacing after the last item need not fit. With an area 100 wide, items of 48 and
        // spacing 4, the second ends at 104 - 4 = 100 and stays in the row. The test of rowHeight
        // keeps an item that is wider than the area from leaving an empty row above it.
        if (nextX - horizontalSpacing() > area.right() + 1 && rowHeight > 0) {
            x = area.x();
            y += rowHeight + verticalSpacing();
            nextX = x + size.width() + horizontalSpacing();
            rowHeight = 0;
        }
        if (place)
            item->setGeometry(QRect(QPoint(x, y), size));
        x = nextX;
        rowHeight = qMax(rowHeight, size.height());
    }
    // The top margin is already in y, since the rows start at the top of the inner area.
    return y + rowHeight - rect.y() + margins.bottom();
}

int QFlowLayout::spacingOf(QStyle::PixelMetric metric, int chosen) const
{
    if (chosen >= 0)
        return chosen;
    const QWidget* owner = parentWidget();
    return owner ? owner->style()->pixelMetric(metric, nullptr, owner) : 0;
}

} // namespace OvixGUIToolkit
