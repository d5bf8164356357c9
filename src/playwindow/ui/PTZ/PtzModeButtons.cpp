#include "PtzModeButtons.h"

#include "PTZControlWnd.h"

#include <playwindow/controller/PTZ/PTZCfgManager.h>
#include <playwindow/controller/PTZ/PTZControl.h>

#include <ScreenModelKit/ErrorInfoMgr.h>
#include <ScreenModelKit/InformationMgr.h>
#include <ovixzentor/DeviceKinds.h>
#include <ovixzentor/ICamera.h>

#include <QPushButton>

using namespace OvixPlayWindow;
using ScreenModelKit::CErrorInfoMgr;
using ScreenModelKit::CInformationMgr;

namespace {

enum Task : int { FaceSnapState = 1, RegionalExposureSupport = 10, RegionalFocusSupport = 11 };

constexpr int kCloudModule = 62;
constexpr int kCloudRefusal = 320015;
// Devices of this category take neither regional exposure nor regional focus.
constexpr int kNoRegionalCategory = 100;

const char kSelectedStyle[] = "QPushButton{border: 1px solid rgb(255,255,255);}";
const char kUnselectedStyle[] = "QPushButton{border: none;}";

} // namespace

CPtzModeButtons::CPtzModeButtons(CPTZControlWnd& panel, QPushButton& faceSnap, QPushButton& personTrack)
    : CPTZPanelPart(panel), m_faceSnap(faceSnap), m_personTrack(personTrack)
{
    CPTZCfgManager* tasks = CPTZCfgManager::Instance();
    connect(tasks, &CPTZCfgManager::signalSetManualPersonTrackFinished, this,
            &CPtzModeButtons::onSetManualPersonTrackFinished);
    connect(tasks, &CPTZCfgManager::signalSetRegionalExposureFinished, this,
            &CPtzModeButtons::onSetRegionalExposureFinished);
    connect(tasks, &CPTZCfgManager::signalRegionalFocusFinished, this, &CPtzModeButtons::onSetRegionalFocusFinished);
    connect(tasks, &CPTZCfgManager::signalSetManualFaceSnapFinished, this,
            &CPtzModeButtons::onSetManualFaceSnapFinished);
    connect(tasks, &CPTZCfgManager::signalManualFaceSnapStatusFinished, this,
            &CPtzModeButtons::onGetManualFaceSnapStatusFinished);
}

bool CPtzModeButtons::Claims(PTZFunction function) const
{
    switch (function) {
    case PTZFunction::ThreeDPositioning:
    case PTZFunction::ManualTrack:
    case PTZFunction::ManualPersonTrack:
    case PTZFunction::RegionalExposure:
    case PTZFunction::RegionalFocus:
    case PTZFunction::ManualFaceSnap:
        return true;
    default:
        return false;
    }
}

void CPtzModeButtons::OnFunction(PTZFunction function)
{
    switch (function) {
    case PTZFunction::ThreeDPositioning:
        return OnClickBtn3D();
    case PTZFunction::ManualTrack:
        return OnClickManualTrack();
    case PTZFunction::ManualPersonTrack:
        return OnClickBtnManualPersonTrack();
    case PTZFunction::RegionalExposure:
        return OnClickBtnRegionalExposure();
    case PTZFunction::RegionalFocus:
        return OnClickBtnRegionalFocus();
    case PTZFunction::ManualFaceSnap:
        return OnClickBtnManualFaceSnap();
    default:
        return;
    }
}

void CPtzModeButtons::OnAbilitiesChanged()
{
    CPTZCfgManager::Instance()->PostPtzTask(FaceSnapState, origin());
}

PTZTaskOrigin CPtzModeButtons::origin() const
{
    return {&Panel(), Panel().Camera(), Panel().Control().PTZCtrlStream()};
}

bool CPtzModeButtons::mine(const PTZTaskOrigin& origin) const
{
    return origin.isFrom(&Panel(), Panel().Camera());
}

bool CPtzModeButtons::noCameraOutsideFishEye() const
{
    return !Panel().IsFishEyeMode() && !Panel().Camera();
}

bool CPtzModeButtons::refused(bool byCloud)
{
    ovixzentor::ICamera* camera = Panel().Camera();
    if (!camera)
        return false;
    const bool refuse = byCloud ? Panel().IsLumoDevice()
                                : Panel().Control().GetCameraDeviceData().deviceCategory == kNoRegionalCategory;
    if (refuse)
        CInformationMgr::Instance()->ShowLastErrorInfo(
            CErrorInfoMgr::Instance()->GetErrorInfoByCode(kCloudModule, kCloudRefusal),
            ScreenModelKit::NoticeSubject::ofCamera(*camera), QObject::tr("ControllingPTZFailed"), &Panel());
    return refuse;
}

void CPtzModeButtons::toggleVideoMode(bool (CPTZControlWnd::*isOn)() const, void (CPTZControlWnd::*mark)(bool),
                                      void (CPTZControlWnd::*announce)(bool))
{
    if (refused(true))
        return;
    CPTZControlWnd& panel = Panel();
    const bool on = noCameraOutsideFishEye() ? false : !(panel.*isOn)();
    (panel.*mark)(on);
    emit(panel.*announce)(on);
}

