#include "PtzPresets.h"

#include "PTZControlWnd.h"
#include "PTZPanelRegistry.h"
#include "PresetDialog.h"
#include "PresetNames.h"
#include "PtzTableRoles.h"

#include <playwindow/controller/PTZ/PTZInfoConfig.h>
#include <playwindow/controller/PTZ/PtzPresetChecker.h>

#include <playwindow/controller/PTZ/PTZControl.h>

#include <Bedrock/Logger.h>
#include <OvixGUIToolkit/core/SharedIcon.h>
#include <OvixGUIToolkit/style/ColorManager.h>
#include <OvixGUIToolkit/views/RightToLeftPixmapDelegate.h>
#include <OvixGUIToolkit/views/TableWidget.h>
#include <OvixGUIToolkit/widgets/ToolTip.h>
#include <ScreenModelKit/ErrorInfoMgr.h>
#include <ScreenModelKit/InformationMgr.h>
#include <ovixzentor/ICamera.h>

#include <QGuiApplication>
#include <QHeaderView>
#include <QScreen>
#include <QToolButton>

#include <algorithm>
#include <cstring>
#include <utility>

using namespace OvixPlayWindow;
using namespace OvixGUIToolkit;
using ScreenModelKit::CErrorInfoMgr;
using ScreenModelKit::CInformationMgr;

namespace {

enum PresetColumn { kNumberColumn = 0, kNameColumn = 1, kButtonColumn = 2 };

enum PresetRole : int {
    CellSettingRole = 255,   // a setting of the kit's cell
    AddRowRole = 427,        // marks the row that adds a fisheye preset
    NameBeforeEditRole = 577 // the name as it was when the in-place edit began
};
constexpr int kCellSetting = 41;

enum PresetCommand : int { SetPreset = 8, ClearPreset = 9, GoToPreset = 39 };

constexpr int kDefaultPresetCount = 255;
// Names are compared with those of the first 256 rows, or of all 300 on a consumer-cloud device.
constexpr int kComparedRows = 256;
constexpr int kComparedLumoRows = kMaxPresetCount;
constexpr int kNumberWidth = 40;
constexpr int kButtonsWidth = 84;
constexpr int kDialogGap = 2;
constexpr int kToolTipRise = 20;

const char kMenuImages[] = ":/OvixZentor/Menu/Images/Public/Menu/";

QPixmap menuPixmap(const char* file)
{
    return PtzMenuPixmap(file);
}

} // namespace

CPtzPresets::CPtzPresets(CPTZControlWnd& panel, CTableWidget& table, const Buttons& buttons)
    : CPTZPanelPart(panel), m_table(table), m_bFishEyeMode(panel.IsFishEyeMode())
{
    for (QDEV_PRESET_NAME& record : m_arrPresetName)
        record.dwSize = sizeof(QDEV_PRESET_NAME);

    InitPresetTable();
    SetPresetButtonTips(buttons);
    connect(buttons.run, &QToolButton::clicked, this, &CPtzPresets::OnClickBtnPresetRun);
    connect(buttons.add, &QToolButton::clicked, this, &CPtzPresets::OnClickBtnPresetAdd);
    connect(buttons.edit, &QToolButton::clicked, this, &CPtzPresets::OnClickBtnPresetEdit);
    connect(buttons.remove, &QToolButton::clicked, this, &CPtzPresets::OnClickBtnPresetRemove);

    connect(&m_table, &CTableWidget::SignalButtonClicked, this, &CPtzPresets::onPresetTableClicked);
    connect(&m_table, &QTableWidget::doubleClicked, this, &CPtzPresets::OnDoubleClickedPreset);
    connect(&m_table, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* item) {
        if (item->row() == m_editedRow && item->column() == kNameColumn)
            CommitEditedPresetName(m_table.model()->index(item->row(), item->column()));
    });
    // An edit that ends without a change leaves the cell read-only again as well.
    connect(m_table.itemDelegate(), &QAbstractItemDelegate::closeEditor, this, [this] {
        if (QTableWidgetItem* item = m_table.item(m_editedRow, kNameColumn))
            item->setFlags(item->flags() & ~Qt::ItemIsEditable);
        m_editedRow = -1;
    });

    connect(&panel, &CPTZControlWnd::UpdateTableSig, this, &CPtzPresets::OnUpdateTable);
}

