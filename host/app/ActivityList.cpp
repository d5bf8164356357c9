/*
 * Shows a running log as a flat tree. The constructor replays the events already held, then
 * follows two signals for new events and operation entries. Both paths end in one row builder,
 * which puts the newest row on top and limits the count.
 */
#include "ActivityList.h"

#include <OvixGUIToolkit/core/Text.h>
#include <ScreenModelKit/InformationMgr.h>
#include <ScreenModelKit/LocalLogManager.h>

namespace host {

using namespace ScreenModelKit;

namespace {

constexpr int kKeptRows = 1000;
constexpr int kTimeColumn = 0;
constexpr int kTimeColumnWidth = 170;

} // namespace

CActivityList::CActivityList()
{
    setHeaderLabels({tr("Host.Time"), tr("Host.Kind"), tr("Host.Description")});
    setColumnWidth(kTimeColumn, kTimeColumnWidth);
    setRootIsDecorated(false);
    setUniformRowHeights(true);

    // Replayed in list order, so the last event of the list ends on top.
    for (const ClientEvent& event : CInformationMgr::Instance()->events())
        addEvent(event);
    connect(CInformationMgr::Instance(), &CInformationMgr::SignalEventAdded, this, &CActivityList::addEvent);
    connect(CLocalLogManager::Instance(), &CLocalLogManager::SignalEntryWritten, this, &CActivityList::addOperation);
}

void CActivityList::addEvent(const ClientEvent& event)
{
    addRow(event.time, tr("Host.Event"), event.text);
}

void CActivityList::addOperation(const OperationLogEntry& entry)
{
    addRow(entry.time, tr("Host.Operation"), entry.description());
}

void CActivityList::addRow(const QDateTime& time, const QString& kind, const QString& description)
{
    // A camera's name in the description must not turn the direction of the words after it.
    const QString text = OvixGUIToolkit::WithoutDirectionOverrides(description.simplified());
    insertTopLevelItem(0, new QTreeWidgetItem({time.toString("yyyy-MM-dd hh:mm:ss"), kind, text}));
    // Row 1000 exists only once there are 1001 rows, so this drops the oldest one; before that
    // topLevelItem() gives null and nothing is deleted.
    delete topLevelItem(kKeptRows);
}

} // namespace host
