// The numbers by which the menu, the toolbar, the window and its controller name the live-view actions.
#pragma once

#include <QMetaType>

/// A base of CLiveViewMenuMgr, under whose name the numbers are used.
struct LiveViewActionTypes {
    enum LiveViewActionType : int {
        ActionNone = 0,
        ActionElecLock = 1,
        ActionAlarmLamp = 2,
        ActionStopLiveView = 3,
        ActionCapture = 4,
        ActionCaptureModes = 5,
        ActionCustomCapture = 6,
        ActionPrintSnapshot = 7,
        ActionEmailCapture = 8,
        ActionRecord = 9,
        ActionPtzControl = 10,
        ActionDigitalZoom = 11,
        ActionAutoTracking = 12,
        ActionStreamType = 13,
        ActionInstantPlayback = 14,
        ActionTwoWayAudio = 15,
        ActionIpTwoWayAudio = 16,
        ActionChannelVoiceTalk = 17,
        ActionSound = 18,
        ActionCameraStatus = 19,
        ActionRemoteConfig = 20,
        ActionVcaConfig = 21,
        ActionTimeSync = 22,
        ActionFisheyeExpansion = 23,
        ActionBallLinkage = 24,
        ActionExtra = 25,
        ActionOpenLock = 26,
        ActionLockMenu = 27,
        ActionLock1 = 28,
        ActionLock2 = 29,
        ActionLockOperations = 30,
        ActionLockClose = 33,
        ActionLockOpen = 34,
        ActionLockAlwaysOpen = 35,
        ActionLockRecovery = 36,
        ActionFireSource = 37,
        ActionPanoramicView = 38,
        ActionManualThermometry = 39,
        ActionCancelAlarm = 40,
        ActionTemperatureInfo = 41,
        ActionAccessControlPoint = 42,
        ActionDoorMenu = 43,
        ActionOpenDoor = 44,
        ActionCloseDoor = 45,
        ActionDoorAlwaysOpen = 46,
        ActionDoorAlwaysClose = 47,
        ActionBasicSettings = 48,
        ActionAdvancedConfig = 49,
        // The window's own cycle buttons; they have no entry in the menu.
        ActionCycle = 50,
        ActionCyclePre = 51,
        ActionCycleNext = 52,
        ActionCycleTime = 53,
        ActionCycleTimePre = 54,
        ActionCycleTimeNext = 55,
        ActionShieldedArea = 56,
        ActionExhaustGasInfo = 57,
        ActionAlarmOutput = 58,
        ActionAudioRecord = 59,
        ActionSmartRule = 60,
    };

    enum CheckActionType : int {
        CheckNone = 0,
        CheckFireRegion = 1,
        CheckMaxTemperatureRegion = 3,
        CheckFireTarget = 4,
        CheckMainStream = 5,
        CheckSubStream = 6,
        CheckThirdStream = 7,
        CheckVirtualStream = 8,
        CheckFifthStream = 9,
        CheckSixthStream = 10,
        CheckSeventhStream = 11,
        CheckEighthStream = 12,
        CheckNinthStream = 13,
        CheckTenthStream = 14,
        CheckAutoChangeStream = 15,
    };

    enum BallLinkActionType : int { BallLinkNone = 0, BallLinkClose = 1, BallLinkManual = 2, BallLinkAuto = 3 };

    /// What the smart-rule entry offers to do.
    enum SmartRuleOffer : int { OfferDisableSmartRule = 0, OfferEnableSmartRule = 1 };
};

Q_DECLARE_METATYPE(LiveViewActionTypes::LiveViewActionType)
Q_DECLARE_METATYPE(LiveViewActionTypes::CheckActionType)
Q_DECLARE_METATYPE(LiveViewActionTypes::BallLinkActionType)
