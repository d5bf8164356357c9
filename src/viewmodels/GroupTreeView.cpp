/*
 * Turns mouse, keyboard and drag input on a two-level tree into selection changes and signals. A
 * press first goes to the Handle functions, which may adjust the selection themselves and decide
 * whether the base view sees it. RememberPress() stores the position and row on which
 * mouseMoveEvent() later bases a drag. A drop is reported as an insertion row and a group row,
 * with separate rules for drags from this view and from elsewhere.
 */
#include "GroupTreeView.h"

#include <OvixGUIToolkit/core/Drag.h>
#include <OvixGUIToolkit/views/TreeViewWithRightPixmapDelegate.h>
#include <ScreenModelKit/ItemRoles.h>
#include <ScreenModelKit/LogicIcon.h>
#include <ovixzentor/IElement.h>

#include <QApplication>
#include <QDrag>
#include <QMimeData>
#include <QMouseEvent>

#include <algorithm>

using namespace ScreenModelKit;

namespace deskframe {

namespace {

constexpr int kNoParentRow = -1;
constexpr int kAlarmInputElement = 2;
constexpr auto kSelectRow = QItemSelectionModel::Select | QItemSelectionModel::Rows;

bool isChild(const QModelIndex& index)
{
    return index.parent().isValid();
}

bool isGroupRow(const QModelIndex& index)
{
    // An invalid index has no parent either and would pass for a group without the first test.
    return index.isValid() && !isChild(index);
}

// Null for a row that cannot be dragged.
const char* dragIcon(const QModelIndex& item)
{
    if (nodeTypeOf(item) == NodeType::GroupNode)
        return ":/ScreenModelKit/Images/Public/Tree/Group.svg";
    if (nodeTypeOf(item) != NodeType::ElementNode)
        return nullptr;
    switch (item.data(ItemRole::ElementTypeRole).toInt()) {
    case ovixzentor::IElement::Camera:
        return ":/ScreenModelKit/Images/Public/Tree/Camera.svg";
    case kAlarmInputElement:
        return ":/ScreenModelKit/Images/Public/Tree/AlarmInputOnline.svg";
    case ovixzentor::IElement::AudioInput:
        return TreeIcon::kAudioInputOnline;
    default:
        return nullptr;
    }
}

} // namespace

CGroupTreeView::CGroupTreeView(QWidget* parent) : CExpandTreeView(parent)
{
    setHeaderHidden(true);
    setItemDelegate(new OvixGUIToolkit::CTreeViewWithRightPixmapDelegate(this));
    setStyleSheet(QStringLiteral("QTreeView\n{\nbackground color: transparent;\nborder:none;\n}"));
}

void CGroupTreeView::SetDragEnabled(bool enabled)
{
    setDragEnabled(enabled);
}

void CGroupTreeView::SetGroupDragEnabled(bool enabled)
{
    m_groupDragEnabled = enabled;
}

void CGroupTreeView::SetMultiSelection(bool multiple)
{
    setSelectionMode(multiple ? ExtendedSelection : SingleSelection);
}

void CGroupTreeView::SetMimeType(const QString& mimeType)
{
    m_mimeType = mimeType;
}

void CGroupTreeView::mousePressEvent(QMouseEvent* event)
{
    if (event->modifiers() == Qt::NoModifier ? HandlePlainPress(*event) : HandleModifiedPress(*event))
        CExpandTreeView::mousePressEvent(event);
}

void CGroupTreeView::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (const QModelIndex item = indexAt(event->pos()); item.isValid())
        emit SignalItemDoubleClicked(item);
}

