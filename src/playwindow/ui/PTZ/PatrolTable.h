// The list of the PTZ panel's Patrol tab: one row for each patrol number, with buttons to run or stop, edit and
// delete the patrol.
#pragma once

#include <OvixGUIToolkit/model/StandardItemModel.h>
#include <OvixGUIToolkit/views/TableView.h>

#include <QPixmap>

#include <vector>

namespace OvixPlayWindow {

struct CruisePathStruct;

/// Keeps which patrols have points on the device and which one runs, as the panel reports them. A patrol without
/// points is grey and has no run or delete button, but it can be edited.
class CPatrolTableModel : public OvixGUIToolkit::CStandardItemModel {
    Q_OBJECT

public:
    explicit CPatrolTableModel(QObject* parent = nullptr);

    /// Rows for the patrols 1 to count, none of them configured or running.
    void ResetPatrols(unsigned count);
    void AddPatrolRow(unsigned patrolNo);
    /// A row is configured when the list holds its patrol with at least one point.
    void UpdatePatrolsConfigured(const std::vector<CruisePathStruct>& patrols, unsigned count);
    void SetPatrolConfigured(const QModelIndex& index, bool configured);
    /// Marks the row of the index running, or no row when running is false.
    void SetRunningPatrol(const QModelIndex& index, bool running);
    void SetRowRunning(const QModelIndex& operationIndex, bool running);

    /// -1 for none.
    int RunningRow() const { return m_runningRow; }

private:
    void setRowConfigured(int row, bool configured);

    QPixmap m_play;
    QPixmap m_pause;
    QPixmap m_edit;
    QPixmap m_delete;
    int m_runningRow = -1;
};

/// Turns a click on a row's buttons into the command wanted, and edits a cell on a double click.
class CPatrolTableView : public OvixGUIToolkit::CTableView {
    Q_OBJECT

public:
    explicit CPatrolTableView(QWidget* parent = nullptr);

signals:
    void signalPlayControl(const QModelIndex& miIndex, bool bPlay);
    void signalPatrolEdit(const QModelIndex& miIndex);
    void signalPatrolDelete(const QModelIndex& miIndex);

public slots:
    void onItemClicked(const QModelIndex& miIndex, OvixGUIToolkit::CItemDataRole enumType);

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool viewportEvent(QEvent* event) override;
};

} // namespace OvixPlayWindow