void CPtzPresets::InitPresetTable()
{
    m_table.setColumnCount(3);
    m_table.setHorizontalHeaderLabels({tr("Index"), tr("Name"), tr("Operation")});
    m_table.horizontalHeader()->hide();
    m_table.setColumnWidth(kNumberColumn, kNumberWidth);
    // The name takes the room that the number and the three buttons leave.
    m_table.horizontalHeader()->setStretchLastSection(false);
    m_table.horizontalHeader()->setSectionResizeMode(kNameColumn, QHeaderView::Stretch);
    m_table.setColumnWidth(kButtonColumn, kButtonsWidth);
    m_table.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_table.setItemDelegate(new CRightToLeftPixmapDelegate(&m_table));
    setRowCount(kDefaultPresetCount);
    for (int row = 0; row < kDefaultPresetCount; ++row)
        fillRow(row, GetPresetDisplayName(row + 1, true), false, false, false, true);
    m_table.setCurrentCell(0, 0);
}

void CPtzPresets::SetPresetButtonTips(const Buttons& buttons)
{
    buttons.run->setToolTip(tr("CallPresets"));
    const QString what = ' ' + tr("PresetPositionAndName");
    buttons.add->setToolTip(tr("Add") + what);
    buttons.edit->setToolTip(tr("Save") + what);
    buttons.remove->setToolTip(tr("Remove") + what);
}

QString CPtzPresets::GetPresetDisplayName(int presetNo, bool defaultOnly)
{
    const QString kept = defaultOnly ? QString() : Panel().Control().GetCameraPresetName(presetNo);
    return kept.isEmpty() ? CPresetNames::DefaultName(presetNo) : kept;
}

// Panel hooks -------------------------------------------------------------------------------------------------------

// A name being typed for this camera is not saved to the next one: the editor goes without handing on its text.
void CPtzPresets::OnLeavingCamera()
{
    const int row = std::exchange(m_editedRow, -1);
    if (row < 0)
        return;
    if (QWidget* editor = m_table.indexWidget(m_table.model()->index(row, kNameColumn)))
        emit m_table.itemDelegate()->closeEditor(editor, QAbstractItemDelegate::RevertModelCache);
    if (QTableWidgetItem* item = m_table.item(row, kNameColumn))
        item->setFlags(item->flags() & ~Qt::ItemIsEditable);
}

void CPtzPresets::OnExpandedChanged(bool) {}

void CPtzPresets::OnFishEyeModeChanged(bool on)
{
    const bool changed = on != m_bFishEyeMode;
    m_bFishEyeMode = on;
    if (changed && Panel().IsPanelExpanded())
        OnUpdateTable();
}

void CPtzPresets::OnPanelStateSync(int kind, int value)
{
    if (kind == CPTZControlWnd::SyncPresetName)
        refreshPreset(value);
}

void CPtzPresets::OnSetTablesDefault()
{
    m_table.setRowCount(0);
}

// Filling the table -------------------------------------------------------------------------------------------------

bool CPtzPresets::isLumo() const
{
    return Panel().IsLumoDevice();
}

const FeatureMatrix::Preset& CPtzPresets::capability() const
{
    return Panel().Abilities().preset;
}

bool CPtzPresets::cameraUsable() const
{
    return m_bFishEyeMode || CPTZControl::IsCameraValid(Panel().Camera());
}

// Presets move and change the camera: without the PTZ right for it nothing is sent.
bool CPtzPresets::controlAllowed() const
{
    return m_bFishEyeMode || Panel().MayControlCamera();
}

void CPtzPresets::setRowCount(int rows)
{
    m_table.clearContents();
    m_table.setRowCount(rows);
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < m_table.columnCount(); ++column) {
            auto* item = new QTableWidgetItem;
            item->setFlags(item->flags() & ~Qt::ItemIsEditable);
            m_table.setItem(row, column, item);
        }
    }
}

