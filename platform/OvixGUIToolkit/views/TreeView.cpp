/*
 * Turns mouse events into clicks on a row or one of its buttons, and follows an editor from its
 * opening to its end. A press is kept as a Hit, and onRelease reports a click only if the release
 * hits the same thing. For editing, edit notes the row, commitData notes that text was stored, and
 * closeEditor takes both notes and reports the row.
 */
#include "TreeView.h"

#include "TreeViewWithRightPixmapDelegate.h"

#include <QMouseEvent>
#include <QPainter>

#include <utility>

namespace OvixGUIToolkit {
namespace {

constexpr QSize kIconSize(18, 18);
constexpr int kIndentation = 18;

} // namespace

CTreeView::CTreeView(QWidget* parent) : QTreeView(parent)
{
    // The view then measures one row and takes its height for all, so the rows must be equally
    // tall.
    setUniformRowHeights(true);
    setIconSize(kIconSize);
    setIndentation(kIndentation);
    // Moves arrive without a held button only with tracking on, and updateCursor lives on them.
    setMouseTracking(true);
    viewport()->setAttribute(Qt::WA_Hover);
    connect(this, &QTreeView::doubleClicked, this, &CTreeView::SignalDoubleClicked);
}

void CTreeView::ShowGridLine(bool show)
{
    m_showGridLine = show;
    viewport()->update();
}

QRect CTreeView::ButtonRect(const QModelIndex& index, CItemDataRole button) const
{
    return CTreeViewWithRightPixmapDelegate::ButtonRect(visualRect(index), index, button);
}

// The buttons are served here, so they also work for a subclass that replaces the mouse handlers.
bool CTreeView::viewportEvent(QEvent* event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        m_pressed = hitAt(static_cast<QMouseEvent*>(event)->pos());
        break;
    case QEvent::MouseButtonRelease:
        // Returns at once, because onRelease hands the event to QTreeView itself; going on would
        // deliver it twice.
        return onRelease(static_cast<QMouseEvent*>(event));
    case QEvent::MouseButtonDblClick:
        return onDoubleClick(static_cast<QMouseEvent*>(event));
    case QEvent::MouseMove:
        updateCursor(static_cast<QMouseEvent*>(event)->pos());
        break;
    default:
        break;
    }
    return QTreeView::viewportEvent(event);
}

void CTreeView::drawRow(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    // The line comes after the row, or the row would paint over it. It lies on the row's last
    // pixel: y = 59 for a row from 30 with height 30.
    QTreeView::drawRow(painter, option, index);
    if (m_showGridLine)
        painter->fillRect(0, option.rect.bottom(), viewport()->width(), 1, palette().mid());
}

bool CTreeView::edit(const QModelIndex& index, EditTrigger trigger, QEvent* event)
{
    // The base class also returns true when the delegate used up the event without an editor,
    // hence the second test.
    const bool handled = QTreeView::edit(index, trigger, event);
    if (handled && isPersistentEditorOpen(index))
        m_edited = index;
    return handled;
}

void CTreeView::commitData(QWidget* editor)
{
    QTreeView::commitData(editor);
    m_editCommitted = true;
}

void CTreeView::closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint)
{
    // Both notes are cleared before the signal, so a listener that opens the next editor does not
    // lose its note. The index is persistent: it follows its row when rows move, and turns invalid
    // when the row is removed.
    const QPersistentModelIndex edited = std::exchange(m_edited, {});
    const bool committed = std::exchange(m_editCommitted, false);
    // Tab must not open the next row's editor while the owner still judges this name.
    const bool movesOn = hint == QAbstractItemDelegate::EditNextItem || hint == QAbstractItemDelegate::EditPreviousItem;
    QTreeView::closeEditor(editor, movesOn ? QAbstractItemDelegate::NoHint : hint);
    if (committed && edited.isValid())
        emit SignalEditingFinished(QModelIndex(edited));
}

CTreeView::Hit CTreeView::hitAt(const QPoint& point) const
{
    const QModelIndex index = indexAt(point);
    if (!index.isValid() || !qobject_cast<CTreeViewWithRightPixmapDelegate*>(itemDelegate(index)))
        return {index, ItemBodyRole};
    return {index, CTreeViewWithRightPixmapDelegate::ButtonAt(visualRect(index), index, point)};
}

bool CTreeView::onRelease(QMouseEvent* event)
{
    // The press is used up here. The release that ends a double click finds none and so reports no
    // second click.
    const Hit pressed = std::exchange(m_pressed, {});
    // Taken before QTreeView acts on the release, which may change the rows under the pointer.
    const Hit released = hitAt(event->pos());
    const bool handled = QTreeView::viewportEvent(event);
    // A press on one button and a release on its neighbour differ in role and are no click. If the
    // row vanished in between, its index is invalid and nothing is sent.
    const bool isClick = released.index.isValid() && released.index == pressed.index && released.role == pressed.role;
    if (isClick && event->button() == Qt::LeftButton)
        emit SignalClicked(QModelIndex(released.index), released.role);
    return handled;
}

bool CTreeView::onDoubleClick(QMouseEvent* event)
{
    const Hit hit = hitAt(event->pos());
    // The first click has worked the button; a second one would undo or repeat that.
    if (hit.role != ItemBodyRole || event->button() != Qt::LeftButton)
        return true;
    // A double click opens a group; only a mere heading folds instead.
    setExpandsOnDoubleClick(hit.index.data(HeadingItemRole).toBool());
    return QTreeView::viewportEvent(event);
}

void CTreeView::updateCursor(const QPoint& point)
{
    const Hit hit = hitAt(point);
    if (hit.role == ItemBodyRole) {
        viewport()->unsetCursor();
        return;
    }
    // A row may name the cursor for its buttons; otherwise the hand is shown.
    const QVariant cursor = hit.index.data(ItemCursorRole);
    viewport()->setCursor(cursor.isValid() ? cursor.value<QCursor>() : QCursor(Qt::PointingHandCursor));
}

} // namespace OvixGUIToolkit
