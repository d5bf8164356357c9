// What a device accepts for each parameter of a card reader, under keys with an "@".
#pragma once

#include <JSONStruct/CapabilityLeaves.h>

namespace protocol {

CAPABILITY_LEAF(CardReaderNoCap, AtRange, "cardReaderNo");
CAPABILITY_LEAF(OkLedPolarityCap, AtOptions, "okLedPolarity");
CAPABILITY_LEAF(ErrorLedPolarityCap, AtOptions, "errorLedPolarity");
CAPABILITY_LEAF(BuzzerPolarityCap, AtOptions, "buzzerPolarity");
CAPABILITY_LEAF(SwipeIntervalCap, AtRange, "swipeInterval");
CAPABILITY_LEAF(PressTimeoutCap, AtRange, "pressTimeout");
CAPABILITY_LEAF(MaxReadCardFailNumCap, AtRange, "maxReadCardFailNum");
CAPABILITY_LEAF(OfflineCheckTimeCap, AtRange, "offlineCheckTime");
CAPABILITY_LEAF(FingerPrintCheckLevelCap, AtOptions, "fingerPrintCheckLevel");
CAPABILITY_LEAF(LocalControllerIDCap, AtRange, "localControllerID");
CAPABILITY_LEAF(LocalControllerReaderIDCap, AtRange, "localControllerReaderID");
CAPABILITY_LEAF(CardReaderChannelCap, AtOptions, "cardReaderChannel");
CAPABILITY_LEAF(FingerPrintImageQualityCap, AtOptions, "fingerPrintImageQuality");
CAPABILITY_LEAF(FingerPrintContrastTimeOutCap, AtRange, "fingerPrintContrastTimeOut");
CAPABILITY_LEAF(FingerPrintRecogizeIntervalCap, AtRange, "fingerPrintRecogizeInterval");
CAPABILITY_LEAF(FingerPrintMatchFastModeCap, AtRange, "fingerPrintMatchFastMode");
CAPABILITY_LEAF(FingerPrintModuleSensitiveCap, AtRange, "fingerPrintModuleSensitive");
CAPABILITY_LEAF(FingerPrintModuleLightConditionCap, AtOptions, "fingerPrintModuleLightCondition");
CAPABILITY_LEAF(FaceMatchThresholdNCap, AtRange, "faceMatchThresholdN");
CAPABILITY_LEAF(FaceQualityCap, AtRange, "faceQuality");
CAPABILITY_LEAF(FaceRecogizeTimeOutCap, AtRange, "faceRecogizeTimeOut");
CAPABILITY_LEAF(FaceRecogizeIntervalCap, AtRange, "faceRecogizeInterval");
CAPABILITY_LEAF(CardReaderFunctionCap, AtOptions, "cardReaderFunction");
CAPABILITY_LEAF(CardReaderDescriptionCap, AtRange, "cardReaderDescription");
CAPABILITY_LEAF(FaceImageSensitometryCap, AtRange, "faceImageSensitometry");
CAPABILITY_LEAF(FaceMatchThreshold1Cap, AtRange, "faceMatchThreshold1");
CAPABILITY_LEAF(BuzzerTimeCap, AtRange, "buzzerTime");
CAPABILITY_LEAF(FaceMatch1SecurityLevelCap, AtOptions, "faceMatch1SecurityLevel");
CAPABILITY_LEAF(FaceMatchNSecurityLevelCap, AtOptions, "faceMatchNSecurityLevel");
CAPABILITY_LEAF(EnvirModeCap, AtOptions, "envirMode");
CAPABILITY_LEAF(LiveDetLevelSetCap, AtOptions, "liveDetLevelSet");
CAPABILITY_LEAF(LiveDetAntiAttackCntLimitCap, AtRange, "liveDetAntiAttackCntLimit");
CAPABILITY_LEAF(FingerPrintCapacityCap, AtRange, "fingerPrintCapacity");
CAPABILITY_LEAF(FingerPrintNumCap, AtRange, "fingerPrintNum");
CAPABILITY_LEAF(DefaultVerifyModeCap, AtOptions, "defaultVerifyMode");
CAPABILITY_LEAF(FPAlgorithmVersionCap, AtRange, "FPAlgorithmVersionCap");
CAPABILITY_LEAF(CardReaderVersionCap, AtRange, "cardReaderVersion");
CAPABILITY_LEAF(FaceRecogizeEnableCap, AtOptions, "faceRecogizeEnable");
CAPABILITY_LEAF(IndependSwipeIntervalsCap, AtRange, "independSwipeIntervals");
CAPABILITY_LEAF(MaskFaceMatchThresholdNCap, AtRange, "maskFaceMatchThresholdN");

/// The switches keep the device's text, but for one flag that travels as the text "true" when it is set.
struct CardReaderCfgCap : IInboundData {
    JSON_MESSAGE(CardReaderCfgCap, "CardReaderCfg");

