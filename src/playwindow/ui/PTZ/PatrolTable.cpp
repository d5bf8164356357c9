#include "PatrolTable.h"

#include "PtzTableRoles.h"

#include <playwindow/controller/PTZ/PTZRecords.h>

#include <OvixGUIToolkit/style/ColorManager.h>

#include <QMouseEvent>
#include <QResizeEvent>

#include <algorithm>

namespace OvixPlayWindow {
namespace {

using namespace OvixGUIToolkit;

} // namespace

CPatrolTableModel::CPatrolTableModel(QObject* parent)
    : CStandardItemModel(parent), m_play(PtzMenuPixmap("Preview.svg")), m_pause(PtzMenuPixmap("Pause_nor.svg")),
      m_edit(PtzMenuPixmap("config.svg")), m_delete(PtzMenuPixmap("Clear.svg"))
{
    SetUpPtzListColumns(*this);
}

void CPatrolTableModel::ResetPatrols(unsigned count)
{
    m_runningRow = -1;
    OnRemoveAllRows();
    for (unsigned number = 1; number <= count; ++number)
        AddPatrolRow(number);
}

void CPatrolTableModel::AddPatrolRow(unsigned patrolNo)
{
    auto* index = new CStandardItem(TwoDigits(int(patrolNo)));
    auto* name = new CStandardItem(tr("Patrol") + QString::number(patrolNo));
    auto* operation = new CStandardItem;
    operation->setData(m_play, ItemButton3IconRole);
    operation->setData(tr("CallPatrol"), ItemButton3ToolTipRole);
    operation->setData(m_edit, ItemButton2IconRole);
    operation->setData(tr("EditPatrolNo"), ItemButton2ToolTipRole);
    operation->setData(m_delete, ItemButton1IconRole);
    operation->setData(tr("Delete"), ItemButton1ToolTipRole);
    operation->setData(false, RunningRole);
    operation->setData(false, RecordingRole);
    for (CStandardItem* item : {index, name, operation}) {
        item->setEditable(false);
        item->SetEnabled(false);
    }
    appendRow({index, name, operation});
}

void CPatrolTableModel::UpdatePatrolsConfigured(const std::vector<CruisePathStruct>& patrols, unsigned count)
{
    for (unsigned row = 0; row < count && int(row) < rowCount(); ++row) {
        const int number = int(row) + 1;
        const bool configured = std::any_of(patrols.begin(), patrols.end(), [number](const CruisePathStruct& patrol) {
            return patrol.iCruiseNo == number && !patrol.vecPoints.empty();
        });
        setRowConfigured(int(row), configured);
    }
}

void CPatrolTableModel::SetPatrolConfigured(const QModelIndex& index, bool configured)
{
    if (index.isValid())
        setRowConfigured(index.row(), configured);
}

void CPatrolTableModel::setRowConfigured(int row, bool configured)
{
    for (const int column : {IndexColumn, NameColumn}) {
        if (auto* cell = static_cast<CStandardItem*>(item(row, column)))
            cell->SetEnabled(configured);
    }
    QStandardItem* operation = item(row, OperationColumn);
    if (!operation)
        return;
    operation->setData(configured, RecordingRole);
    // The edit button stays, so that an empty patrol can be set up.
    operation->setData(configured ? (row == m_runningRow ? m_pause : m_play) : QPixmap(), ItemButton3IconRole);
    operation->setData(configured ? m_delete : QPixmap(), ItemButton1IconRole);
}

void CPatrolTableModel::SetRunningPatrol(const QModelIndex& index, bool running)
{
    m_runningRow = running ? index.row() : -1;
    for (int row = 0; row < rowCount(); ++row)
        SetRowRunning(this->index(row, OperationColumn), row == m_runningRow);
}

void CPatrolTableModel::SetRowRunning(const QModelIndex& operationIndex, bool running)
{
    QStandardItem* operation = itemFromIndex(operationIndex);
    if (!operation)
        return;
    const bool configured = operation->data(RecordingRole).toBool();
    if (configured) {
        operation->setData(running ? m_pause : m_play, ItemButton3IconRole);
        operation->setData(running ? tr("StopCallingPatrol") : tr("CallPatrol"), ItemButton3ToolTipRole);
        operation->setData(running, RunningRole);
    }
    const QColor colour = running      ? QColor(SkinColor::kRunning)
                          : configured ? CColorManager::getModelOnlineColor()
                                       : CColorManager::getModelOfflineColor();
    SetPtzRowColour(*this, operationIndex.row(), colour);
}

CPatrolTableView::CPatrolTableView(QWidget* parent) : CTableView(parent)
{
    SetUpPtzListView(*this);
    connect(this, &CTableView::SignalClicked, this, &CPatrolTableView::onItemClicked);
}

void CPatrolTableView::onItemClicked(const QModelIndex& miIndex, CItemDataRole enumType)
{
    if (!miIndex.isValid())
        return;
    switch (enumType) {
    case ItemButton1IconRole:
        emit signalPatrolDelete(miIndex);
        break;
    case ItemButton2IconRole:
        emit signalPatrolEdit(miIndex);
        break;
    case ItemButton3IconRole:
        emit signalPlayControl(miIndex, !miIndex.data(RunningRole).toBool());
        break;
    default:
        break;
    }
}

void CPatrolTableView::resizeEvent(QResizeEvent* event)
{
    SetPtzListColumnWidths(*this, OperationColumn);
    CTableView::resizeEvent(event);
}

bool CPatrolTableView::viewportEvent(QEvent* event)
{
    if (event->type() == QEvent::MouseButtonDblClick) {
        const QModelIndex under = indexAt(static_cast<QMouseEvent*>(event)->pos());
        edit(under, DoubleClicked, event);
        return true;
    }
    return CTableView::viewportEvent(event);
}

} // namespace OvixPlayWindow
