#include "PtzFunctions.h"

#include "PTZControlWnd.h"

#include "ParkConfigDialog.h"
#include <playwindow/controller/PTZ/PTZCfgManager.h>
#include <playwindow/controller/PTZ/PTZControl.h>

#include <OvixGUIToolkit/core/SharedIcon.h>
#include <ScreenModelKit/ErrorInfoMgr.h>
#include <ScreenModelKit/InformationMgr.h>
#include <ScreenModelKit/LocalLogManager.h>
#include <ovixzentor/ICamera.h>

#include <QPushButton>
#include <QStyle>
#include <QTimer>

using namespace OvixPlayWindow;
using ScreenModelKit::CInformationMgr;

namespace {

enum Task : int { AutomaticCruiseState = 3, SetAutomaticCruise = 6, FocusOnce = 7, ResetLens = 8, OpenMenu = 9 };

constexpr int kAutomaticCruisePoll = 1000;
// The device refuses automatic cruise with this code while its PTZ is locked by another user.
constexpr uint kCruiseRefusedLocked = 4502;

const char kCruiseName[] = "m_pBtnAutomaticCruise";
const char kCruiseSelectedName[] = "m_pBtnAutomaticCruiseSel";

// The failure texts of the asynchronous functions, by their AsyncResult.
constexpr const char* kAsyncFailures[] = {
    QT_TRANSLATE_NOOP("QObject", "AuxiliaryFocusFailed"), QT_TRANSLATE_NOOP("QObject", "LensInitializationFailed"),
    QT_TRANSLATE_NOOP("QObject", "ControllingPTZFailed"), QT_TRANSLATE_NOOP("QObject", "ControllingPTZFailed"),
    QT_TRANSLATE_NOOP("QObject", "ControllingPTZFailed"), QT_TRANSLATE_NOOP("QObject", "ControllingPTZFailed"),
};

QString failureText(AsyncResult result)
{
    const int index = int(result);
    if (index < 0 || index >= int(std::size(kAsyncFailures)))
        return {};
    return QObject::tr(kAsyncFailures[index]);
}

void repolish(QPushButton& button)
{
    button.style()->unpolish(&button);
    button.style()->polish(&button);
}

} // namespace

CPtzFunctions::CPtzFunctions(CPTZControlWnd& panel, QPushButton& automaticCruise)
    : CPTZPanelPart(panel), m_automaticCruise(automaticCruise), m_pTimerAutomaticCruise(new QTimer(this))
{
    m_pTimerAutomaticCruise->setInterval(kAutomaticCruisePoll);
    connect(m_pTimerAutomaticCruise, &QTimer::timeout, this, &CPtzFunctions::OnUpdateAutomaticCruise);
    CPTZCfgManager* tasks = CPTZCfgManager::Instance();
    connect(tasks, &CPTZCfgManager::signalAsyncResultFinished, this, &CPtzFunctions::onAsyncSetFinished);
    connect(tasks, &CPTZCfgManager::signalSetAutomaticCruiseFinished, this,
            &CPtzFunctions::onSetAutomaticCruiseFinished);
    connect(tasks, &CPTZCfgManager::signalAutomaticCruiseStateFinished, this,
            &CPtzFunctions::onGetAutomiticCruiseStateFinished);
}

bool CPtzFunctions::Claims(PTZFunction function) const
{
    switch (function) {
    case PTZFunction::OneKeyFocus:
    case PTZFunction::ResetPosition:
    case PTZFunction::Menu:
    case PTZFunction::OneTouchPatrol:
    case PTZFunction::OneTouchPark:
    case PTZFunction::AutomaticCruise:
    case PTZFunction::ManualRanging:
        return true;
    default:
        return false;
    }
}

void CPtzFunctions::OnFunction(PTZFunction function)
{
    switch (function) {
    case PTZFunction::OneKeyFocus:
        return ClickBtnOneKeyFocus();
    case PTZFunction::ResetPosition:
        return ClickBtnResetPosition();
    case PTZFunction::Menu:
        return OnClickBtnMenu();
    case PTZFunction::OneTouchPatrol:
        return OnClickBtnCurise();
    case PTZFunction::OneTouchPark:
        return OnClickBtnLightHouse();
    case PTZFunction::AutomaticCruise:
        return OnClickBtnAutomaticCruise();
    case PTZFunction::ManualRanging:
        return OnClickBtnManualRanging();
    default:
        return;
    }
}

void CPtzFunctions::OnUpdateButtons()
{
    CPTZCfgManager::Instance()->PostPtzTask(AutomaticCruiseState, origin());
}

PTZTaskOrigin CPtzFunctions::origin() const
{
    return {&Panel(), Panel().Camera(), Panel().Control().PTZCtrlStream()};
}

bool CPtzFunctions::mine(const PTZTaskOrigin& origin) const
{
    return origin.isFrom(&Panel(), Panel().Camera());
}

bool CPtzFunctions::usable() const
{
    return Panel().IsFishEyeMode() || CPTZControl::IsCameraValid(Panel().Camera());
}

void CPtzFunctions::ClickBtnOneKeyFocus()
{
    if (usable())
        CPTZCfgManager::Instance()->PostPtzTask(FocusOnce, origin());
}

