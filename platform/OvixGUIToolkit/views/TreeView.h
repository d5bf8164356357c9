// A tree that reports clicks on its row buttons, double clicks and finished renames.
#pragma once

#include <OvixGUIToolkit/model/ItemDataRole.h>

#include <QTreeView>

namespace OvixGUIToolkit {

/// The rows have buttons once a CTreeViewWithRightPixmapDelegate is the item delegate.
class CTreeView : public QTreeView {
    Q_OBJECT

public:
    explicit CTreeView(QWidget* parent = nullptr);

    void ShowGridLine(bool show);
    /// In viewport coordinates; empty when the row has no such button.
    QRect ButtonRect(const QModelIndex& index, CItemDataRole button) const;

    using QTreeView::edit;

signals:
    /// The role is the icon role of the button that was hit, or ItemBodyRole.
    void SignalClicked(const QModelIndex& index, OvixGUIToolkit::CItemDataRole role);
    void SignalDoubleClicked(const QModelIndex& index);
    /// The typed text is in the model and the editor is closed. Not emitted after Escape.
    void SignalEditingFinished(const QModelIndex& index);

protected:
    bool viewportEvent(QEvent* event) override;
    void drawRow(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    bool edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) override;
    void commitData(QWidget* editor) override;
    void closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) override;

private:
    struct Hit {
        QPersistentModelIndex index;
        CItemDataRole role = ItemBodyRole;
    };

    Hit hitAt(const QPoint& point) const;
    bool onRelease(QMouseEvent* event);
    bool onDoubleClick(QMouseEvent* event);
    void updateCursor(const QPoint& point);

    Hit m_pressed;
    QPersistentModelIndex m_edited;
    bool m_editCommitted = false;
    bool m_showGridLine = false;
};

} // namespace OvixGUIToolkit