void CPtzPresets::setIcons(int row, bool call, bool clear, bool save)
{
    QTableWidgetItem* buttons = m_table.item(row, kButtonColumn);
    buttons->setData(ItemButton3IconRole, call ? menuPixmap("Preview.svg") : QVariant());
    buttons->setData(ItemButton3ToolTipRole, call ? tr("CallBQA8YLFY") : QVariant());
    buttons->setData(ItemButton1IconRole, clear ? menuPixmap("Clear.svg") : QVariant());
    buttons->setData(ItemButton1ToolTipRole, clear ? tr("ClearAway") : QVariant());
    buttons->setData(ItemButton2IconRole, save ? menuPixmap("save.svg") : QVariant());
    buttons->setData(ItemButton2ToolTipRole, save ? tr("Save") : QVariant());
}

void CPtzPresets::SetPresetRowColor(int row, bool set)
{
    const QColor colour = set ? CColorManager::getModelOnlineColor() : CColorManager::getModelOfflineColor();
    for (int column = 0; column < m_table.columnCount(); ++column) {
        if (QTableWidgetItem* item = m_table.item(row, column))
            item->setForeground(colour);
    }
}

void CPtzPresets::fillRow(int row, const QString& name, bool set, bool call, bool clear, bool save)
{
    m_table.item(row, kNumberColumn)->setText(TwoDigits(row + 1));
    m_table.item(row, kNameColumn)->setText(name);
    m_table.item(row, kNameColumn)->setData(CellSettingRole, kCellSetting);
    setIcons(row, call, clear, save);
    SetPresetRowColor(row, set);
}

void CPtzPresets::RequestPresets(int type)
{
    Panel().Control().GetDevicePreset(Panel().Camera(), capability(), type);
}

void CPtzPresets::OnUpdateTable()
{
    const FeatureMatrix::Preset& preset = capability();
    m_iPresetCount = kDefaultPresetCount;
    bool useDevice = false;
    if (preset.bValid) {
        if (preset.bMaxPresetNoGiven)
            m_iPresetCount = preset.iMaxPresetNo;
        useDevice = preset.bSupportName;
    }
    // The records that hold the names have room for so many presets and no more.
    m_iPresetCount = std::clamp(m_iPresetCount, 0, kMaxPresetCount);
    if (isLumo())
        useDevice = false;
    if (useDevice || m_bFishEyeMode) {
        // Until the answer comes, and when the read fails, the rows show nothing of what the panel steered before.
        if (m_filledFor != Panel().SteeringSerial())
            showUnreadRows();
        RequestPresets(1);
        return;
    }
    QSignalBlocker quiet(&m_table);
    setRowCount(m_iPresetCount);
    for (int row = 0; row < m_iPresetCount; ++row) {
        const bool set = !Panel().Control().GetCameraPresetName(row + 1).isEmpty();
        fillRow(row, GetPresetDisplayName(row + 1, false), set, set || isLumo(), set, true);
    }
    m_filledFor = Panel().SteeringSerial();
}

void CPtzPresets::showUnreadRows()
{
    QSignalBlocker quiet(&m_table);
    if (m_bFishEyeMode) {
        m_vecFishEyePresets.clear();
        m_table.setRowCount(0);
    } else {
        setRowCount(m_iPresetCount);
        for (int row = 0; row < m_iPresetCount; ++row)
            fillRow(row, CPresetNames::DefaultName(row + 1), false, false, false,
                    !CPtzPresetChecker::IsSpecialPreset(row + 1, capability()));
    }
    m_filledFor = Panel().SteeringSerial();
}

void CPtzPresets::onGetAllDevicePresetFinish(ovixzentor::ICamera* pICamera, Bedrock::Error::ErrorCode struErrorCode,
                                             std::shared_ptr<QDEV_PRESET_NAME> pPresets)
{
    Panel().setEnabled(true);
    // An answer for a camera that the panel no longer shows must not fill its table, nor one read for the window's
    // fisheye view, which the panel has entered meanwhile.
    if (!pICamera || pICamera != Panel().Camera() || m_bFishEyeMode)
        return;
    if (!pPresets) {
        LOG_INFO("onGetAllDevicePresetFinish, pPresets empty");
        return;
    }
    std::copy(pPresets.get(), pPresets.get() + kMaxPresetCount, m_arrPresetName.begin());
    if (struErrorCode != kSucceeded) {
        showReadFailure(pICamera, struErrorCode);
        return;
    }
    QSignalBlocker quiet(&m_table);
    setRowCount(m_iPresetCount);
    m_filledFor = Panel().SteeringSerial();
    for (int row = 0; row < m_iPresetCount; ++row) {
        const QDEV_PRESET_NAME& record = m_arrPresetName[std::size_t(row)];
        const bool special = CPtzPresetChecker::IsSpecialPreset(record.wPresetNum, capability());
        const QString name = CPresetNames::FromRecord(record.byName);
        fillRow(row, name, true, !name.isEmpty(), !name.isEmpty() && !special, !special);
    }
}

