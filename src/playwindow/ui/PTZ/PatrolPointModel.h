// The key points of the patrol being edited on the PTZ panel: one row for each point with its preset, speed and dwell
// time, and the options that the cells offer.
#pragma once

#include <OvixGUIToolkit/menus/Action.h>
#include <OvixGUIToolkit/model/StandardItemModel.h>
#include <OvixGUIToolkit/views/TableView.h>

#include <QList>
#include <QStringList>

#include <vector>

namespace FeatureMatrix {
struct Patrol;
}

namespace OvixPlayWindow {

struct CruisePathStruct;
struct PresetStruct;

/// Turns a patrol read from the camera into rows and the rows back into a patrol to write. It enforces no limit on
/// the number of points and never talks to the camera.
class CPatrolTableEditModel : public OvixGUIToolkit::CStandardItemModel {
    Q_OBJECT

public:
    enum Column { PresetColumn = 0, SpeedColumn = 1, DwellColumn = 2 };
    /// The key of a preset option's preset number, and the role under which a preset cell holds it.
    static constexpr int kPresetNoKey = 368;

    explicit CPatrolTableEditModel(QObject* parent = nullptr);

    void SetPresets(const std::vector<PresetStruct>& presets);
    void SetDwellRange(const FeatureMatrix::Patrol& capability, bool fishEye);
    void SetSpeedRange(const FeatureMatrix::Patrol& capability);
    /// Nothing without preset options.
    void AddPointRow(bool fishEye);
    void RemovePointRow(int row);
    /// Where the point now stands; the same index at the end it cannot leave, an invalid one for an invalid index.
    QModelIndex MovePointUp(const QModelIndex& index);
    QModelIndex MovePointDown(const QModelIndex& index);
    /// Points whose preset is not among the options are left out.
    void LoadPatrol(const CruisePathStruct& patrol);
    void GetPatrolPoints(bool fishEye, CruisePathStruct& patrol) const;
    bool FindPresetPair(OvixGUIToolkit::CMultiPairData& option, unsigned presetNo) const;

    int PatrolNo() const { return m_patrolNo; }
    const QList<OvixGUIToolkit::CMultiPairData>& PresetOptions() const { return m_presetOptions; }
    const QStringList& DwellOptions() const { return m_dwellOptions; }
    const QStringList& SpeedOptions() const { return m_speedOptions; }

private:
    QModelIndex movePoint(const QModelIndex& index, int step);
    void appendPoint(const OvixGUIToolkit::CMultiPairData& preset, const QString& speed, const QString& dwell);

    int m_patrolNo = 0;
    QList<OvixGUIToolkit::CMultiPairData> m_presetOptions;
    QStringList m_dwellOptions;
    int m_defaultDwell = 0;
    QStringList m_speedOptions;
    int m_defaultSpeed = 0;
};

/// The table of the patrol editor. It tells where the current point stands, so that the panel can enable the buttons
/// that move and delete it.
class CPatrolTableEditView : public OvixGUIToolkit::CTableView {
    Q_OBJECT

public:
    enum IndexPlace { Invalid = 0, Only = 1, First = 2, Middle = 3, Last = 4 };
    Q_ENUM(IndexPlace)

    explicit CPatrolTableEditView(QWidget* parent = nullptr);

    void setModel(QAbstractItemModel* model) override;
    IndexPlace PlaceOf(const QModelIndex& index) const;

signals:
    void signalPresetControlIconStatus(OvixPlayWindow::CPatrolTableEditView::IndexPlace enIndexPlace);

protected:
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
    bool viewportEvent(QEvent* event) override;

private:
    void reportPlace();
};

} // namespace OvixPlayWindow
