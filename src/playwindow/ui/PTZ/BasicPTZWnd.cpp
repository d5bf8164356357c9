#include "BasicPTZWnd.h"

#include <playwindow/controller/PTZ/PTZControl.h>

namespace OvixPlayWindow {

CBasicPTZWnd::CBasicPTZWnd(QWidget* parent)
    : QFrame(parent), m_pPTZControl(QSharedPointer<CPTZControl>::create(parent, false, this))
{
    CPTZControl* control = m_pPTZControl.data();
    connect(control, &CPTZControl::signalSetDevicePatrolFinish, this, &CBasicPTZWnd::onSetCruiseFinish);
    connect(control, &CPTZControl::signalGetDevicePatrolFinish, this, &CBasicPTZWnd::onGetCruiseFinish);
    connect(control, &CPTZControl::signalGetDevicePatrolByNoFinish, this, &CBasicPTZWnd::onGetCruiseByNoFinish);
    connect(control, &CPTZControl::signalGetDevicePresetFinish, this, &CBasicPTZWnd::onGetPresetFinish);
    connect(control, &CPTZControl::signalDelDevicePatrolByNoFinish, this, &CBasicPTZWnd::onDelCruiseByNoFinish);
    connect(control, &CPTZControl::signalGetAllDevicePresetFinish, this, &CBasicPTZWnd::onGetAllDevicePresetFinish);
    connect(control, &CPTZControl::signalGetAllFishEyePresetFinish, this, &CBasicPTZWnd::onGetAllFishEyePresetFinish);
}

// The controller goes first: it joins its worker, whose results must not reach a half-destroyed panel.
CBasicPTZWnd::~CBasicPTZWnd()
{
    m_pPTZControl.reset();
}

} // namespace OvixPlayWindow

// The meta-object code calls the result slots with the records, which the header only declares.
#include "moc_BasicPTZWnd.cpp"
