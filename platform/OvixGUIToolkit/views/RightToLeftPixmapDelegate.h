// Draws the buttons of a table cell at its right end, right to left, whether or not the pointer is over the row.
#pragma once

#include "TreeViewWithRightPixmapDelegate.h"

namespace OvixGUIToolkit {

/// For lists whose rows are worked by their buttons, such as the operation cells of the PTZ tables: a CTableView or a
/// CTreeView with this delegate reports the button under a click with its icon role.
class CRightToLeftPixmapDelegate : public CTreeViewWithRightPixmapDelegate {
    Q_OBJECT

public:
    using CTreeViewWithRightPixmapDelegate::CTreeViewWithRightPixmapDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};

} // namespace OvixGUIToolkit
