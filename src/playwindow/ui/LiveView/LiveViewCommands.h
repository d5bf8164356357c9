// Carries out what the operator chooses in the live-view menu of a play window.
#pragma once

#include "LiveViewDeviceActions.h"
#include "LiveViewMenuMgr.h"

#include <ScreenModelKit/ItemRoles.h>
#include <ovixzentor/Guid.h>
#include <playwindow/controller/LiveView/LiveViewVoiceTalk.h>

class CFisheyeExpansion;
class CLiveViewController;
class CPictureMarks;

class CLiveViewCommands : public QObject {
    Q_OBJECT

public:
    using ActionType = CLiveViewMenuMgr::LiveViewActionType;

    CLiveViewCommands(CLiveViewMenuMgr& menu, CLiveViewController& controller, CPictureMarks& marks);

    // The menu offers every action listed; instant playback only in a window that has a surface to play it on.
    static QList<ActionType> Offered(QList<ActionType> actions, bool instantPlayback);
    /// Entry 23 opens and closes it, and a snapshot while it shows takes its views.
    void SetFisheye(CFisheyeExpansion* fisheye) { m_pFisheye = fisheye; }

signals:
    void SignalStopRequested();
    /// From that many seconds back.
    void SignalInstantPlaybackRequested(int seconds);
    /// The toolbar's audio recording, for the window's audio input.
    void SignalAudioRecordRequested();
    void SignalShowStreamConfig(const std::string& cameraGuid);
    void SignalShowStreamVCAConfig(const std::string& cameraGuid);
    void SignalProxyWebConfig(const std::string& cameraGuid);
    void SignalMoreRemConfig(const std::string& cameraGuid);
    void signalCheckTime(const std::string& cameraGuid);
    void SignalShowStreamState(const std::string& cameraGuid);
    void signalStreamChangedLiveView(const ovixzentor::StrGUID& cameraGuid, ScreenModelKit::CItemType itemType);
    void signalCycle();
    void signalCyclePre();
    void signalCycleNext();
    void signalCycleTime();
    void signalCycleTimePre();
    void signalCycleTimeNext();
    /// The window's thermometry carries these out.
    void SignalManualThermometryRequested();
    void SignalTemperatureInfoRequested();

private:
    void OnLiveViewActionTriggered(ActionType action, int relayTime, unsigned int voiceChannel);
    void showTalkState(OvixPlayWindow::CLiveViewVoiceTalk::Kind kind, bool talking);
    void onStreamTypeActionTriggered(CLiveViewMenuMgr::CheckActionType entry);
    void toggleRecording();
    void toggleSound();
    void askPage(void (CLiveViewCommands::*request)(const std::string&));

    CLiveViewMenuMgr& m_menu;
    CLiveViewController& m_controller;
    CPictureMarks& m_marks;
    CLiveViewDeviceActions m_deviceActions;
    CFisheyeExpansion* m_pFisheye = nullptr;
};
