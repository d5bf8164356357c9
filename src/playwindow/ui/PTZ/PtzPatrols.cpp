#include "PtzPatrols.h"

#include "PTZControlWnd.h"
#include "PatrolTable.h"
#include "PtzTableRoles.h"
#include "ui_PTZControlWnd.h"

#include <playwindow/controller/PTZ/PTZControl.h>

#include <DeskSharedCore/ConfigMgr.h>
#include <ScreenModelKit/ErrorInfoMgr.h>
#include <ScreenModelKit/InformationMgr.h>
#include <ovixzentor/ICamera.h>
#include <ovixzentor/IPTZInfo.h>

#include <QAbstractButton>
#include <QLabel>

using namespace OvixPlayWindow;
using ScreenModelKit::CErrorInfoMgr;
using ScreenModelKit::CInformationMgr;

namespace {

enum PatrolCommand : int { RunPatrol = 37, StopPatrol = 38 };
// The modes of the Patrol tab, as the panel's mapper shows them.
enum MappedMode { EditorShown = 0, ListShown = 1 };
// A request for the presets that a patrol's points may name, rather than for the whole preset table.
constexpr int kPresetOptions = 0;

} // namespace

CPtzPatrols::CPtzPatrols(CPTZControlWnd& panel, const Widgets& widgets)
    : CPTZPanelPart(panel), m_widgets(widgets), m_pPatrolModel(new CPatrolTableModel(widgets.list)),
      m_pPatrolEditModel(new CPatrolTableEditModel(widgets.editor))
{
    m_widgets.list->setModel(m_pPatrolModel);
    m_widgets.list->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_widgets.editor->setModel(m_pPatrolEditModel);
    m_widgets.editor->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);

    connect(m_widgets.list, &CPatrolTableView::signalPlayControl, this, &CPtzPatrols::onPatrolPlayCtl);
    connect(m_widgets.list, &CPatrolTableView::signalPatrolEdit, this, &CPtzPatrols::onPatrolEdit);
    connect(m_widgets.list, &CPatrolTableView::signalPatrolDelete, this, &CPtzPatrols::onPatrolDelete);
    connect(m_widgets.editor, &CPatrolTableEditView::signalPresetControlIconStatus, this,
            &CPtzPatrols::onPatrolCtlIconChanged);
    connect(m_widgets.add, &QAbstractButton::clicked, this, &CPtzPatrols::onPatrolAddPreset);
    connect(m_widgets.remove, &QAbstractButton::clicked, this, &CPtzPatrols::onPatrolDelPreset);
    connect(m_widgets.up, &QAbstractButton::clicked, this, &CPtzPatrols::onPatrolUpPreset);
    connect(m_widgets.down, &QAbstractButton::clicked, this, &CPtzPatrols::onPatrolDownPreset);
    connect(m_widgets.confirm, &QAbstractButton::clicked, this, &CPtzPatrols::onFinishEditPatrolPath);
    connect(m_widgets.cancel, &QAbstractButton::clicked, this, &CPtzPatrols::onCancelEditPatrolPath);
    // The controller asks its worker to write a patrol; the answer gives the button its text back.
    connect(&Panel().Control(), &CPTZControl::signalSetDevicePatrol, m_widgets.confirm,
            [confirm = m_widgets.confirm] { confirm->setText(tr("Saving")); });
    connect(m_pPatrolEditModel, &QAbstractItemModel::rowsInserted, this, &CPtzPatrols::updateConfirm);
    connect(m_pPatrolEditModel, &QAbstractItemModel::rowsRemoved, this, &CPtzPatrols::updateConfirm);

    updateConfirm();
    onPatrolCtlIconChanged(CPatrolTableEditView::Invalid);
}

int CPtzPatrols::PointLimit() const
{
    const FeatureMatrix::Patrol& capability = Panel().Abilities().patrol;
    return capability.bPointsPerPatrolGiven ? capability.iPointsPerPatrol : kDefaultPointLimit;
}

// Panel hooks -------------------------------------------------------------------------------------------------------

void CPtzPatrols::OnAbilitiesChanged()
{
    UpdatePatrolCount();
}

void CPtzPatrols::OnExpandedChanged(bool expanded)
{
    if (expanded)
        UpdatePatrolCount();
}

void CPtzPatrols::OnTabShown(int index)
{
    Ui_CPTZControlClass& form = Panel().Form();
    if (form.m_pTabWidget->widget(index) != form.m_pTabCruise)
        return;
    if (Panel().IsFishEyeMode() || Panel().Camera())
        RequestPatrols();
    Panel().Control().GetDevicePreset(Panel().Camera(), Panel().Abilities().preset, kPresetOptions);
    showListMode(true);
}

void CPtzPatrols::OnRunStatesChanged()
{
    ShowRunningPatrol();
}

