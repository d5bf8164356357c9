/*
 * Turns mouse releases into check states for groups and speakers and keeps the number of checked
 * speakers within the limit from the model's header. A plain click toggles one row with all below
 * it, and Shift applies one state to the whole selection. Both go through
 * SetCheckStateRecursive(), whose false result means that the limit has been reached and checking
 * has to stop.
 */
#include "IPSpeakerBroadcastTreeView.h"

#include <OvixGUIToolkit/model/CheckCount.h>
#include <OvixGUIToolkit/model/ItemDataRole.h>
#include <ScreenModelKit/ItemRoles.h>

#include <QMouseEvent>

namespace WatchDeckPlugin {
namespace {

// Beyond this limit a group's own state is written before its speakers'.
constexpr int kWriteGroupFirstAbove = 512;

} // namespace

CIPSpeakerBroadcastTreeView::CIPSpeakerBroadcastTreeView(QWidget* parent) : CExpandTreeView(parent) {}

CIPSpeakerBroadcastTreeView::~CIPSpeakerBroadcastTreeView() = default;

QVariant CIPSpeakerBroadcastTreeView::checkLimit() const
{
    return model() ? model()->headerData(0, Qt::Horizontal, OvixGUIToolkit::CheckLimitRole) : QVariant();
}

// No limit in the header, or no model, means unlimited. With a limit of 200, the answer is false
// at 199 checked speakers and true at 200.
bool CIPSpeakerBroadcastTreeView::limitReached() const
{
    const QVariant limit = checkLimit();
    return limit.isValid()
           && OvixGUIToolkit::GetCheckCount(model(), {}, ScreenModelKit::ItemRole::ViewNodeTypeRole,
                                            int(ScreenModelKit::NodeType::ElementNode))
                  >= limit.toInt();
}

// Returns false as soon as checking a row fills the limit. With a limit of 200 and 198 checked,
// checking a group of five checks its first two speakers and stops: the other three keep their
// state, and the group's own state is not written, as that comes after its children.
bool CIPSpeakerBroadcastTreeView::SetCheckStateRecursive(QAbstractItemModel* model, const QModelIndex& item, int state)
{
    const int children = model->rowCount(item);
    const QVariant limit = checkLimit();
    if (!limit.isValid() || limit.toInt() > kWriteGroupFirstAbove)
        model->setData(item, state, Qt::CheckStateRole);
    if (children > 0) {
        for (int row = 0; row < children; ++row) {
            if (!SetCheckStateRecursive(model, model->index(row, 0, item), state))
                return false;
        }
        model->setData(item, state, Qt::CheckStateRole);
        return true;
    }
    if (state == Qt::Unchecked) {
        model->setData(item, state, Qt::CheckStateRole);
        return true;
    }
    if (state == Qt::Checked) {
        model->setData(item, state, Qt::CheckStateRole);
        // Tested after writing, so the speaker that fills the limit stays checked.
        return !limitReached();
    }
    return true;
}

bool CIPSpeakerBroadcastTreeView::insideCheckBox(const QModelIndex& index, const QPoint& point) const
{
    QStyleOptionViewItem option = viewOptions();
    option.index = index;
    // Without this feature the style would reserve no room for the box and the rectangle would be
    // of no use.
    option.features |= QStyleOptionViewItem::HasCheckIndicator;
    option.rect = visualRect(index);
    const QRect box = style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &option, this);
    return box.contains(point);
}

void CIPSpeakerBroadcastTreeView::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    const QModelIndex index = indexAt(event->pos());
    // Read before the base class handles the release, since the delegate may toggle the state
    // there; it is written back below.
    const int before = index.isValid() ? index.data(Qt::CheckStateRole).toInt() : 0;
    CExpandTreeView::mouseReleaseEvent(event);
    QAbstractItemModel* itemModel = model();
    if (!itemModel || !index.isValid())
        return;
    // Only the rules below change check states, whatever the delegate did.
    itemModel->setData(index, before, Qt::CheckStateRole);

    const Qt::KeyboardModifiers modifiers = event->modifiers();
    if (modifiers & Qt::ShiftModifier) {
        applyToSelection();
        return;
    }
    if (modifiers != Qt::NoModifier && !(modifiers & Qt::ControlModifier))
        return;
    // On a group only the box toggles, which leaves the rest of the row free for other clicks; a
    // row without children toggles anywhere.
    if (itemModel->rowCount(index) > 0 && !insideCheckBox(index, event->pos()))
        return;
    // At the limit a click unchecks, even on a row that is not checked. Below it, a partly checked
    // group becomes checked.
    const int state = limitReached() || before == Qt::Checked ? Qt::Unchecked : Qt::Checked;
    SetCheckStateRecursive(itemModel, index, state);
    emit SignalSendModelIndex(index);
}

// At the limit the whole selection is unchecked. Otherwise it is unchecked only if every selected
// row is checked, and a mixed selection is checked until the limit stops it. SignalSendModelIndex
// is not emitted on this path.
void CIPSpeakerBroadcastTreeView::applyToSelection()
{
    const QModelIndexList selected = selectedIndexes();
    if (limitReached()) {
        for (const QModelIndex& index : selected)
            SetCheckStateRecursive(model(), index, Qt::Unchecked);
        return;
    }
    const bool allChecked = std::all_of(selected.begin(), selected.end(), [](const QModelIndex& index) {
        return index.data(Qt::CheckStateRole).toInt() == Qt::Checked;
    });
    for (const QModelIndex& index : selected) {
        if (!SetCheckStateRecursive(model(), index, allChecked ? Qt::Unchecked : Qt::Checked))
            break;
    }
}

} // namespace WatchDeckPlugin
