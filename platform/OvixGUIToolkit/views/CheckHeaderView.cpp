/*
 * Paints a check box over header sections that the model marks for one, and flips it on a click.
 * The state lives in the model alone: painting reads it and a click writes it back before the
 * signal goes out.
 */
#include "CheckHeaderView.h"

#include <OvixGUIToolkit/model/ItemDataRole.h>

#include <QPainter>

namespace OvixGUIToolkit {

CCheckHeaderView::CCheckHeaderView(QWidget* parent) : QHeaderView(Qt::Horizontal, parent)
{
    // Without clickable sections the header emits no sectionClicked, and the boxes would not
    // react.
    setSectionsClickable(true);
    setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    connect(this, &QHeaderView::sectionClicked, this, &CCheckHeaderView::toggle);
}

void CCheckHeaderView::paintSection(QPainter* painter, const QRect& rect, int section) const
{
    painter->save();
    QHeaderView::paintSection(painter, rect, section);
    painter->restore();
    if (!sectionData(section, HeaderCheckBoxRole).toBool())
        return;

    // Drawn as an item of the view, so that it matches the boxes below it.
    const QWidget* view = parentWidget() ? parentWidget() : this;
    QStyleOptionViewItem box;
    box.rect = rect;
    box.features = QStyleOptionViewItem::HasCheckIndicator;
    const bool checked = sectionData(section, Qt::CheckStateRole).toInt() == Qt::Checked;
    box.state = QStyle::State_Enabled | (checked ? QStyle::State_On : QStyle::State_Off);
    // The style reads the whole section from box.rect to place the indicator, so the rectangle is
    // narrowed only here.
    box.rect = view->style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &box, view);
    view->style()->drawPrimitive(QStyle::PE_IndicatorItemViewItemCheck, &box, painter, view);
}

QVariant CCheckHeaderView::sectionData(int section, int role) const
{
    return model()->headerData(section, Qt::Horizontal, role);
}

void CCheckHeaderView::toggle(int section)
{
    if (!sectionData(section, HeaderCheckBoxRole).toBool())
        return;
    // Any state but checked, a partial one included, becomes checked.
    const bool checked = sectionData(section, Qt::CheckStateRole).toInt() != Qt::Checked;
    model()->setHeaderData(section, Qt::Horizontal, checked ? Qt::Checked : Qt::Unchecked, Qt::CheckStateRole);
    emit SignalToggled(section, checked);
}

} // namespace OvixGUIToolkit