void CPtzPatrols::OnSetTablesDefault()
{
    const int count = Panel().GetPatrolCount();
    m_pPatrolModel->ResetPatrols(unsigned(count));
    m_pPatrolModel->UpdatePatrolsConfigured({}, unsigned(count));
}

void CPtzPatrols::OnPanelStateSync(int kind, int)
{
    Ui_CPTZControlClass& form = Panel().Form();
    if (kind == CPTZControlWnd::SyncPresetName && form.m_pTabWidget->currentWidget() == form.m_pTabCruise)
        RequestPatrols();
}

void CPtzPatrols::UpdatePatrolCount()
{
    if (Panel().Camera())
        m_pPatrolModel->ResetPatrols(unsigned(Panel().GetPatrolCount()));
}

void CPtzPatrols::RequestPatrols()
{
    Panel().Control().GetDevicePatrol(Panel().Camera(), Panel().GetPatrolCount(), Panel().Abilities().patrol);
}

void CPtzPatrols::showListMode(bool list)
{
    Panel().SetMappedValue(ListShown, list);
    Panel().SetMappedValue(EditorShown, !list);
}

bool CPtzPatrols::cameraUsable() const
{
    return Panel().IsFishEyeMode() || CPTZControl::IsCameraValid(Panel().Camera());
}

// Patrols move and change the camera: without the PTZ right for it nothing is sent.
bool CPtzPatrols::controlAllowed() const
{
    return Panel().IsFishEyeMode() || Panel().MayControlCamera();
}

bool CPtzPatrols::answerIsCurrent(ovixzentor::ICamera* camera)
{
    Panel().setEnabled(true);
    return camera && camera == Panel().Camera();
}

void CPtzPatrols::notice(const QString& text)
{
    CInformationMgr::Instance()->ShowInformationAtScreenRightBottom(text, &Panel());
}

void CPtzPatrols::showFailure(ovixzentor::ICamera* camera, Bedrock::Error::ErrorCode error, const QString& headline)
{
    // The error is the one that the failed call left on the worker, carried here with its answer.
    CInformationMgr::Instance()->ShowLastErrorInfo(CErrorInfoMgr::Instance()->GetErrorInfoByCode(error),
                                                   ScreenModelKit::NoticeSubject::ofCamera(*camera), headline,
                                                   Panel().parentWidget());
}

void CPtzPatrols::ShowRunningPatrol()
{
    ovixzentor::ICamera* camera = Panel().Camera();
    ovixzentor::IPTZInfo* info = CPTZControl::IsCameraValid(camera) ? camera->getPTZInfo() : nullptr;
    if (!info)
        return;
    // The mark follows the camera's state, also when a command of another part of the panel ended the patrol.
    const int number = Panel().Control().IsPatrolRunning() ? info->getRunningPatrolNo() : 0;
    if (number >= 1 && number <= m_pPatrolModel->rowCount())
        m_pPatrolModel->SetRunningPatrol(m_pPatrolModel->index(number - 1, OperationColumn), true);
    else if (m_pPatrolModel->RunningRow() >= 0)
        m_pPatrolModel->SetRunningPatrol(m_pPatrolModel->index(m_pPatrolModel->RunningRow(), OperationColumn), false);
}

// Answers of the worker ---------------------------------------------------------------------------------------------

void CPtzPatrols::onGetCruiseFinish(ovixzentor::ICamera* pICamera, Bedrock::Error::ErrorCode struErrorCode,
                                    const std::vector<CruisePathStruct>& vecCruisePath)
{
    if (!answerIsCurrent(pICamera))
        return;
    const unsigned count = unsigned(Panel().GetPatrolCount());
    if (struErrorCode != kSucceeded) {
        showFailure(pICamera, struErrorCode, tr("FailedToGetPatrolInformation"));
        m_pPatrolModel->ResetPatrols(count);
        return;
    }
    if (m_pPatrolModel->rowCount() != int(count))
        m_pPatrolModel->ResetPatrols(count);
    m_pPatrolModel->UpdatePatrolsConfigured(vecCruisePath, count);
    ShowRunningPatrol();
}

void CPtzPatrols::onGetPresetFinish(ovixzentor::ICamera* pICamera, Bedrock::Error::ErrorCode struErrorCode,
                                    const std::vector<PresetStruct>& vecPreset)
{
    if (!answerIsCurrent(pICamera))
        return;
    if (struErrorCode != kSucceeded) {
        showFailure(pICamera, struErrorCode, tr("GettingThePresetFailed"));
        return;
    }
    const FeatureMatrix::Patrol& capability = Panel().Abilities().patrol;
    m_pPatrolEditModel->SetPresets(vecPreset);
    m_pPatrolEditModel->SetDwellRange(capability, Panel().IsFishEyeMode());
    m_pPatrolEditModel->SetSpeedRange(capability);
    ShowRunningPatrol();
}