void CPtzPresets::onGetAllFishEyePresetFinish(ovixzentor::ICamera* pICamera, Bedrock::Error::ErrorCode struErrorCode,
                                              std::vector<LiveCore::FishEyePresetInfo> vsFishEye)
{
    Panel().setEnabled(true);
    // The view's presets came late, once the panel had left fisheye mode and shown the camera's own.
    if (!pICamera || pICamera != Panel().Camera() || !m_bFishEyeMode)
        return;
    QSignalBlocker quiet(&m_table);
    m_table.setRowCount(0);
    if (struErrorCode != kSucceeded) {
        showReadFailure(pICamera, struErrorCode);
        return;
    }
    m_vecFishEyePresets = std::move(vsFishEye);
    m_filledFor = Panel().SteeringSerial();
    const int entries = int(m_vecFishEyePresets.size());
    setRowCount(entries + 1);
    for (int row = 0; row < entries; ++row) {
        const int number = m_vecFishEyePresets[std::size_t(row)].iPresetIndex + 1;
        fillRow(row, CPresetNames::DefaultName(number), true, true, true, true);
        m_table.item(row, kNumberColumn)->setText(TwoDigits(number));
    }
    m_table.setCurrentCell(0, 0);
    QTableWidgetItem* add = m_table.item(entries, kNumberColumn);
    add->setData(Qt::DecorationRole, OvixGUIToolkit::SharedIcon(QString(kMenuImages) + "Add.svg"));
    add->setData(AddRowRole, 0);
}

void CPtzPresets::showReadFailure(ovixzentor::ICamera* camera, Bedrock::Error::ErrorCode error)
{
    // The error is the one that the failed read left on the worker, carried here with its answer.
    CInformationMgr::Instance()->ShowLastErrorInfo(CErrorInfoMgr::Instance()->GetErrorInfoByCode(error),
                                                   ScreenModelKit::NoticeSubject::ofCamera(*camera),
                                                   tr("GettingThePresetFailed"), Panel().parentWidget());
}

// Operations --------------------------------------------------------------------------------------------------------

int CPtzPresets::currentRow() const
{
    const int row = m_table.currentRow();
    return row >= 0 && row < m_table.rowCount() ? row : -1;
}

QString CPtzPresets::nameAt(int row) const
{
    const QTableWidgetItem* item = m_table.item(row, kNameColumn);
    return item ? item->text() : QString();
}

QStringList CPtzPresets::otherNames(int row, int rows) const
{
    QStringList names;
    for (int other = 0; other < std::min(rows, m_table.rowCount()); ++other) {
        if (other != row)
            names.append(nameAt(other));
    }
    return names;
}

void CPtzPresets::onPresetTableClicked(const QModelIndex& miIndex, CItemDataRole enumTypeRole)
{
    if (m_bFishEyeMode && miIndex.isValid() && miIndex.row() == m_table.rowCount() - 1) {
        ShowAddFishEyePresetDlg();
        return;
    }
    if (enumTypeRole == ItemBodyRole)
        return;
    if (enumTypeRole == ItemButton3IconRole)
        OnClickBtnPresetRun();
    else if (enumTypeRole == ItemButton2IconRole)
        OnClickBtnPresetEdit();
    else
        OnClickBtnPresetRemove();
}

bool CPtzPresets::CallPreset(int presetNumber)
{
    if (m_bFishEyeMode) {
        emit Panel().SignalCallPreset(presetNumber - 1);
        return false;
    }
    if (!controlAllowed())
        return false;
    Panel().StopRunningActions(true, true, true, false);
    if (isLumo()) {
        int id = presetNumber;
        return Panel().Control().PresetLumo(GoToPreset, id);
    }
    return Panel().Control().Preset(GoToPreset, presetNumber);
}

void CPtzPresets::OnClickBtnPresetRun()
{
    const int row = currentRow();
    if (!cameraUsable() || row < 0)
        return;
    CallPreset(isLumo() ? Panel().Control().GetPresetIdByName(nameAt(row)) : row + 1);
}