void CGroupTreeView::mouseMoveEvent(QMouseEvent* event)
{
    // The distance is the sum of both axes: with a start distance of 10, 6 pixels across and 4
    // down begin a drag. Since the base view is not called, moving with the button held does not
    // extend the selection.
    const bool isDragGesture =
        event->modifiers() == Qt::NoModifier && event->buttons().testFlag(Qt::LeftButton)
        && (event->pos() - m_pressPosition).manhattanLength() >= QApplication::startDragDistance();
    if (!isDragGesture || !dragEnabled() || !m_pressedIndex.flags().testFlag(Qt::ItemIsDragEnabled))
        return;

    if (isGroupRow(m_pressedIndex)) {
        if (!m_groupDragEnabled)
            return;
        // Leaves just the groups in view, so that the drop position is counted among group rows.
        // The pressed index is persistent and still names the dragged group.
        collapseAll();
    }
    const char* icon = dragIcon(m_pressedIndex);
    if (!icon)
        return;

    auto* mimeData = new QMimeData;
    // The format name alone is the message; the drop handlers check for it and do not read the
    // data.
    mimeData->setData(m_mimeType, QByteArray());
    // This view becomes the source, by which dropEvent() recognises its own drags.
    auto* drag = new QDrag(this);
    drag->setMimeData(mimeData);
    drag->setPixmap(CLogicIcon::GetPixmap(icon));
    OvixGUIToolkit::RunDrag(*drag, Qt::MoveAction);
}

// Shift with a navigation key would extend the selection beyond the siblings.
void CGroupTreeView::keyPressEvent(QKeyEvent* event)
{
    const bool navigates = event->key() >= Qt::Key_Home && event->key() <= Qt::Key_PageDown;
    if (navigates && event->modifiers().testFlag(Qt::ShiftModifier))
        event->ignore();
    else
        CExpandTreeView::keyPressEvent(event);
}

void CGroupTreeView::contextMenuEvent(QContextMenuEvent* event)
{
    if (const QModelIndex item = indexAt(event->pos()); item.isValid())
        emit SignalItemRightClicked(item);
}

void CGroupTreeView::dragEnterEvent(QDragEnterEvent* event)
{
    if (event->mimeData()->hasFormat(m_mimeType))
        event->acceptProposedAction();
}

// The position is moved to the row's nearer edge, so that the drop indicator lies between rows.
void CGroupTreeView::dragMoveEvent(QDragMoveEvent* event)
{
    if (m_mimeType.isEmpty() || !event->mimeData()->hasFormat(m_mimeType))
        return;

    const QModelIndex item = indexAt(event->pos());
    const QRect rect = visualRect(item);
    const QPoint snapped(event->pos().x(), IsInUpperHalf(item, event->pos()) ? rect.top() : rect.bottom());
    QDragMoveEvent snappedEvent(snapped, event->possibleActions(), event->mimeData(), event->mouseButtons(),
                                event->keyboardModifiers());
    CExpandTreeView::dragMoveEvent(&snappedEvent);
}

void CGroupTreeView::dropEvent(QDropEvent* event)
{
    if (!event->mimeData()->hasFormat(m_mimeType))
        event->ignore();
    else if (event->source() == this)
        ReportOwnDrop(event->pos());
    else
        ReportForeignDrop(event->pos());
}

// The dragged row is the one that was pressed: collapsing the tree has moved it away from the press position.
void CGroupTreeView::ReportOwnDrop(const QPoint& position)
{
    const QModelIndex target = indexAt(position);
    if (!m_pressedIndex.isValid() || !target.isValid())
        return;

    // A group lands beside the target row. An element dropped on another element takes a place
    // beside it; dropped on a group header, it goes inside that group whichever half was hit.
    if (isGroupRow(m_pressedIndex))
        emit SignalDrop(RowBeside(target, position), kNoParentRow);
    else if (isChild(target))
        emit SignalDrop(RowBeside(target, position), target.parent().row());
    else
        emit SignalDrop(RowInside(target), target.row());
}

void CGroupTreeView::ReportForeignDrop(const QPoint& position)
{
    const QModelIndex target = indexAt(position);
    if (!target.isValid())
        return;

    // The upper half of a group header counts as the end of the group above: on group 2, with 5
    // elements in group 1, the signal carries 5 and 1. Above the first group there is no such
    // group, and nothing is reported.
    if (isChild(target))
        emit SignalDragDropFromOther(RowBeside(target, position), target.parent().row());
    else if (!IsInUpperHalf(target, position))
        emit SignalDragDropFromOther(RowInside(target), target.row());
    else if (const QModelIndex previous = target.siblingAtRow(target.row() - 1); previous.isValid())
        emit SignalDragDropFromOther(model()->rowCount(previous), previous.row());
}

