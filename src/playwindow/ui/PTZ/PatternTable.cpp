#include "PatternTable.h"

#include "PtzTableRoles.h"

#include <FeatureMatrix/PTZAbility.h>
#include <OvixGUIToolkit/style/ColorManager.h>

#include <QResizeEvent>

namespace OvixPlayWindow {
namespace {

using namespace OvixGUIToolkit;

bool isTrue(const QVariant& value)
{
    return value.isValid() && value.canConvert<bool>() && value.toBool();
}

} // namespace

CPatternTableModel::CPatternTableModel(QObject* parent)
    : CStandardItemModel(parent), m_play(PtzMenuPixmap("Preview.svg")),
      m_playDisabled(PtzMenuPixmap("Preview_dis.svg")), m_stop(PtzMenuPixmap("Stop_nor.svg")),
      m_stopDisabled(PtzMenuPixmap("Stop_dis.svg")), m_record(PtzMenuPixmap("Record_nor.svg")),
      m_recordStop(PtzMenuPixmap("RecordStop_nor.svg")), m_clear(PtzMenuPixmap("Clear.svg")),
      m_clearDisabled(PtzMenuPixmap("Clear_dis.svg"))
{
    SetUpPtzListColumns(*this);
}

void CPatternTableModel::ResetPatterns(const FeatureMatrix::Pattern& capability)
{
    m_playingRow = -1;
    m_recordingRow = -1;
    OnRemoveAllRows();
    if (!capability.bValid)
        return;
    // Counted in 64 bits, so that a range that ends at the largest number still ends.
    for (uint64_t number = capability.uFirstPatternNo; number <= capability.uLastPatternNo; ++number)
        AddPatternRow(unsigned(number));
}

void CPatternTableModel::AddPatternRow(unsigned patternNo)
{
    auto* index = new CStandardItem(TwoDigits(int(patternNo)));
    auto* name = new CStandardItem(tr("Pattern") + QString::number(patternNo));
    auto* operation = new CStandardItem;
    for (QStandardItem* item : {index, name, operation})
        item->setEditable(false);
    operation->setData(m_play, ItemButton3IconRole);
    operation->setData(tr("CallPattern"), ItemButton3ToolTipRole);
    operation->setData(m_record, ItemButton2IconRole);
    operation->setData(tr("StartRecordingPattern"), ItemButton2ToolTipRole);
    operation->setData(m_clear, ItemButton1IconRole);
    operation->setData(tr("ClearPattern"), ItemButton1ToolTipRole);
    operation->setData(false, RunningRole);
    operation->setData(false, RecordingRole);
    operation->setData(patternNo, PatternNoRole);
    appendRow({index, name, operation});
}

void CPatternTableModel::SetPatternRunning(const QModelIndex& index, bool running)
{
    m_playingRow = running ? index.row() : -1;
    for (int row = 0; row < rowCount(); ++row) {
        if (QStandardItem* operation = item(row, OperationColumn)) {
            const bool recording = isTrue(operation->data(RecordingRole));
            const bool playing = row == m_playingRow;
            if (playing) {
                operation->setData(recording ? m_stopDisabled : m_stop, ItemButton3IconRole);
                operation->setData(tr("StopCallingPattern"), ItemButton3ToolTipRole);
            } else {
                operation->setData(recording ? m_playDisabled : m_play, ItemButton3IconRole);
                operation->setData(tr("CallPattern"), ItemButton3ToolTipRole);
            }
            operation->setData(playing, RunningRole);
        }
    }
    for (int row = 0; row < rowCount(); ++row)
        SetPtzRowColour(*this, row,
                        row == m_playingRow ? QColor(SkinColor::kRunning) : CColorManager::getModelOnlineColor());
}

void CPatternTableModel::SetPatternRecording(const QModelIndex& index, bool recording)
{
    m_recordingRow = recording ? index.row() : -1;
    QStandardItem* operation = itemFromIndex(index);
    if (!operation)
        return;
    operation->setData(recording ? m_recordStop : m_record, ItemButton2IconRole);
    operation->setData(recording ? tr("StopRecordingPattern") : tr("StartRecordingPattern"), ItemButton2ToolTipRole);
    operation->setData(recording ? m_playDisabled : m_play, ItemButton3IconRole);
    operation->setData(recording ? m_clearDisabled : m_clear, ItemButton1IconRole);
    operation->setData(recording, RecordingRole);
}

CPatternTableView::CPatternTableView(QWidget* parent) : CTableView(parent)
{
    SetUpPtzListView(*this);
    connect(this, &CTableView::SignalClicked, this, &CPatternTableView::onItemClicked);
}

void CPatternTableView::onItemClicked(const QModelIndex& miIndex, CItemDataRole enumType)
{
    if (!miIndex.isValid())
        return;
    const bool recording = isTrue(miIndex.data(RecordingRole));
    switch (enumType) {
    case ItemButton1IconRole:
        if (!recording)
            emit signalDeleteControl(miIndex);
        break;
    case ItemButton2IconRole:
        emit signalRecordControl(miIndex, !miIndex.data(RecordingRole).toBool());
        break;
    case ItemButton3IconRole:
        if (!recording)
            emit signalPlayControl(miIndex, !miIndex.data(RunningRole).toBool());
        break;
    default:
        break;
    }
}

void CPatternTableView::resizeEvent(QResizeEvent* event)
{
    SetPtzListColumnWidths(*this, NameColumn);
    CTableView::resizeEvent(event);
}

} // namespace OvixPlayWindow
