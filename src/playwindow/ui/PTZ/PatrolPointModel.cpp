/*
 * Holds the points of one patrol as editable table rows and tells listeners where the current row
 * stands. SetPresets, SetDwellRange and SetSpeedRange fill the option lists that appendPoint puts
 * into the cells of a new row, so they have to run before LoadPatrol or AddPointRow. LoadPatrol
 * also keeps the patrol's number, and GetPatrolPoints hands it back with the rows as they then
 * stand. The view opens an editor on a double click and signals the place of the current row when
 * that row changes or rows come and go.
 */
#include "PatrolPointModel.h"

#include <playwindow/controller/PTZ/PTZRecords.h>

#include <FeatureMatrix/PTZAbility.h>
#include <OvixGUIToolkit/views/TableDelegate.h>

#include <QHeaderView>
#include <QMouseEvent>

namespace OvixPlayWindow {
namespace {

using namespace OvixGUIToolkit;

constexpr int kTextKey = 0;

// Without a range from the camera.
constexpr int kFishEyeDwellFrom = 1;
constexpr int kDwellFrom = 15;
constexpr int kDwellTo = 30;
constexpr int kSpeedFrom = 1;
constexpr int kSpeedTo = 40;
// A new point's values when the camera gives no default.
constexpr int kNewPointSpeed = 30;
constexpr int kNewPointDwell = 15;
constexpr int kNewFishEyePointDwell = 2;
// A fisheye view patrols at one speed.
constexpr unsigned kFishEyeSpeed = 30;

struct ColumnHeader {
    const char* text;
    int width;
};

// The order has to agree with PresetColumn, SpeedColumn and DwellColumn and with the cells that
// appendPoint lines up.
constexpr ColumnHeader kHeaders[] = {
    {QT_TR_NOOP("Preset"), 90},
    {QT_TR_NOOP("Speed"), 60},
    {QT_TR_NOOP("StayTime"), 80},
};

// Both ends are included, so 15 to 30 gives 16 texts; the list is empty when from is above to.
QStringList numbers(int from, int to)
{
    QStringList texts;
    for (int number = from; number <= to; ++number)
        texts.append(QString::number(number));
    return texts;
}

} // namespace

CPatrolTableEditModel::CPatrolTableEditModel(QObject* parent) : CStandardItemModel(parent)
{
    setColumnCount(int(std::size(kHeaders)));
    for (int column = 0; column < columnCount(); ++column) {
        setHeaderData(column, Qt::Horizontal, tr(kHeaders[column].text));
        setHeaderData(column, Qt::Horizontal, int(Qt::AlignLeft | Qt::AlignVCenter), Qt::TextAlignmentRole);
        setHeaderData(column, Qt::Horizontal, kHeaders[column].width, ColumnWidthRole);
    }
}

// Rows that already exist keep the options they were built with. A preset 7 without a name is
// offered as the translated word followed by 7.
void CPatrolTableEditModel::SetPresets(const std::vector<PresetStruct>& presets)
{
    m_presetOptions.clear();
    for (const PresetStruct& preset : presets) {
        CMultiPairData option;
        const QString name = QString::fromStdString(preset.strName);
        option.SetData(kTextKey, name.isEmpty() ? tr("Preset") + ' ' + QString::number(preset.iPresetNo) : name);
        option.SetData(kPresetNoKey, unsigned(preset.iPresetNo));
        m_presetOptions.append(option);
    }
}

void CPatrolTableEditModel::SetDwellRange(const FeatureMatrix::Patrol& capability, bool fishEye)
{
    m_dwellOptions.clear();
    m_defaultDwell = 0;
    if (!capability.bDwellRangeGiven) {
        m_dwellOptions = numbers(fishEye ? kFishEyeDwellFrom : kDwellFrom, kDwellTo);
        return;
    }
    // A dwell of 0 is never offered, though the camera may name it as its minimum: 0 to 60 gives
    // the options 1 to 60 and the default 15, while 20 to 60 gives the default 20.
    const int minimum = std::max(capability.iMinDwell, 0);
    m_dwellOptions = numbers(std::max(minimum, 1), std::max(capability.iMaxDwell, 0));
    // The capability gives no default of its own.
    m_defaultDwell = std::max(minimum, kDwellFrom);
}

void CPatrolTableEditModel::SetSpeedRange(const FeatureMatrix::Patrol& capability)
{
    m_speedOptions.clear();
    // 0 means no default, upon which AddPointRow takes kNewPointSpeed.
    m_defaultSpeed = 0;
    if (!capability.bSpeedRangeGiven) {
        m_speedOptions = numbers(kSpeedFrom, kSpeedTo);
        return;
    }
    // The capability gives no default of its own, so a new point takes the usual speed.
    m_speedOptions = numbers(std::max(capability.iMinSpeed, 0), std::max(capability.iMaxSpeed, 0));
}

void CPatrolTableEditModel::AddPointRow(bool fishEye)
{
    if (m_presetOptions.isEmpty())
        return;
    const int speed = m_defaultSpeed > 0 ? m_defaultSpeed : kNewPointSpeed;
    // Fisheye comes first: its new point gets 2 even when SetDwellRange has set a default.
    const int dwell = fishEye ? kNewFishEyePointDwell : m_defaultDwell > 0 ? m_defaultDwell : kNewPointDwell;
    appendPoint(m_presetOptions.first(), QString::number(speed), QString::number(dwell));
}

// The preset cell shows the name but carries the number under OptionValueRole, which is what
// GetPatrolPoints reads, so two presets of the same name stay distinct.
void CPatrolTableEditModel::appendPoint(const CMultiPairData& preset, const QString& speed, const QString& dwell)
{
    auto* presetCell = new CStandardItem(preset.GetData(kTextKey).toString());
    presetCell->setData(preset.GetData(kPresetNoKey), OptionValueRole);
    presetCell->setData(QVariant::fromValue(m_presetOptions), EditorOptionsRole);
    auto* speedCell = new CStandardItem(speed);
    speedCell->setData(m_speedOptions, EditorOptionsRole);
    auto* dwellCell = new CStandardItem(dwell);
    dwellCell->setData(m_dwellOptions, EditorOptionsRole);
    appendRow({presetCell, speedCell, dwellCell});
}

void CPatrolTableEditModel::RemovePointRow(int row)
{
    removeRow(row);
}

QModelIndex CPatrolTableEditModel::MovePointUp(const QModelIndex& index)
{
    return movePoint(index, -1);
}

QModelIndex CPatrolTableEditModel::MovePointDown(const QModelIndex& index)
{
    return movePoint(index, 1);
}

// Returns where the point now stands, for the caller to select. At the first or last row there is
// no neighbour in that direction, so nothing moves and the index comes back as it was; an invalid
// index or one of another model gives an invalid one.
QModelIndex CPatrolTableEditModel::movePoint(const QModelIndex& index, int step)
{
    if (!index.isValid() || index.model() != this)
        return {};
    const QModelIndex neighbour = this->index(index.row() + step, index.column());
    const QModelIndex target = neighbour.isValid() ? neighbour : index;
    const int targetRow = target.row();
    const int column = target.column();
    if (targetRow == index.row())
        return index;
    // The row is taken out before it is inserted, so the target number holds in both directions.
    // Moving row 1 down takes it out, old row 2 becomes row 1, and inserting at 2 puts the point
    // behind it.
    insertRow(targetRow, takeRow(index.row()));
    return this->index(targetRow, column);
}

void CPatrolTableEditModel::LoadPatrol(const CruisePathStruct& patrol)
{
    OnRemoveAllRows();
    m_patrolNo = patrol.iCruiseNo;
    for (const CruisePointStruct& point : patrol.vecPoints) {
        CMultiPairData preset;
        // A point whose preset is not among the options gets no row, and so is absent from what
        // GetPatrolPoints returns later.
        if (FindPresetPair(preset, unsigned(point.struPreset.iPresetNo)))
            appendPoint(preset, QString::number(point.iSpeed), QString::number(point.iDwell));
    }
}

// The points are appended to those that the patrol already holds, in row order. Text that is no
// number is read as 0.
void CPatrolTableEditModel::GetPatrolPoints(bool fishEye, CruisePathStruct& patrol) const
{
    patrol.iCruiseNo = m_patrolNo;
    for (int row = 0; row < rowCount(); ++row) {
        CruisePointStruct point;
        point.struPreset.strName.clear();
        point.struPreset.iPresetNo = int(index(row, PresetColumn).data(OptionValueRole).toUInt());
        point.struPreset.fPan = 0;
        point.struPreset.fTilt = 0;
        point.struPreset.iZoom = 0;
        point.struPreset.iType = -1;
        point.iDwell = int(index(row, DwellColumn).data().toString().toUInt());
        point.iSpeed = fishEye ? int(kFishEyeSpeed) : int(index(row, SpeedColumn).data().toString().toUInt());
        patrol.vecPoints.push_back(point);
    }
}

// The option is left untouched when no preset has that number.
bool CPatrolTableEditModel::FindPresetPair(CMultiPairData& option, unsigned presetNo) const
{
    for (const CMultiPairData& candidate : m_presetOptions) {
        if (candidate.GetData(kPresetNoKey).toUInt() == presetNo) {
            option = candidate;
            return true;
        }
    }
    return false;
}

CPatrolTableEditView::CPatrolTableEditView(QWidget* parent) : CTableView(parent)
{
    // Lets the signal's IndexPlace argument travel through queued connections too.
    qRegisterMetaType<IndexPlace>();
    setItemDelegate(new CTableDelegate(this));
    setEditTriggers(DoubleClicked);
    viewport()->setCursor(Qt::PointingHandCursor);
    viewport()->setAttribute(Qt::WA_Hover);
}

void CPatrolTableEditView::setModel(QAbstractItemModel* model)
{
    CTableView::setModel(model);
    if (!model)
        return;
    // A row added or removed elsewhere can change the place of the current row without changing
    // the current index: a point added below the last one turns Last into Middle.
    connect(model, &QAbstractItemModel::rowsInserted, this, &CPatrolTableEditView::reportPlace);
    connect(model, &QAbstractItemModel::rowsRemoved, this, &CPatrolTableEditView::reportPlace);
}

// With three rows, 0 is First, 1 is Middle and 2 is Last; a single row is Only, being both ends at
// once.
CPatrolTableEditView::IndexPlace CPatrolTableEditView::PlaceOf(const QModelIndex& index) const
{
    if (!index.isValid() || !model())
        return Invalid;
    const int last = model()->rowCount() - 1;
    const int row = index.row();
    if (row == 0)
        return row == last ? Only : First;
    return row == last ? Last : Middle;
}

void CPatrolTableEditView::currentChanged(const QModelIndex& current, const QModelIndex& previous)
{
    CTableView::currentChanged(current, previous);
    emit signalPresetControlIconStatus(PlaceOf(current));
}

void CPatrolTableEditView::reportPlace()
{
    emit signalPresetControlIconStatus(PlaceOf(currentIndex()));
}

bool CPatrolTableEditView::viewportEvent(QEvent* event)
{
    switch (event->type()) {
    case QEvent::HoverEnter:
        viewport()->setCursor(Qt::PointingHandCursor);
        break;
    case QEvent::HoverLeave:
        viewport()->setCursor(Qt::ArrowCursor);
        break;
    case QEvent::MouseButtonDblClick:
        // The event ends here, so the base view does not handle the double click a second time.
        // Beside the cells the index is invalid and no editor opens.
        edit(indexAt(static_cast<QMouseEvent*>(event)->pos()), DoubleClicked, event);
        return true;
    default:
        break;
    }
    return CTableView::viewportEvent(event);
}

} // namespace OvixPlayWindow