void CPtzPresets::OnClickBtnPresetEdit()
{
    const int row = currentRow();
    if (!cameraUsable() || row < 0)
        return;
    QString name;
    if (!m_bFishEyeMode) {
        name = nameAt(row);
        if (name.isEmpty())
            name = CPresetNames::DefaultName(row + 1);
    }
    if (isLumo())
        OnAddPreset(name, row, {});
    else
        OnSavePresetData(name, row, {});
}

void CPtzPresets::OnSavePresetData(QString strPresetName, int iPresert, QPoint)
{
    if (m_bFishEyeMode) {
        if (QTableWidgetItem* number = m_table.item(iPresert, kNumberColumn))
            emit Panel().SignalSetPreset(number->text().toInt() - 1);
        emit Panel().ClosePresetDlg();
        return;
    }
    const int row = currentRow();
    if (row < 0 || !controlAllowed())
        return;
    if (otherNames(row, isLumo() ? kComparedLumoRows : kComparedRows).contains(strPresetName)) {
        CInformationMgr::Instance()->ShowInformationAtScreenRightBottom(tr("PresetNameAlreadyExists"), &Panel());
        return;
    }
    CPTZControl& control = Panel().Control();
    bool saved = false;
    if (capability().bSupportName) {
        QDEV_PRESET_NAME record{};
        record.dwSize = sizeof record;
        record.wPresetNum = uint16_t(row + 1);
        const std::string bytes = CPresetNames::ToRecord(strPresetName);
        std::memcpy(record.byName, bytes.data(), bytes.size());
        saved = control.SetPresetName(&record, 1);
        if (saved && row < kMaxPresetCount)
            m_arrPresetName[std::size_t(row)] = record;
    } else {
        saved = control.Preset(SetPreset, row + 1) && control.SetCameraPresetName(strPresetName, row + 1);
    }
    if (saved) {
        QSignalBlocker quiet(&m_table);
        m_table.item(row, kNameColumn)->setText(strPresetName);
        setIcons(row, true, true, true);
        SetPresetRowColor(row, true);
        Panel().StopRunningActions(true, true, true, false);
        Panel().SyncPanelsOfCamera(CPTZControlWnd::SyncPresetName, row + 1);
    }
    emit Panel().ClosePresetDlg();
}

void CPtzPresets::OnAddPreset(QString strPresetName, int iPresert, QPoint)
{
    const int row = currentRow();
    if (row < 0 || !controlAllowed())
        return;
    if (otherNames(row, kComparedLumoRows).contains(strPresetName)) {
        CInformationMgr::Instance()->ShowInformationAtScreenRightBottom(tr("PresetNameAlreadyExists"), &Panel());
        return;
    }
    CPTZControl& control = Panel().Control();
    int id = iPresert + 1;
    bool cleared = true;
    if (!control.TestPresetName(strPresetName)) {
        int oldId = control.GetPresetIdByName(strPresetName);
        cleared = control.PresetLumo(ClearPreset, oldId);
    }
    const bool set = control.PresetLumo(SetPreset, id);
    if (!set || !cleared) {
        restoreEditedName(row);
    } else {
        control.SetPresetNameWithId(strPresetName, unsigned(row + 1), unsigned(id));
        QSignalBlocker quiet(&m_table);
        m_table.item(row, kNameColumn)->setText(strPresetName);
        setIcons(row, true, true, true);
        SetPresetRowColor(row, true);
        CInformationMgr::Instance()->ShowInfoAtRightBottomANDAddEvent(
            tr("Index") + QString::number(id) + ' ' + tr("AddSuccess"), &Panel());
    }
    emit Panel().ClosePresetDlg();
}

