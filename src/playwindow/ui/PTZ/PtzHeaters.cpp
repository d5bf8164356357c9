#include "PtzHeaters.h"

#include "PTZControlWnd.h"

#include <playwindow/controller/PTZ/PTZCfgManager.h>
#include <playwindow/controller/PTZ/PTZControl.h>

#include <OvixGUIToolkit/core/SharedIcon.h>
#include <OvixGUIToolkit/dialogs/WarningDlg.h>
#include <ScreenModelKit/ErrorInfoMgr.h>
#include <ScreenModelKit/InformationMgr.h>
#include <ovixzentor/ICamera.h>

#include <QPushButton>
#include <QTimer>

using namespace OvixPlayWindow;
using ScreenModelKit::CErrorInfoMgr;
using ScreenModelKit::CInformationMgr;

namespace {

enum Task : int { LensState = 0, PanTiltState = 2, ChangeLens = 4, ChangePanTilt = 5 };

constexpr int kBlinkInterval = 50;
// The module of the device's own error codes, and the error of a function that the consumer cloud does not carry.
constexpr int kDeviceModule = 50;
constexpr int kCloudModule = 62;
constexpr int kCloudRefusal = 320015;

const char kImages[] = ":/OvixZentor/PTZ/Images/Public/Component/PTZ/";
const char kSelectedStyle[] = "QPushButton{border: 1px solid rgb(255,255,255);}";
const char kUnselectedStyle[] = "QPushButton{border: none;}";

QIcon icon(const char* file)
{
    return OvixGUIToolkit::SharedIcon(QString(kImages) + file);
}

// The phase of the animation is kept in the button's checkable property.
void blink(QPushButton& button, const char* first, const char* second)
{
    const bool firstNext = button.isCheckable();
    button.setCheckable(!firstNext);
    button.setIcon(icon(firstNext ? first : second));
}

void show(QPushButton& button, QTimer& timer, bool on, const char* onIcon, const char* offIcon)
{
    if (on) {
        button.setIcon(icon(onIcon));
        button.setStyleSheet(kSelectedStyle);
        timer.start(kBlinkInterval);
    } else {
        timer.stop();
        button.setIcon(icon(offIcon));
        button.setStyleSheet(kUnselectedStyle);
    }
}

} // namespace

CPtzHeaters::CPtzHeaters(CPTZControlWnd& panel, QPushButton& lens, QPushButton& panTilt)
    : CPTZPanelPart(panel), m_lens(lens), m_panTilt(panTilt), m_pTimerDeicing(new QTimer(this)),
      m_pTimerPTDeicing(new QTimer(this))
{
    connect(m_pTimerDeicing, &QTimer::timeout, this, &CPtzHeaters::OnUpdateDeicingIcon);
    connect(m_pTimerPTDeicing, &QTimer::timeout, this, &CPtzHeaters::OnUpdatePTDeicingIcon);
    CPTZCfgManager* tasks = CPTZCfgManager::Instance();
    connect(tasks, &CPTZCfgManager::signalChangeDeicingFinished, this, &CPtzHeaters::onChangeDeicingStateFinished);
    connect(tasks, &CPTZCfgManager::signalChangePTDeicingFinished, this, &CPtzHeaters::onChangePTDeicingStateFinished);
    connect(tasks, &CPTZCfgManager::singalGetDeicingStateFinished, this, &CPtzHeaters::onGetDeicingStateFinished);
    connect(tasks, &CPTZCfgManager::signalManualPTDeicingStatusFinished, this,
            &CPtzHeaters::onGetManualPTDeicingStatusFinished);
}

bool CPtzHeaters::Claims(PTZFunction function) const
{
    return function == PTZFunction::LensDeicing || function == PTZFunction::PanTiltDeicing;
}

void CPtzHeaters::OnFunction(PTZFunction function)
{
    function == PTZFunction::LensDeicing ? OnClickBtnDeicing() : OnClickBtnPTDeicing();
}

void CPtzHeaters::OnUpdateButtons()
{
    CPTZCfgManager::Instance()->PostPtzTask(LensState, origin());
    CPTZCfgManager::Instance()->PostPtzTask(PanTiltState, origin());
}

void CPtzHeaters::OnPanelStateSync(int kind, int)
{
    if (kind == CPTZControlWnd::SyncLensDeicing)
        UpdateDeicingButton();
    else if (kind == CPTZControlWnd::SyncPanTiltDeicing)
        UpdatePTDeicingButton();
}

PTZTaskOrigin CPtzHeaters::origin() const
{
    return {&Panel(), Panel().Camera(), Panel().Control().PTZCtrlStream()};
}

bool CPtzHeaters::mine(const PTZTaskOrigin& origin) const
{
    return origin.isFrom(&Panel(), Panel().Camera());
}

bool CPtzHeaters::mayAsk()
{
    ovixzentor::ICamera* camera = Panel().Camera();
    if (camera && Panel().IsLumoDevice()) {
        CInformationMgr::Instance()->ShowLastErrorInfo(
            CErrorInfoMgr::Instance()->GetErrorInfoByCode(kCloudModule, kCloudRefusal),
            ScreenModelKit::NoticeSubject::ofCamera(*camera), QObject::tr("ControllingPTZFailed"), &Panel());
        return false;
    }
    return Panel().IsFishEyeMode() || CPTZControl::IsCameraValid(camera);
}

void CPtzHeaters::OnClickBtnDeicing()
{
    if (mayAsk())
        CPTZCfgManager::Instance()->PostPtzTask(ChangeLens, origin());
}

void CPtzHeaters::OnClickBtnPTDeicing()
{
    if (mayAsk())
        CPTZCfgManager::Instance()->PostPtzTask(ChangePanTilt, origin());
}