void CPtzPatrols::onGetCruiseByNoFinish(ovixzentor::ICamera* pICamera, Bedrock::Error::ErrorCode struErrorCode,
                                        const CruisePathStruct& struCruisePath)
{
    if (!answerIsCurrent(pICamera))
        return;
    if (struErrorCode != kSucceeded) {
        showFailure(pICamera, struErrorCode, tr("FailedToGetPatrolInformation"));
        return;
    }
    showListMode(false);
    const QString number = QString::number(struCruisePath.iCruiseNo);
    m_widgets.title->setText(number + "  " + tr("Patrol") + number);
    m_pPatrolEditModel->LoadPatrol(struCruisePath);
    m_widgets.editor->setColumnHidden(CPatrolTableEditModel::SpeedColumn, Panel().IsFishEyeMode());
}

void CPtzPatrols::onSetCruiseFinish(ovixzentor::ICamera* pICamera, Bedrock::Error::ErrorCode struErrorCode)
{
    m_widgets.confirm->setText(tr("Confirm"));
    if (!answerIsCurrent(pICamera))
        return;
    if (struErrorCode != kSucceeded) {
        showFailure(pICamera, struErrorCode, tr("FailedToModifyPatrol"));
        return;
    }
    showListMode(true);
    CruisePathStruct patrol;
    m_pPatrolEditModel->GetPatrolPoints(Panel().IsFishEyeMode(), patrol);
    const QModelIndex current = m_widgets.list->currentIndex();
    if (current.isValid())
        m_pPatrolModel->SetPatrolConfigured(current, !patrol.vecPoints.empty());
}

void CPtzPatrols::onDelCruiseByNoFinish(ovixzentor::ICamera* pICamera, Bedrock::Error::ErrorCode struErrorCode)
{
    if (!answerIsCurrent(pICamera))
        return;
    if (struErrorCode != kSucceeded) {
        showFailure(pICamera, struErrorCode, tr("FailedToDelete"));
        return;
    }
    const QModelIndex current = m_widgets.list->currentIndex();
    if (!current.isValid())
        return;
    if (m_pPatrolModel->RunningRow() == current.row()) {
        const int number = current.row() + 1;
        CPTZControl& control = Panel().Control();
        if (!Panel().IsFishEyeMode() && CPTZControl::IsCameraValid(Panel().Camera())
            && control.Cruise(StopPatrol, uint8_t(number), 0, 0)) {
            control.SetPatrolRunning(false, number);
            m_pPatrolModel->SetRunningPatrol(current, false);
        }
        emit Panel().SinalStopPratrol();
    }
    m_pPatrolModel->SetPatrolConfigured(current, false);
}

// The list ----------------------------------------------------------------------------------------------------------

void CPtzPatrols::onPatrolPlayCtl(const QModelIndex& miIndex, bool bPlay)
{
    if (Panel().IsFishEyeMode()) {
        bPlay ? emit Panel().SignalRunPratrol() : emit Panel().SinalStopPratrol();
        return;
    }
    if (!miIndex.isValid() || !CPTZControl::IsCameraValid(Panel().Camera()) || !controlAllowed())
        return;
    CPTZControl& control = Panel().Control();
    const int row = miIndex.row();
    if (bPlay) {
        Panel().StopRunningActions(true, true, false, false);
        if (control.Cruise(RunPatrol, uint8_t(row + 1), 0, 0)) {
            control.SetPatrolRunning(true, row + 1);
            m_pPatrolModel->SetRunningPatrol(miIndex, true);
        }
        emit Panel().SignalRunPratrol();
        return;
    }
    if (m_pPatrolModel->RunningRow() != row)
        return;
    if (control.Cruise(StopPatrol, uint8_t(row + 1), 0, 0)) {
        control.SetPatrolRunning(false, row + 1);
        m_pPatrolModel->SetRunningPatrol(miIndex, false);
    }
    emit Panel().SinalStopPratrol();
}

void CPtzPatrols::onPatrolEdit(const QModelIndex& miIndex)
{
    if (!miIndex.isValid() || !CPTZControl::IsCameraValid(Panel().Camera()) || !controlAllowed())
        return;
    m_widgets.list->setCurrentIndex(miIndex);
    Panel().Control().GetDevicePatrolByNo(Panel().Camera(), miIndex.row() + 1, Panel().Abilities().patrol);
}

