// Draws up to three buttons at the right end of a tree row, and edits names in place.
#pragma once

#include <OvixGUIToolkit/model/ItemDataRole.h>

#include <QStyledItemDelegate>

namespace OvixGUIToolkit {

class CTreeViewWithRightPixmapDelegate : public QStyledItemDelegate {
    Q_OBJECT

public:
    using QStyledItemDelegate::QStyledItemDelegate;

    /// Empty when the row has no such button.
    static QRect ButtonRect(const QRect& rowRect, const QModelIndex& index, CItemDataRole button);
    /// ItemBodyRole when the point lies on no button.
    static CItemDataRole ButtonAt(const QRect& rowRect, const QModelIndex& index, const QPoint& point);

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    bool helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option,
                   const QModelIndex& index) override;
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
};

} // namespace OvixGUIToolkit