bool CGroupTreeView::HandlePlainPress(const QMouseEvent& event)
{
    RememberPress(event.pos());
    // A press on empty space is kept from the base view, so the selection stays.
    if (!m_pressedIndex.isValid())
        return false;
    // Qt keeps a multiple selection when a selected row is pressed with the right button, so it is
    // first cut down to the current row.
    if (event.button() == Qt::RightButton)
        SelectOnlyCurrent();
    return true;
}

bool CGroupTreeView::HandleModifiedPress(const QMouseEvent& event)
{
    if (event.button() != Qt::LeftButton)
        return false;

    // An invalid current index has no valid parent either, so Ctrl and Shift take it as a top-level row: Ctrl
    // leaves the press to the tree, and Shift, with no row to extend from, selects nothing across the groups.
    const bool control = event.modifiers().testFlag(Qt::ControlModifier);
    const bool currentOnTop = !isChild(currentIndex());
    if (control && currentOnTop) {
        RememberPress(event.pos());
        if (isChild(m_pressedIndex))
            SelectOnlyCurrent();
        return true;
    }
    if (event.modifiers().testFlag(Qt::ShiftModifier))
        return HandleShiftPress(event.pos());
    if (!currentIndex().isValid()) {
        RememberPress(event.pos());
        return true;
    }
    // The current row is a child here. ToggleSibling() does the whole change and the base view is
    // left out, or the row would be toggled twice.
    if (control && selectionMode() == ExtendedSelection)
        ToggleSibling(indexAt(event.pos()));
    return false;
}

bool CGroupTreeView::HandleShiftPress(const QPoint& position)
{
    const QModelIndex current = currentIndex();
    if (isChild(current))
        return indexAt(position).parent() == current.parent();

    RememberPress(position);
    // With group 4 current and group 1 pressed, rows 1 to 4 are selected. The flags hold no Clear,
    // so rows selected before stay selected, and the current row does not move, so the next Shift
    // press starts from it again.
    if (current.isValid() && isGroupRow(m_pressedIndex)) {
        const int first = std::min(current.row(), m_pressedIndex.row());
        const int last = std::max(current.row(), m_pressedIndex.row());
        selectionModel()->select(QItemSelection(current.siblingAtRow(first), current.siblingAtRow(last)), kSelectRow);
    }
    return false;
}

void CGroupTreeView::RememberPress(const QPoint& position)
{
    m_pressPosition = position;
    m_pressedIndex = indexAt(position);
}

void CGroupTreeView::SelectOnlyCurrent()
{
    selectionModel()->select(currentIndex(), QItemSelectionModel::Clear | kSelectRow);
}

void CGroupTreeView::ToggleSibling(const QModelIndex& item)
{
    // Siblings are judged by the last remembered press, which this press does not replace.
    if (!item.isValid() || item.parent() != m_pressedIndex.parent())
        return;
    // NoUpdate moves the current row without touching the selection; the toggle then flips this
    // one row.
    selectionModel()->setCurrentIndex(item, QItemSelectionModel::NoUpdate);
    selectionModel()->select(item, QItemSelectionModel::Toggle | QItemSelectionModel::Rows);
}

bool CGroupTreeView::IsInUpperHalf(const QModelIndex& item, const QPoint& position) const
{
    const QRect rect = visualRect(item);
    // For a row at 40 with a height of 20, positions up to 50 count as upper.
    return position.y() <= rect.top() + rect.height() / 2;
}

int CGroupTreeView::RowBeside(const QModelIndex& item, const QPoint& position) const
{
    // On row 3 the upper half gives 3 and the lower half 4.
    return IsInUpperHalf(item, position) ? item.row() : item.row() + 1;
}

int CGroupTreeView::RowInside(const QModelIndex& group) const
{
    // An open group takes the row at its top, right below the header; a closed one takes it at the
    // end.
    return isExpanded(group) ? 0 : model()->rowCount(group);
}

} // namespace deskframe