void CPtzPatrols::onPatrolDelete(const QModelIndex& miIndex)
{
    if (!miIndex.isValid() || !CPTZControl::IsCameraValid(Panel().Camera()) || !controlAllowed())
        return;
    m_widgets.list->setCurrentIndex(miIndex);
    QString question = tr("WhetherToDeleteTheCruisePath");
    // The question mark belongs to the wording of one language only.
    if (desksharedcore::CConfigMgr::Instance()->getLanguage() == 1)
        question += '?';
    if (!Panel().ConfirmForBoundCamera(tr("Delete"), question))
        return;
    Panel().Control().DelDevicePatrolByNo(Panel().Camera(), miIndex.row() + 1, Panel().Abilities().patrol);
}

// The editor --------------------------------------------------------------------------------------------------------

void CPtzPatrols::onPatrolCtlIconChanged(CPatrolTableEditView::IndexPlace enPlace)
{
    const bool valid = enPlace >= CPatrolTableEditView::Only && enPlace <= CPatrolTableEditView::Last;
    m_widgets.remove->setEnabled(valid);
    m_widgets.up->setEnabled(enPlace == CPatrolTableEditView::Middle || enPlace == CPatrolTableEditView::Last);
    m_widgets.down->setEnabled(enPlace == CPatrolTableEditView::First || enPlace == CPatrolTableEditView::Middle);
}

void CPtzPatrols::updateConfirm()
{
    m_widgets.confirm->setEnabled(m_pPatrolEditModel->rowCount() > 0);
}

void CPtzPatrols::onPatrolAddPreset()
{
    if (!cameraUsable())
        return;
    if (Panel().IsLumoDevice()) {
        notice(tr("ItIsNotSupportedByTheDevice"));
        return;
    }
    if (m_pPatrolEditModel->PresetOptions().isEmpty()) {
        notice(tr("NoPresetPointsAreAvailable"));
        return;
    }
    if (m_pPatrolEditModel->rowCount() >= PointLimit()) {
        notice(tr("NoMoreKeyPointIsAllowed"));
        return;
    }
    m_pPatrolEditModel->AddPointRow(Panel().IsFishEyeMode());
}

QModelIndex CPtzPatrols::chosenPoint()
{
    if (!cameraUsable())
        return {};
    const QModelIndex current = m_widgets.editor->currentIndex();
    if (!current.isValid())
        notice(tr("SelectAPatrolPoint"));
    return current;
}

void CPtzPatrols::onPatrolDelPreset()
{
    const QModelIndex current = chosenPoint();
    if (current.isValid())
        m_pPatrolEditModel->RemovePointRow(current.row());
}

void CPtzPatrols::onPatrolUpPreset()
{
    const QModelIndex current = chosenPoint();
    if (!current.isValid())
        return;
    const QModelIndex moved = m_pPatrolEditModel->MovePointUp(current);
    if (moved.isValid())
        m_widgets.editor->setCurrentIndex(moved);
}

void CPtzPatrols::onPatrolDownPreset()
{
    const QModelIndex current = chosenPoint();
    if (!current.isValid())
        return;
    const QModelIndex moved = m_pPatrolEditModel->MovePointDown(current);
    if (moved.isValid())
        m_widgets.editor->setCurrentIndex(moved);
}

void CPtzPatrols::onFinishEditPatrolPath()
{
    if (!cameraUsable() || !controlAllowed())
        return;
    CruisePathStruct patrol;
    m_pPatrolEditModel->GetPatrolPoints(Panel().IsFishEyeMode(), patrol);
    // The worker clears this many points of a fisheye patrol before it writes the new ones, so it is the limit of
    // points, not the number of patrols: with fewer patrols than points, deleted points would survive the save.
    Panel().Control().SetDevicePatrol(Panel().Camera(), PointLimit(), patrol);
}

void CPtzPatrols::onCancelEditPatrolPath()
{
    showListMode(true);
}

// Fisheye view ------------------------------------------------------------------------------------------------------

void CPtzPatrols::GetCurrentFishEyePatrol(std::vector<LiveCore::FishEyeCruisePointInfo>& points)
{
    const QModelIndex current = m_widgets.list->currentIndex();
    if (!current.isValid())
        return;
    std::vector<LiveCore::FishEyeCruisePathInfo> paths;
    Panel().Control().GetFishEyeCruisePaths(paths);
    for (const LiveCore::FishEyeCruisePathInfo& path : paths) {
        if (path.iCruiseIndex == current.row()) {
            points.assign(std::begin(path.struPoints), std::end(path.struPoints));
            return;
        }
    }
}

bool CPtzPatrols::RunningPatrolShown() const
{
    const int row = m_pPatrolModel->RunningRow();
    return row >= 0 && m_pPatrolModel->index(row, OperationColumn).data(RunningRole).toBool();
}

void CPtzPatrols::SetCurrentPatrolRunning(bool running)
{
    const QModelIndex current = m_widgets.list->currentIndex();
    if (current.isValid())
        m_pPatrolModel->SetRunningPatrol(current, running);
}
