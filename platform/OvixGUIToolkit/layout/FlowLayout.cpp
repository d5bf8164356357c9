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
    while (QLayoutItem* item = takeAt(0))
        delete item;
}

void QFlowLayout::setMargin(int horizontal, int vertical)
{
    setContentsMargins(horizontal, vertical, horizontal, vertical);
}

int QFlowLayout::horizontalSpacing() const
{
    return spacingOf(m_horizontalSpacing, QStyle::PM_LayoutHorizontalSpacing);
}

int QFlowLayout::verticalSpacing() const
{
    return spacingOf(m_verticalSpacing, QStyle::PM_LayoutVerticalSpacing);
}

int QFlowLayout::spacingOf(int own, QStyle::PixelMetric metric) const
{
    if (own >= 0)
        return own;
    const QWidget* owner = parentWidget();
    return owner ? owner->style()->pixelMetric(metric, nullptr, owner) : 0;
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
    return arrange({0, 0, width, 0}, false);
}

QSize QFlowLayout::minimumSize() const
{
    QSize size;
    for (const QLayoutItem* item : m_items)
        size = size.expandedTo(item->minimumSize());
    const QMargins margins = contentsMargins();
    return size + QSize(margins.left() + margins.right(), margins.top() + margins.bottom());
}

QSize QFlowLayout::sizeHint() const
{
    return minimumSize();
}

void QFlowLayout::setGeometry(const QRect& rect)
{
    QLayout::setGeometry(rect);
    arrange(rect, true);
}

int QFlowLayout::arrange(const QRect& rect, bool place) const
{
    const QRect area = rect.marginsRemoved(contentsMargins());
    int x = area.x();
    int y = area.y();
    int lineHeight = 0;
    for (QLayoutItem* item : m_items) {
        if (item->isEmpty())
            continue;
        const QSize hint = item->sizeHint();
        if (x + hint.width() > area.right() + 1 && lineHeight > 0) {
            x = area.x();
            y += lineHeight + verticalSpacing();
            lineHeight = 0;
        }
        if (place)
            item->setGeometry({QPoint(x, y), hint});
        x += hint.width() + horizontalSpacing();
        lineHeight = std::max(lineHeight, hint.height());
    }
    return y + lineHeight - rect.y() + contentsMargins().bottom();
}

} // namespace OvixGUIToolkit
