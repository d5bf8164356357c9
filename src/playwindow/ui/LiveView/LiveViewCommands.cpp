#include "LiveViewCommands.h"

#include "PictureMarks.h"

#include <LiveCore/PreviewICamera.h>
#include <playwindow/controller/Device/DeviceCfgManager.h>
#include <playwindow/controller/LiveView/LiveViewController.h>
#include <playwindow/ui/Fisheye/FisheyeExpansion.h>

namespace {

using Menu = CLiveViewMenuMgr;

// The cycle buttons ask the page, which steers the cycles, in the order of their numbers.
constexpr void (CLiveViewCommands::*kCycleRequests[])() = {
    &CLiveViewCommands::signalCycle,        &CLiveViewCommands::signalCyclePre,
    &CLiveViewCommands::signalCycleNext,    &CLiveViewCommands::signalCycleTime,
    &CLiveViewCommands::signalCycleTimePre, &CLiveViewCommands::signalCycleTimeNext,
};

} // namespace

CLiveViewCommands::CLiveViewCommands(CLiveViewMenuMgr& menu, CLiveViewController& controller, CPictureMarks& marks)
    : m_menu(menu), m_controller(controller), m_marks(marks), m_deviceActions(menu, controller)
{
    connect(&menu, &Menu::SignalLiveViewActionTriggered, this, &CLiveViewCommands::OnLiveViewActionTriggered);
    connect(&menu, &Menu::siganlStreamTyperActionTriggered, this, &CLiveViewCommands::onStreamTypeActionTriggered);
    connect(&menu, &Menu::SignalLiveViewCheckActionTriggered, this, [this](Menu::CheckActionType entry, bool checked) {
        m_marks.OnLiveViewCheckActionTriggered(entry, checked);
    });
    connect(&controller.VoiceTalk(), &OvixPlayWindow::CLiveViewVoiceTalk::SignalTalkStateChanged, this,
            &CLiveViewCommands::showTalkState);
}

QList<CLiveViewCommands::ActionType> CLiveViewCommands::Offered(QList<ActionType> actions, bool instantPlayback)
{
    if (!instantPlayback)
        actions.removeAll(Menu::ActionInstantPlayback);
    return actions;
}

void CLiveViewCommands::OnLiveViewActionTriggered(ActionType action, int relayTime, unsigned int voiceChannel)
{
    switch (action) {
    case Menu::ActionInstantPlayback:
        if (relayTime > 0)
            emit SignalInstantPlaybackRequested(relayTime);
        return;
    case Menu::ActionStopLiveView:
        return emit SignalStopRequested();
    case Menu::ActionAudioRecord:
        return emit SignalAudioRecordRequested();
    case Menu::ActionCapture:
        if (m_pFisheye && m_pFisheye->isFisheyeShow())
            return m_pFisheye->onFisheyeSnapshot();
        m_controller.StartCapture();
        return;
    case Menu::ActionFisheyeExpansion:
        if (!m_pFisheye)
            return;
        return m_pFisheye->isFisheyeShow() ? m_pFisheye->onCloseFisheye() : m_pFisheye->onShowFisheye();
    case Menu::ActionCustomCapture:
        m_controller.CustomCapture();
        return;
    case Menu::ActionPrintSnapshot:
        m_controller.PrintCapture();
        return;
    case Menu::ActionEmailCapture:
        m_controller.EmailCapture();
        return;
    case Menu::ActionRecord:
        return toggleRecording();
    case Menu::ActionSound:
        return toggleSound();
    case Menu::ActionRemoteConfig:
        return askPage(&CLiveViewCommands::SignalShowStreamConfig);
    case Menu::ActionVcaConfig:
        return askPage(&CLiveViewCommands::SignalShowStreamVCAConfig);
    case Menu::ActionTimeSync:
        return askPage(&CLiveViewCommands::signalCheckTime);
    case Menu::ActionCameraStatus:
        return askPage(&CLiveViewCommands::SignalShowStreamState);
    case Menu::ActionBasicSettings:
        return askPage(&CLiveViewCommands::SignalProxyWebConfig);
    case Menu::ActionAdvancedConfig:
        return askPage(&CLiveViewCommands::SignalMoreRemConfig);
    case Menu::ActionShieldedArea:
        return m_marks.ToggleShieldedArea();
    case Menu::ActionExhaustGasInfo:
        return m_marks.ToggleWasteGas();
    case Menu::ActionSmartRule:
        return m_marks.onSmartRuleActionTriggered();
    case Menu::ActionTwoWayAudio:
        OvixPlayWindow::CDeviceCfgManager::Instance()->PostVoiceTalkTask(&m_controller, static_cast<int>(voiceChannel));
        return;
    case Menu::ActionIpTwoWayAudio:
        OvixPlayWindow::CDeviceCfgManager::Instance()->PostIPVoiceTalkTask(&m_controller, false);
        return;
    case Menu::ActionChannelVoiceTalk:
        OvixPlayWindow::CDeviceCfgManager::Instance()->PostAnalogVoiceTalkTask(&m_controller);
        return;
    case Menu::ActionAutoTracking:
        return m_deviceActions.ToggleTracking();
    case Menu::ActionCancelAlarm:
        return m_deviceActions.SilenceDetector();
    case Menu::ActionManualThermometry:
        return emit SignalManualThermometryRequested();
    case Menu::ActionTemperatureInfo:
        return emit SignalTemperatureInfoRequested();
    case Menu::ActionCycle:
    case Menu::ActionCyclePre:
    case Menu::ActionCycleNext:
    case Menu::ActionCycleTime:
    case Menu::ActionCycleTimePre:
    case Menu::ActionCycleTimeNext:
        return emit(this->*kCycleRequests[action - Menu::ActionCycle])();
    default:
        return;
    }
}

void CLiveViewCommands::onStreamTypeActionTriggered(Menu::CheckActionType entry)
{
    ovixzentor::ICamera* camera = m_controller.GetPreviewCamera();
    if (!camera)
        return;

    // Choosing the automatic change while it is on switches it off, in favour of the main stream.
    const bool automatic = entry == Menu::CheckAutoChangeStream && !camera->getStreamParam().autoChange;
    if (camera->setAutoChangeStreamType(automatic) && (automatic || camera->setStreamType(Menu::StreamTypeOf(entry))))
        emit signalStreamChangedLiveView(camera->getGUID(), ScreenModelKit::CItemType::Camera);
}

void CLiveViewCommands::toggleRecording()
{
    if (m_controller.IsRecord())
        m_controller.StopRecording();
    else
        m_controller.StartRecord();
}

void CLiveViewCommands::toggleSound()
{
    if (m_controller.GetPreview().IsOpenSound())
        m_controller.GetPreview().CloseSound();
    else
        m_controller.OpenSound();
}

void CLiveViewCommands::showTalkState(OvixPlayWindow::CLiveViewVoiceTalk::Kind kind, bool talking)
{
    using Kind = OvixPlayWindow::CLiveViewVoiceTalk::Kind;
    m_menu.SetCameraTalkState(kind == Kind::Camera && talking);
    m_menu.SetIPTalkState(kind == Kind::IpChannel && talking);
    m_menu.SetAnalogTalkState(kind == Kind::AnalogChannel && talking);
}

void CLiveViewCommands::askPage(void (CLiveViewCommands::*request)(const std::string&))
{
    if (const ovixzentor::ICamera* camera = m_controller.GetPreviewCamera())
        emit(this->*request)(camera->getGUID());
}