void CPtzPresets::OnClickBtnPresetRemove()
{
    const int row = currentRow();
    if (!cameraUsable() || row < 0)
        return;
    const QString name = nameAt(row);
    if (!controlAllowed())
        return;
    if (!Panel().ConfirmForBoundCamera(tr("Information"), tr("ConfirmToDelete")))
        return;
    if (m_bFishEyeMode) {
        if (std::size_t(row) >= m_vecFishEyePresets.size())
            return;
        const auto stream = Panel().Control().FishPTZCtrlStream();
        if (stream && stream->RemovePreset(m_vecFishEyePresets[std::size_t(row)])) {
            m_table.removeRow(row);
            m_vecFishEyePresets.erase(m_vecFishEyePresets.begin() + row);
        }
        return;
    }
    Panel().StopRunningActions(true, true, true, false);
    CPTZControl& control = Panel().Control();
    bool removed = false;
    QString defaultName = CPresetNames::DefaultName(row + 1);
    if (isLumo()) {
        int id = control.GetPresetIdByName(name);
        removed = control.PresetLumo(ClearPreset, id);
        if (removed)
            control.SetPresetNameWithId({}, unsigned(row + 1), unsigned(id));
    } else {
        removed = control.Preset(ClearPreset, row + 1);
        if (removed) {
            control.SetCameraPresetName({}, row + 1);
            // A device that keeps names answers with what it holds for the preset now.
            if (capability().bSupportName && row < kMaxPresetCount) {
                const QString kept = CPresetNames::FromRecord(m_arrPresetName[std::size_t(row)].byName);
                if (!kept.isEmpty())
                    defaultName = kept;
            }
        }
    }
    if (!removed) {
        CInformationMgr::Instance()->ShowInfoAtRightBottomANDAddEvent(tr("DeletingPresetFailed") + name, &Panel());
        return;
    }
    QSignalBlocker quiet(&m_table);
    m_table.item(row, kNameColumn)->setText(defaultName);
    setIcons(row, isLumo(), false, true);
    SetPresetRowColor(row, false);
    Panel().SyncPanelsOfCamera(CPTZControlWnd::SyncPresetName, row + 1);
    CInformationMgr::Instance()->ShowInformationAtScreenRightBottom(tr("DeletingPresetSucceeded"), &Panel());
}

// Renaming in place -------------------------------------------------------------------------------------------------

void CPtzPresets::OnDoubleClickedPreset(const QModelIndex& miIndex)
{
    if (m_bFishEyeMode || !cameraUsable() || !miIndex.isValid() || miIndex.column() != kNameColumn)
        return;
    QTableWidgetItem* item = m_table.item(miIndex.row(), kNameColumn);
    if (!item)
        return;
    QSignalBlocker quiet(&m_table);
    item->setData(NameBeforeEditRole, item->text());
    item->setFlags(item->flags() | Qt::ItemIsEditable);
    quiet.unblock();
    m_editedRow = miIndex.row();
    m_table.editItem(item);
}

void CPtzPresets::CommitEditedPresetName(const QModelIndex& index)
{
    m_editedRow = -1;
    QTableWidgetItem* item = m_table.item(index.row(), kNameColumn);
    if (!item)
        return;
    item->setFlags(item->flags() & ~Qt::ItemIsEditable);
    const QString text = item->text();
    if (!CheckPresetName(text, index)) {
        restoreEditedName(index.row());
        return;
    }
    m_table.setCurrentCell(index.row(), kNameColumn);
    if (isLumo())
        OnAddPreset(text, index.row(), {});
    else
        OnSavePresetData(text, index.row(), {});
}

bool CPtzPresets::CheckPresetName(const QString& name, const QModelIndex& index)
{
    const QString problem =
        CPresetNames::NameProblem(name, otherNames(index.row(), isLumo() ? kComparedLumoRows : kComparedRows));
    if (problem.isEmpty())
        return true;
    const QRect cell = m_table.visualRect(index);
    const QPoint place = m_table.viewport()->mapToGlobal(cell.bottomLeft()) - QPoint(0, kToolTipRise);
    CToolTip::ShowText(place, problem, &m_table);
    return false;
}

void CPtzPresets::restoreEditedName(int row)
{
    QTableWidgetItem* item = m_table.item(row, kNameColumn);
    if (!item)
        return;
    const QString before = item->data(NameBeforeEditRole).toString();
    if (!before.isEmpty()) {
        QSignalBlocker quiet(&m_table);
        item->setText(before);
    }
}

// Dialogs -----------------------------------------------------------------------------------------------------------

void CPtzPresets::OnClickBtnPresetAdd()
{
    if (cameraUsable())
        showAddDialog(false);
}

void CPtzPresets::ShowAddFishEyePresetDlg()
{
    showAddDialog(true);
}

