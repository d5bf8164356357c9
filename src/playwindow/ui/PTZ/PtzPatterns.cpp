#include "PtzPatterns.h"

#include "PTZControlWnd.h"
#include "PatternTable.h"
#include "PtzTableRoles.h"

#include <playwindow/controller/PTZ/PTZControl.h>

#include <ovixzentor/ICamera.h>
#include <ovixzentor/IPTZInfo.h>

using namespace OvixPlayWindow;

namespace {

enum TrackCommand : int {
    StartRecording = 34,
    StopRecording = 35,
    Play = 36,
    StopPlaying = 44,
    DeleteOne = 45,
    DeleteAll = 46,
};
// Deleting all patterns names no pattern; the device takes 1.
constexpr int kAllPatterns = 1;

} // namespace

CPtzPatterns::CPtzPatterns(CPTZControlWnd& panel, CPatternTableView& view)
    : CPTZPanelPart(panel), m_pPatternModel(new CPatternTableModel(&view))
{
    view.setModel(m_pPatternModel);
    view.setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    connect(&view, &CPatternTableView::signalPlayControl, this, &CPtzPatterns::onPatternPlayCtl);
    connect(&view, &CPatternTableView::signalRecordControl, this, &CPtzPatterns::onPatternRecordCtl);
    connect(&view, &CPatternTableView::signalDeleteControl, this, &CPtzPatterns::onPatternDeleteCtl);
    resetRows();
}

void CPtzPatterns::OnAbilitiesChanged()
{
    resetRows();
    MarkRunningPattern();
}

void CPtzPatterns::OnExpandedChanged(bool expanded)
{
    if (expanded)
        OnAbilitiesChanged();
}

void CPtzPatterns::OnRunStatesChanged()
{
    MarkRunningPattern();
}

void CPtzPatterns::OnSetTablesDefault()
{
    m_pPatternModel->ResetPatterns({});
}

bool CPtzPatterns::StopRunningPattern()
{
    const int row = m_pPatternModel->PlayingRow();
    if (row >= 0)
        onPatternPlayCtl(m_pPatternModel->index(row, OperationColumn), false);
    return true;
}

int CPtzPatterns::workablePattern(const QModelIndex& index) const
{
    const QVariant number = index.data(PatternNoRole);
    if (!index.isValid() || !number.isValid())
        return 0;
    if (!Panel().IsFishEyeMode() && !CPTZControl::IsCameraValid(Panel().Camera()))
        return 0;
    // Patterns move the camera: without the PTZ right for it nothing is sent.
    if (!Panel().MayControlCamera())
        return 0;
    return number.toInt();
}

void CPtzPatterns::onPatternPlayCtl(const QModelIndex& miIndex, bool bPlay)
{
    const int number = workablePattern(miIndex);
    if (number <= 0)
        return;
    CPTZControl& control = Panel().Control();
    if (!bPlay) {
        if (!control.Track(StopPlaying))
            return;
        control.SetPatternRunning(false, number);
        m_pPatternModel->SetPatternRunning(miIndex, false);
        return;
    }
    const int recording = m_pPatternModel->RecordingRow();
    if (recording >= 0)
        onPatternRecordCtl(m_pPatternModel->index(recording, OperationColumn), false);
    Panel().StopRunningActions(true, false, true, false);
    if (!control.TrackEx(Play, number))
        return;
    control.SetPatternRunning(true, number);
    m_pPatternModel->SetPatternRunning(miIndex, true);
}

void CPtzPatterns::onPatternRecordCtl(const QModelIndex& miIndex, bool bRecord)
{
    const int number = workablePattern(miIndex);
    if (number <= 0)
        return;
    CPTZControl& control = Panel().Control();
    if (!bRecord) {
        if (!control.TrackEx(StopRecording, number))
            return;
        control.SetPatternRecording(false, number);
        m_pPatternModel->SetPatternRecording(miIndex, false);
        return;
    }
    const int recording = m_pPatternModel->RecordingRow();
    if (recording >= 0)
        onPatternRecordCtl(m_pPatternModel->index(recording, OperationColumn), false);
    Panel().StopRunningActions(true, true, true, false);
    if (!control.TrackEx(StartRecording, number))
        return;
    control.SetPatternRecording(true, number);
    m_pPatternModel->SetPatternRecording(miIndex, true);
}

void CPtzPatterns::onPatternDeleteCtl(const QModelIndex& miIndex)
{
    const int number = workablePattern(miIndex);
    if (number <= 0 || !confirmDelete())
        return;
    CPTZControl& control = Panel().Control();
    if (!control.TrackEx(DeleteOne, number))
        return;
    control.SetPatternRunning(false, number);
    resetRows();
}

void CPtzPatterns::ClearAllPattern()
{
    if (!Panel().IsFishEyeMode() && !CPTZControl::IsCameraValid(Panel().Camera()))
        return;
    if (!Panel().MayControlCamera() || !confirmDelete())
        return;
    CPTZControl& control = Panel().Control();
    if (!control.TrackEx(DeleteAll, kAllPatterns))
        return;
    control.SetPatternRunning(false, 0);
    resetRows();
}

bool CPtzPatterns::confirmDelete()
{
    return Panel().ConfirmForBoundCamera(tr("Information"), tr("ConfirmToDelete"));
}

void CPtzPatterns::resetRows()
{
    m_pPatternModel->ResetPatterns(Panel().Abilities().pattern);
}

// The camera's shared run state tells which pattern plays and which one records, also when another panel started it
// or this one while it showed the camera before: the dome goes on recording until it is told to stop.
void CPtzPatterns::MarkRunningPattern()
{
    ovixzentor::ICamera* camera = Panel().Camera();
    ovixzentor::IPTZInfo* info = camera ? camera->getPTZInfo() : nullptr;
    if (!info)
        return;
    CPTZControl& control = Panel().Control();
    if (control.IsPatternRecording() && m_pPatternModel->RecordingRow() < 0) {
        const QModelIndex recording = rowOfPattern(info->getRecordingPatternNo());
        if (recording.isValid())
            m_pPatternModel->SetPatternRecording(recording, true);
    }
    if (control.IsPatternRunning()) {
        const QModelIndex playing = rowOfPattern(info->getRunningPatternNo());
        if (playing.isValid())
            m_pPatternModel->SetPatternRunning(playing, true);
    }
}

// The rows hold the device's own numbers, which need not begin at 1.
QModelIndex CPtzPatterns::rowOfPattern(int number) const
{
    for (int row = 0; number >= 1 && row < m_pPatternModel->rowCount(); ++row) {
        const QModelIndex operation = m_pPatternModel->index(row, OperationColumn);
        if (operation.data(PatternNoRole).toInt() == number)
            return operation;
    }
    return {};
}