    CardReaderNoCap cardReaderNo;
    std::string enable;
    OkLedPolarityCap okLedPolarity;
    ErrorLedPolarityCap errorLedPolarity;
    BuzzerPolarityCap buzzerPolarity;
    SwipeIntervalCap swipeInterval;
    PressTimeoutCap pressTimeout;
    std::string enableFailAlarm;
    MaxReadCardFailNumCap maxReadCardFailNum;
    std::string enableTamperCheck;
    OfflineCheckTimeCap offlineCheckTime;
    FingerPrintCheckLevelCap fingerPrintCheckLevel;
    std::string useLocalController;
    LocalControllerIDCap localControllerID;
    LocalControllerReaderIDCap localControllerReaderID;
    CardReaderChannelCap cardReaderChannel;
    FingerPrintImageQualityCap fingerPrintImageQuality;
    FingerPrintContrastTimeOutCap fingerPrintContrastTimeOut;
    FingerPrintRecogizeIntervalCap fingerPrintRecogizeInterval;
    FingerPrintMatchFastModeCap fingerPrintMatchFastMode;
    FingerPrintModuleSensitiveCap fingerPrintModuleSensitive;
    FingerPrintModuleLightConditionCap fingerPrintModuleLightCondition;
    FaceMatchThresholdNCap faceMatchThresholdN;
    FaceQualityCap faceQuality;
    FaceRecogizeTimeOutCap faceRecogizeTimeOut;
    FaceRecogizeIntervalCap faceRecogizeInterval;
    CardReaderFunctionCap cardReaderFunction;
    CardReaderDescriptionCap cardReaderDescription;
    bool isSupportOfflineSendPermission = false;
    FaceImageSensitometryCap faceImageSensitometry;
    std::string livingBodyDetect;
    FaceMatchThreshold1Cap faceMatchThreshold1;
    BuzzerTimeCap buzzerTime;
    FaceMatch1SecurityLevelCap faceMatch1SecurityLevel;
    FaceMatchNSecurityLevelCap faceMatchNSecurityLevel;
    EnvirModeCap envirMode;
    LiveDetLevelSetCap liveDetLevelSet;
    LiveDetAntiAttackCntLimitCap liveDetAntiAttackCntLimit;
    std::string enableLiveDetAntiAttack;
    std::string supportDelFPByID;
    FingerPrintCapacityCap fingerPrintCapacity;
    FingerPrintNumCap fingerPrintNum;
    DefaultVerifyModeCap defaultVerifyMode;
    protocol::FPAlgorithmVersionCap FPAlgorithmVersionCap;
    CardReaderVersionCap cardReaderVersion;
    FaceRecogizeEnableCap faceRecogizeEnable;
    std::string enableReverseCardNo;
    IndependSwipeIntervalsCap independSwipeIntervals;
    MaskFaceMatchThresholdNCap maskFaceMatchThresholdN;

    void describe(Fields& field) override
    {
        field("cardReaderNo", cardReaderNo);
        field("enable", enable);
        field("okLedPolarity", okLedPolarity);
        field("errorLedPolarity", errorLedPolarity);
        field("buzzerPolarity", buzzerPolarity);
        field("swipeInterval", swipeInterval);
        field("pressTimeout", pressTimeout);
        field("enableFailAlarm", enableFailAlarm);
        field("maxReadCardFailNum", maxReadCardFailNum);
        field("enableTamperCheck", enableTamperCheck);
        field("offlineCheckTime", offlineCheckTime);
        field("fingerPrintCheckLevel", fingerPrintCheckLevel);
        field("useLocalController", useLocalController);
        field("localControllerID", localControllerID);
        field("localControllerReaderID", localControllerReaderID);
        field("cardReaderChannel", cardReaderChannel);
        field("fingerPrintImageQuality", fingerPrintImageQuality);
        field("fingerPrintContrastTimeOut", fingerPrintContrastTimeOut);
        field("fingerPrintRecogizeInterval", fingerPrintRecogizeInterval);
        field("fingerPrintMatchFastMode", fingerPrintMatchFastMode);
        field("fingerPrintModuleSensitive", fingerPrintModuleSensitive);
        field("fingerPrintModuleLightCondition", fingerPrintModuleLightCondition);
        field("faceMatchThresholdN", faceMatchThresholdN);
        field("faceQuality", faceQuality);
        field("faceRecogizeTimeOut", faceRecogizeTimeOut);
        field("faceRecogizeInterval", faceRecogizeInterval);
        field("cardReaderFunction", cardReaderFunction);
        field("cardReaderDescription", cardReaderDescription);
        field("isSupportOfflineSendPermission", isSupportOfflineSendPermission, kFlagAsText);
        field("faceImageSensitometry", faceImageSensitometry);
        field("livingBodyDetect", livingBodyDetect);
        field("faceMatchThreshold1", faceMatchThreshold1);
        field("buzzerTime", buzzerTime);
        field("faceMatch1SecurityLevel", faceMatch1SecurityLevel);
        field("faceMatchNSecurityLevel", faceMatchNSecurityLevel);
        field("envirMode", envirMode);
        field("liveDetLevelSet", liveDetLevelSet);
        field("liveDetAntiAttackCntLimit", liveDetAntiAttackCntLimit);
        field("enableLiveDetAntiAttack", enableLiveDetAntiAttack);
        field("supportDelFPByID", supportDelFPByID);
        field("fingerPrintCapacity", fingerPrintCapacity);
        field("fingerPrintNum", fingerPrintNum);
        field("defaultVerifyMode", defaultVerifyMode);
        field("FPAlgorithmVersionCap", FPAlgorithmVersionCap);
        field("cardReaderVersion", cardReaderVersion);
        field("faceRecogizeEnable", faceRecogizeEnable);
        field("enableReverseCardNo", enableReverseCardNo);
        field("independSwipeIntervals", independSwipeIntervals);
        field("maskFaceMatchThresholdN", maskFaceMatchThresholdN);
    }
};

} // namespace protocol