void CPtzPresets::showAddDialog(bool fishEye)
{
    CInputPresetInfoDlg dialog(&Panel(), fishEye);
    dialog.SetTitle(tr("AddPreset"));
    PlaceDialogBesidePanel(dialog);
    // The panel may go on to another camera while the dialog is open; the preset is not added to that one.
    const int steering = Panel().SteeringSerial();
    connect(&dialog, &CInputPresetInfoDlg::ClickedOKSig, this,
            [this, fishEye, steering, &dialog](const QString& name, int preset, const QPoint& place) {
                if (steering != Panel().SteeringSerial())
                    dialog.reject();
                else if (fishEye)
                    OnAddFishEyePreset(name, preset, place);
                else
                    OnAddPreset(name, preset, place);
            });
    connect(&Panel(), &CPTZControlWnd::ClosePresetDlg, &dialog, &QDialog::accept);
    dialog.exec();
}

void CPtzPresets::PlaceDialogBesidePanel(QWidget& dialog) const
{
    const QPoint topLeft = Panel().mapToGlobal(QPoint());
    const QScreen* screen = QGuiApplication::screenAt(topLeft);
    const QRect area = screen ? screen->geometry() : QRect();
    const int right = topLeft.x() + Panel().width();
    const bool fitsRight = area.right() + 1 - right >= dialog.width() + kDialogGap;
    dialog.move(fitsRight ? right + kDialogGap : topLeft.x() - kDialogGap - dialog.width(), topLeft.y());
}

void CPtzPresets::OnAddFishEyePreset(QString, int iPresert, QPoint)
{
    emit Panel().ClosePresetDlg();
    emit Panel().SignalSetPreset(iPresert);
}

void CPtzPresets::SetFishEyePreset(const LiveCore::FishEyePresetInfo& info)
{
    const auto stream = Panel().Control().FishPTZCtrlStream();
    if (!stream || !stream->AddPreset(info)) {
        CInformationMgr::Instance()->ShowInformationAtScreenRightBottom(
            tr("Preset") + QString::number(info.iPresetIndex + 1) + ' ' + tr("SaveFailed"), &Panel());
        return;
    }
    const int kept = std::max(m_table.rowCount() - 1, 0);
    for (int entry = 0; entry < kept && std::size_t(entry) < m_vecFishEyePresets.size(); ++entry) {
        if (m_vecFishEyePresets[std::size_t(entry)].iPresetIndex == info.iPresetIndex) {
            m_vecFishEyePresets[std::size_t(entry)] = info;
            return;
        }
    }
    QSignalBlocker quiet(&m_table);
    m_table.insertRow(kept);
    for (int column = 0; column < m_table.columnCount(); ++column) {
        auto* item = new QTableWidgetItem;
        item->setFlags(item->flags() & ~Qt::ItemIsEditable);
        m_table.setItem(kept, column, item);
    }
    m_vecFishEyePresets.push_back(info);
    const int number = info.iPresetIndex + 1;
    m_table.item(kept, kNumberColumn)->setText(TwoDigits(number));
    m_table.item(kept, kNameColumn)->setText(CPresetNames::DefaultName(number));
    m_table.item(kept, kButtonColumn)->setData(CellSettingRole, kCellSetting);
    setIcons(kept, true, true, true);
    SetPresetRowColor(kept, true);
}

// Another panel of the camera saved or cleared preset n.
void CPtzPresets::refreshPreset(int presetNo)
{
    if (!m_bFishEyeMode && !CPTZControl::IsCameraValid(Panel().Camera()))
        return;
    const int row = presetNo - 1;
    QTableWidgetItem* item = row >= 0 && row < kMaxPresetCount ? m_table.item(row, kNameColumn) : nullptr;
    if (!item)
        return;
    QString name;
    bool set = false;
    if (capability().bSupportName) {
        Panel().Control().GetPresetName(m_arrPresetName.data(), m_iPresetCount);
        name = CPresetNames::FromRecord(m_arrPresetName[std::size_t(row)].byName);
        set = !name.isEmpty();
    } else {
        set = !Panel().Control().GetCameraPresetName(presetNo).isEmpty();
        name = GetPresetDisplayName(presetNo, false);
    }
    QSignalBlocker quiet(&m_table);
    item->setText(name);
    setIcons(row, set || isLumo(), set, true);
    SetPresetRowColor(row, set);
}
