// A tree of groups and their elements that keeps a selection among siblings and reports drops for its owner to carry
// out.
#pragma once

#include <ScreenModelKit/ExpandTreeView.h>

namespace deskframe {

class CGroupTreeView : public ScreenModelKit::CExpandTreeView {
    Q_OBJECT

public:
    explicit CGroupTreeView(QWidget* parent = nullptr);

    void SetDragEnabled(bool enabled);
    void SetGroupDragEnabled(bool enabled);
    void SetMultiSelection(bool multiple);
    void SetMimeType(const QString& mimeType);

signals:
    void SignalItemRightClicked(QModelIndex miItem);
    void SignalItemDoubleClicked(QModelIndex miItem);
    // The row to insert at and the row of its group; the group's row is -1 when a group was dropped.
    void SignalDrop(int iChild, int iParent);
    void SignalDragDropFromOther(int iChild, int iParent);
    // For owners and derived views to emit.
    void SiganlItemRightOneClicked(QModelIndex miIndex);
    void SiganlItemRightTwoClicked(QModelIndex miIndex);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

    void ReportOwnDrop(const QPoint& position);
    void ReportForeignDrop(const QPoint& position);

private:
    // Each answers whether the base view is to see the press as well.
    bool HandlePlainPress(const QMouseEvent& event);
    bool HandleModifiedPress(const QMouseEvent& event);
    bool HandleShiftPress(const QPoint& position);

    void RememberPress(const QPoint& position);
    void SelectOnlyCurrent();
    void ToggleSibling(const QModelIndex& item);
    bool IsInUpperHalf(const QModelIndex& item, const QPoint& position) const;
    int RowBeside(const QModelIndex& item, const QPoint& position) const;
    int RowInside(const QModelIndex& group) const;

    QPoint m_pressPosition;
    QPersistentModelIndex m_pressedIndex;
    bool m_groupDragEnabled = true;
    QString m_mimeType = QStringLiteral("Group/Stream");
};

} // namespace deskframe
