// The Pattern tab of the PTZ panel: recording, playing and deleting the camera's patterns.
#pragma once

#include <playwindow/ui/PTZ/PTZPanelPart.h>

#include <QModelIndex>

namespace OvixPlayWindow {
class CPatternTableModel;
class CPatternTableView;
} // namespace OvixPlayWindow

/// A mark changes only after the camera accepted the command. Recording one pattern first ends the recording of
/// another, and playing first ends any recording.
class CPtzPatterns : public CPTZPanelPart {
    Q_OBJECT

public:
    CPtzPatterns(CPTZControlWnd& panel, OvixPlayWindow::CPatternTableView& view);

    OvixPlayWindow::CPatternTableModel& Model() const { return *m_pPatternModel; }

    void OnAbilitiesChanged() override;
    void OnExpandedChanged(bool expanded) override;
    void OnRunStatesChanged() override;
    void OnSetTablesDefault() override;
    bool StopRunningPattern() override;

public slots:
    void onPatternPlayCtl(const QModelIndex& miIndex, bool bPlay);
    void onPatternRecordCtl(const QModelIndex& miIndex, bool bRecord);
    void onPatternDeleteCtl(const QModelIndex& miIndex);
    void ClearAllPattern();

private:
    /// The pattern number of a row's operation cell, or 0 when the row cannot be worked now.
    int workablePattern(const QModelIndex& index) const;
    bool confirmDelete();
    void resetRows();
    void MarkRunningPattern();
    /// The operation cell of the pattern's row; invalid when the list has none of that number.
    QModelIndex rowOfPattern(int number) const;

    OvixPlayWindow::CPatternTableModel* m_pPatternModel;
};
