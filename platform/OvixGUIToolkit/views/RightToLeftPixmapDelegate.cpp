/*
 * Each row is painted from a copy of its option marked as hovered, which makes the base delegate
 * show its buttons.
 */
#include "RightToLeftPixmapDelegate.h"

namespace OvixGUIToolkit {

void CRightToLeftPixmapDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                       const QModelIndex& index) const
{
    QStyleOptionViewItem always = option;
    always.state |= QStyle::State_MouseOver;
    CTreeViewWithRightPixmapDelegate::paint(painter, always, index);
}

} // namespace OvixGUIToolkit