void CPtzFunctions::ClickBtnResetPosition()
{
    if (usable())
        CPTZCfgManager::Instance()->PostPtzTask(ResetLens, origin());
}

void CPtzFunctions::OnClickBtnMenu()
{
    if (!usable())
        return;
    Panel().StopRunningActions(false, true, true, true);
    CPTZCfgManager::Instance()->PostPtzTask(OpenMenu, origin());
}

// The flag follows the clicks, not the device's answer.
void CPtzFunctions::OnClickBtnCurise()
{
    if (!usable())
        return;
    m_bOneTouchCruise = !m_bOneTouchCruise;
    CPTZCfgManager::Instance()->PostOneTouchCruiseTask(m_bOneTouchCruise, origin());
}

void CPtzFunctions::OnClickBtnLightHouse()
{
    if (!usable())
        return;
    const int steering = Panel().SteeringSerial();
    CLightHouseConfig dialog(&Panel());
    // The panel may have gone on to another camera while the dialog was open; that one is not parked.
    if (dialog.exec() == QDialog::Accepted && steering == Panel().SteeringSerial())
        CPTZCfgManager::Instance()->PostOneLightHouseTask(true, dialog.GetParkTime(), origin());
}

void CPtzFunctions::OnClickBtnAutomaticCruise()
{
    CPTZCfgManager::Instance()->PostPtzTask(SetAutomaticCruise, origin());
}

void CPtzFunctions::OnClickBtnManualRanging()
{
    ovixzentor::ICamera* camera = Panel().Camera();
    if (!CPTZControl::IsCameraValid(camera))
        return;
    CPTZCfgManager::Instance()->PostManualRangingTask(true, camera->getUserID(0), camera->getChannelNo(), origin());
}

void CPtzFunctions::onAsyncSetFinished(AsyncResult enumType, bool bRet, PTZTaskOrigin origin)
{
    ovixzentor::ICamera* camera = Panel().Camera();
    if (!mine(origin) || !camera)
        return;
    if (!bRet) {
        // The error is the failed call's own, from the thread that made it.
        CInformationMgr::Instance()->ShowLastErrorInfo(
            ScreenModelKit::CErrorInfoMgr::Instance()->GetErrorInfoByCode(origin.error),
            ScreenModelKit::NoticeSubject::ofCamera(*camera), failureText(enumType), &Panel());
        return;
    }
    ScreenModelKit::CLocalLogManager::Instance()->writeOperationLog(
        ScreenModelKit::OperationLog::PtzControl, ScreenModelKit::OperationSubject::ofCamera(*camera));
}

void CPtzFunctions::onSetAutomaticCruiseFinished(bool bRet, uint uErrorCode, int iLockTime, PTZTaskOrigin origin)
{
    if (!mine(origin))
        return;
    auto* notices = CInformationMgr::Instance();
    if (!bRet && uErrorCode == kCruiseRefusedLocked)
        notices->ShowInformationAtScreenRightBottom(tr("Ovix-Zentor_Client.pspadffkvb3434.msg"), &Panel());
    if (iLockTime == 0) {
        if (!bRet)
            notices->ShowInformationAtScreenRightBottom(tr("Ovix-Zentor_Client.MVbddkf121zza.msg"), &Panel());
        m_automaticCruise.setObjectName(kCruiseSelectedName);
    } else if (iLockTime > 0) {
        if (!bRet)
            notices->ShowInformationAtScreenRightBottom(tr("Ovix-Zentor_Client.csknskasq22.msg"), &Panel());
        m_automaticCruise.setObjectName(kCruiseName);
    }
    repolish(m_automaticCruise);
}

void CPtzFunctions::onGetAutomiticCruiseStateFinished(int iState, PTZTaskOrigin origin)
{
    if (!mine(origin))
        return;
    m_automaticCruise.setToolTip(tr("Ovix-Zentor_Client.ajvndl0494.button"));
    if (iState == -1) {
        m_automaticCruise.setCheckable(false);
        m_automaticCruise.setIcon(
            OvixGUIToolkit::SharedIcon(":/OvixZentor/PTZ/Images/Public/Component/PTZ/DangerousGasDetect.svg"));
        m_automaticCruise.setStyleSheet("QPushButton{border: none;}");
        return;
    }
    showCruiseSelected(iState >= 1);
    if (iState >= 1) {
        m_automaticCruise.setCheckable(true);
        m_pTimerAutomaticCruise->stop();
    } else {
        m_automaticCruise.setCheckable(false);
        m_pTimerAutomaticCruise->start();
    }
}

// The device does not report when the lock that keeps automatic cruise off ends, so its state is asked again each
// second, on the pool rather than on the GUI thread, until cruise runs.
void CPtzFunctions::OnUpdateAutomaticCruise()
{
    if (CPTZControl::IsCameraValid(Panel().Camera()))
        CPTZCfgManager::Instance()->PostPtzTask(AutomaticCruiseState, origin());
}

void CPtzFunctions::showCruiseSelected(bool selected)
{
    m_automaticCruise.setObjectName(selected ? kCruiseSelectedName : kCruiseName);
    repolish(m_automaticCruise);
}

// The meta-object code calls the result slots with the task origins, which the header only declares.
#include "moc_PtzFunctions.cpp"