void CPtzModeButtons::OnClickBtn3D()
{
    toggleVideoMode(&CPTZControlWnd::Is3DSelected, &CPTZControlWnd::SetBtn3DSelected, &CPTZControlWnd::SignalOpen3DPos);
}

void CPtzModeButtons::OnClickManualTrack()
{
    toggleVideoMode(&CPTZControlWnd::IsManualTrackSelected, &CPTZControlWnd::SetBtnManualTrackSelected,
                    &CPTZControlWnd::SignalOpenManualTrack);
}

void CPtzModeButtons::OnClickBtnManualPersonTrack()
{
    if (Panel().IsManualPersonTrackSelected()) {
        Panel().SetBtnManualPersonTrackSelected(false);
        emit Panel().signalOpenManualPersonTrack(false);
        return;
    }
    ovixzentor::ICamera* camera = Panel().Camera();
    if (CPTZControl::IsCameraValid(camera))
        CPTZCfgManager::Instance()->PostManualPersonTrackTask(camera->getUserID(0), origin());
}

void CPtzModeButtons::onSetManualPersonTrackFinished(bool bRet, QString strInfo, PTZTaskOrigin origin)
{
    if (!mine(origin))
        return;
    if (!bRet) {
        CInformationMgr::Instance()->ShowInformationAtScreenRightBottom(strInfo, &Panel());
        return;
    }
    Panel().SetBtnManualPersonTrackSelected(true);
    emit Panel().signalOpenManualPersonTrack(true);
}

void CPtzModeButtons::OnClickBtnRegionalExposure()
{
    if (Panel().IsRegionalExposureSelected() || noCameraOutsideFishEye()) {
        Panel().SetBtnRegionalExposureSelected(false);
        emit Panel().SignalOpenRegionalExposure(false);
        return;
    }
    if (refused(false))
        return;
    CPTZCfgManager::Instance()->PostPtzTask(RegionalExposureSupport, origin());
}

void CPtzModeButtons::OnClickBtnRegionalFocus()
{
    // The flag follows when the on-screen controller leaves the mode.
    if (Panel().IsRegionalFocusSelected() || noCameraOutsideFishEye()) {
        emit Panel().SignalOpenRegionalFocus(false);
        return;
    }
    if (refused(false))
        return;
    CPTZCfgManager::Instance()->PostPtzTask(RegionalFocusSupport, origin());
}

bool CPtzModeButtons::regionSupported(bool supported, const PTZTaskOrigin& origin)
{
    ovixzentor::ICamera* camera = Panel().Camera();
    if (!mine(origin) || !camera)
        return false;
    if (!supported)
        CInformationMgr::Instance()->ShowLastErrorInfo(CErrorInfoMgr::Instance()->GetErrorInfoByCode(origin.error),
                                                       ScreenModelKit::NoticeSubject::ofCamera(*camera),
                                                       QObject::tr("ControllingPTZFailed"), &Panel());
    return supported;
}

void CPtzModeButtons::onSetRegionalExposureFinished(bool bRet, PTZTaskOrigin origin)
{
    if (!regionSupported(bRet, origin))
        return;
    Panel().SetBtnRegionalExposureSelected(true);
    emit Panel().SignalOpenRegionalExposure(true);
}

void CPtzModeButtons::onSetRegionalFocusFinished(bool bRet, PTZTaskOrigin origin)
{
    if (regionSupported(bRet, origin))
        emit Panel().SignalOpenRegionalFocus(true);
}

void CPtzModeButtons::OnClickBtnManualFaceSnap()
{
    CPTZCfgManager::Instance()->PostSetManualFaceSnapTask(!m_bManualFaceSnap, origin());
}

void CPtzModeButtons::onSetManualFaceSnapFinished(bool bRet, PTZTaskOrigin origin)
{
    if (!mine(origin))
        return;
    if (bRet) {
        m_bManualFaceSnap = !m_bManualFaceSnap;
        emit Panel().SignalOpen3DPos(m_bManualFaceSnap);
    }
    showFaceSnap();
}

void CPtzModeButtons::onGetManualFaceSnapStatusFinished(bool bSuccess, PTZTaskOrigin origin)
{
    if (!mine(origin))
        return;
    m_bManualFaceSnap = bSuccess;
    showFaceSnap();
}

// While face capture runs, manual person tracking is off and cannot be switched on.
void CPtzModeButtons::showFaceSnap()
{
    m_faceSnap.setStyleSheet(m_bManualFaceSnap ? kSelectedStyle : kUnselectedStyle);
    if (m_bManualFaceSnap)
        Panel().SetBtnManualPersonTrackSelected(false);
    else
        m_personTrack.setStyleSheet(kUnselectedStyle);
    m_personTrack.setEnabled(!m_bManualFaceSnap);
}

// The meta-object code calls the result slots with the task origins, which the header only declares.
#include "moc_PtzModeButtons.cpp"
