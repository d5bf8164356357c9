/*
 * Turns the observer's notifications into events that the models can pass on. The constructors
 * translate the numeric type through a table and copy the strings and lists, so an event does not
 * depend on the notification it was made from.
 */
#include "ViewEvents.h"

namespace ScreenModelKit {
namespace {

using ManagerChange = CViewManagerEvent::Change;
using ViewChange = CViewEvent::Change;

// Both are indexed by the type of the notification.
constexpr ManagerChange kManagerChanges[] = {
    ManagerChange::ViewAdded,           ManagerChange::ViewDeleted,        ManagerChange::ViewGroupAdded,
    ManagerChange::ViewGroupModified,   ManagerChange::ViewGroupDeleted,   ManagerChange::CustomCycleAdded,
    ManagerChange::CustomCycleModified, ManagerChange::CustomCycleDeleted,
};
// The order is that of the notification types: type 1 gives LayoutModified, whose own value is 3.
constexpr ViewChange kViewChanges[] = {ViewChange::NameModified, ViewChange::LayoutModified,
                                       ViewChange::CamerasModified};

// Count comes from the table itself. The manager's table has eight entries, so type 7 is the last
// one known and type 8 gives None.
template <class Change, std::size_t Count> Change changeOf(uint32_t type, const Change (&changes)[Count])
{
    return type < Count ? changes[type] : Change::None;
}

} // namespace

// Both events carry the type QEvent::User, so type() does not tell them apart; the C++ class and
// the change do.
CViewManagerEvent::CViewManagerEvent(const ovixzentor::IViewManagerObserver::Param& param)
    : QEvent(User), change(changeOf(param.type, kManagerChanges)), viewGuid(param.viewGuid), groupGuid(param.groupGuid),
      groupName(param.groupName), viewGuids(param.viewGuids)
{
}

CViewEvent::CViewEvent(const ovixzentor::IViewObserver::Param& param)
    : QEvent(User), change(changeOf(param.type, kViewChanges)), viewGuid(param.viewGuid), name(param.name),
      layout(static_cast<int>(param.layout)), cameraGuids(param.cameraGuids), customSplit(param.customSplit)
{
}

} // namespace ScreenModelKit