bool CPtzHeaters::confirmSwitchOn()
{
    return OvixGUIToolkit::CWarningDlg::CheckMessageInfo(
               tr("Information"),
               tr("ConfirmToEnableTheDe-icingHeaterNoteEnableTheDe-icingHeaterWhenTheTemperatureIsLowerThan0DegreeOrT"
                  "heDevicesTemperatureMayBeHighAndCauseException"),
               &Panel())
           == OvixGUIToolkit::CWarningDlg::kConfirmed;
}

void CPtzHeaters::showSwitchOnFailure(int answer)
{
    auto* notices = CInformationMgr::Instance();
    if (answer == WrongPowerSupply)
        notices->ShowMessageInfo(tr("Information"),
                                 tr("ManualDe-icingHeaterIsNotSupportedSwitchPOEModeToPOE+24VACOr12VDCPowerSupplyMode"),
                                 &Panel());
    else if (answer == TemperatureCondition)
        notices->ShowMessageInfo(tr("Information"), tr("TheCurrentTemperaturVpxWstJO"), &Panel());
    else
        notices->ShowInformationAtScreenRightBottom(
            tr("FailedToEnableManualDe-icingHeater") + CErrorInfoMgr::Instance()->GetErrorInfo(), &Panel());
}

void CPtzHeaters::onChangeDeicingStateFinished(bool bRet, uint uErrorCode, PTZTaskOrigin origin)
{
    if (!mine(origin))
        return;
    CPTZControl& control = Panel().Control();
    if (bRet) {
        if (control.SetManualDeicingStatus(false) == WrongPowerSupply)
            CInformationMgr::Instance()->ShowMessageInfo(
                tr("Information"), tr("TheDe-icingHeaterIsOnlySupportedUnderPOE+24VACOr12VDCPowerSupply"), &Panel());
        else
            Panel().SyncPanelsOfCamera(CPTZControlWnd::SyncLensDeicing, -1);
        return;
    }
    if (uErrorCode != 0) {
        CInformationMgr::Instance()->ShowInformationAtScreenRightBottom(
            tr("LensDeicingFailedToOevwIEkfl")
                + CErrorInfoMgr::Instance()->GetErrorInfoByCode(kDeviceModule, int(uErrorCode)),
            &Panel());
        return;
    }
    if (!confirmSwitchOn())
        return;
    // The operator may have bound the panel to another camera while the box was open.
    if (!mine(origin))
        return;
    const int answer = control.SetManualDeicingStatus(true);
    if (answer == Switched)
        Panel().SyncPanelsOfCamera(CPTZControlWnd::SyncLensDeicing, -1);
    else
        showSwitchOnFailure(answer);
}

void CPtzHeaters::onChangePTDeicingStateFinished(bool bRet, uint uErrorCode, PTZTaskOrigin origin)
{
    if (!mine(origin))
        return;
    CPTZControl& control = Panel().Control();
    unsigned error = uErrorCode;
    if (bRet) {
        control.SetManualPTDeicingStatus(error, false);
        if (error == WrongPowerSupply)
            CInformationMgr::Instance()->ShowMessageInfo(
                tr("Information"), tr("TheDe-icingHeaterIsOnlySupportedUnderPOE+24VACOr12VDCPowerSupply"), &Panel());
        else
            Panel().SyncPanelsOfCamera(CPTZControlWnd::SyncPanTiltDeicing, -1);
        return;
    }
    if (uErrorCode != 0) {
        CInformationMgr::Instance()->ShowInformationAtScreenRightBottom(
            tr("YuntaiDeicingFailedTnJJIwHrJ")
                + CErrorInfoMgr::Instance()->GetErrorInfoByCode(kDeviceModule, int(uErrorCode)),
            &Panel());
        return;
    }
    if (!confirmSwitchOn() || !mine(origin))
        return;
    error = 0;
    if (control.SetManualPTDeicingStatus(error, true) && error == Switched)
        Panel().SyncPanelsOfCamera(CPTZControlWnd::SyncPanTiltDeicing, -1);
    else
        showSwitchOnFailure(int(error));
}

void CPtzHeaters::onGetDeicingStateFinished(bool bSuccess, PTZTaskOrigin origin)
{
    if (mine(origin))
        showLens(bSuccess);
}

void CPtzHeaters::onGetManualPTDeicingStatusFinished(bool bSuccess, PTZTaskOrigin origin)
{
    if (mine(origin))
        showPanTilt(bSuccess);
}

void CPtzHeaters::UpdateDeicingButton()
{
    unsigned value = 0;
    showLens(Panel().Control().GetManualDeicingStatus(value));
}

void CPtzHeaters::UpdatePTDeicingButton()
{
    unsigned value = 0;
    showPanTilt(Panel().Control().GetManualPTDeicingStatus(value));
}

void CPtzHeaters::showLens(bool on)
{
    show(m_lens, *m_pTimerDeicing, on, "Deicing.svg", "DeicingRight.svg");
}

void CPtzHeaters::showPanTilt(bool on)
{
    show(m_panTilt, *m_pTimerPTDeicing, on, "PTDeicing.svg", "PTDeicing.svg");
}

void CPtzHeaters::OnUpdateDeicingIcon()
{
    blink(m_lens, "Deicing.svg", "DeicingRight.svg");
}

void CPtzHeaters::OnUpdatePTDeicingIcon()
{
    blink(m_panTilt, "PTDeicing.svg", "PTDeicingRight.svg");
}

// The meta-object code calls the result slots with the task origins, which the header only declares.
#include "moc_PtzHeaters.cpp"
