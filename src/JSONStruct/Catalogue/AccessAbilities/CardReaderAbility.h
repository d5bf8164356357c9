// What a device accepts for each parameter of a card reader, with or without an "@".
#pragma once

#include <JSONStruct/CapabilityLeaves.h>
#include <JSONStruct/Catalogue/AccessCapabilities/FaceCapability.h>

namespace protocol {

CAPABILITY_LEAF(CardReaderType, FallbackOptions, "cardReaderType");
CAPABILITY_LEAF(OkLedPolarity, FallbackOptions, "okLedPolarity");
CAPABILITY_LEAF(ErrorLedPolarity, FallbackOptions, "errorLedPolarity");
CAPABILITY_LEAF(BuzzerLedPolarity, FallbackOptions, "buzzerLedPolarity");
CAPABILITY_LEAF(SwipeInterval, FallbackRange, "swipeInterval");
CAPABILITY_LEAF(PressTimeout, FallbackRange, "pressTimeout");
CAPABILITY_LEAF(MaxReadCardFailNum, FallbackRange, "maxReadCardFailNum");
CAPABILITY_LEAF(OfflineCheckTime, FallbackRange, "offlineCheckTime");
CAPABILITY_LEAF(FingerPrintCheckLevel, FallbackOptions, "fingerPrintCheckLevel");
CAPABILITY_LEAF(CardReaderChannel, FallbackOptions, "cardReaderChannel");
CAPABILITY_LEAF(FingerPrintImageQuality, FallbackRange, "fingerPrintImageQuality");
CAPABILITY_LEAF(FingerPrintContrastTimeOut, FallbackRange, "fingerPrintContrastTimeOut");
CAPABILITY_LEAF(FingerPrintRecogizeInterval, FallbackRange, "fingerPrintRecogizeInterval");
CAPABILITY_LEAF(FingerPrintMatchFastMode, FallbackRange, "fingerPrintMatchFastMode");
CAPABILITY_LEAF(FingerPrintModuleSensitive, FallbackRange, "fingerPrintModuleSensitive");
CAPABILITY_LEAF(FingerPrintModuleLightCondition, FallbackOptions, "fingerPrintModuleLightCondition");
CAPABILITY_LEAF(FaceMatchThresholdN, FallbackRange, "faceMatchThresholdN");
CAPABILITY_LEAF(FaceRecogizeTimeOut, FallbackRange, "faceRecogizeTimeOut");
CAPABILITY_LEAF(FaceRecogizeInterval, FallbackRange, "faceRecogizeInterval");
CAPABILITY_LEAF(CardReaderFunction, FallbackOptions, "cardReaderFunction");
CAPABILITY_LEAF(EnvirMode, FallbackOptions, "envirMode");
CAPABILITY_LEAF(LiveDetLevelSet, FallbackOptions, "liveDetLevelSet");
CAPABILITY_LEAF(EnableLiveDetAntiAttack, OptionsOrText, "enableLiveDetAntiAttack");
CAPABILITY_LEAF(CardReaderDescription, FallbackRange, "cardReaderDescription");
CAPABILITY_LEAF(FaceImageSensitometryl, FallbackRange, "faceImageSensitometryl");
CAPABILITY_LEAF(LivingBodyDetect, OptionsOrText, "livingBodyDetect");
CAPABILITY_LEAF(FaceMatchThreshold1, FallbackRange, "faceMatchThreshold1");
CAPABILITY_LEAF(BuzzerTime, FallbackRange, "buzzerTime");
CAPABILITY_LEAF(LiveDetAntiAttackCntLimit, FallbackRange, "liveDetAntiAttackCntLimit");
CAPABILITY_LEAF(FaceMatch1SecurityLevel, FallbackOptions, "faceMatch1SecurityLevel");
CAPABILITY_LEAF(FaceMatchNSecurityLevel, FallbackOptions, "faceMatchNSecurityLevel");
CAPABILITY_LEAF(SupportDelFPByID, FallbackOptions, "supportDelFPByID");
CAPABILITY_LEAF(DefaultVerifyMode, FallbackOptions, "defaultVerifyMode");
CAPABILITY_LEAF(FingerPrintCapacity, FallbackRange, "fingerPrintCapacity");
CAPABILITY_LEAF(FingerPrintNum, FallbackRange, "fingerPrintNum");
CAPABILITY_LEAF(EnableFingerPrintNum, FallbackOptions, "enableFingerPrintNum");
CAPABILITY_LEAF(FaceRecogizeEnable, FallbackOptions, "faceRecogizeEnable");
CAPABILITY_LEAF(IndependSwipeIntervals, FallbackRange, "independSwipeIntervals");

/// "faceQuality" is shared with face capture, so it alone has no "@" form. The one flag travels as text when set.
struct CardReaderCfg : IInboundData {
    JSON_MESSAGE(CardReaderCfg, "CardReaderCfg");

    CardReaderType cardReaderType;
    OkLedPolarity okLedPolarity;
    ErrorLedPolarity errorLedPolarity;
    BuzzerLedPolarity buzzerLedPolarity;
    SwipeInterval swipeInterval;
    PressTimeout pressTimeout;
    std::string enableFailAlarm;
    MaxReadCardFailNum maxReadCardFailNum;
    std::string enableTamperCheck;
    std::string QRCodeEnabled;
    OfflineCheckTime offlineCheckTime;
    FingerPrintCheckLevel fingerPrintCheckLevel;
    CardReaderChannel cardReaderChannel;
    FingerPrintImageQuality fingerPrintImageQuality;
    FingerPrintContrastTimeOut fingerPrintContrastTimeOut;
    FingerPrintRecogizeInterval fingerPrintRecogizeInterval;
    FingerPrintMatchFastMode fingerPrintMatchFastMode;
    FingerPrintModuleSensitive fingerPrintModuleSensitive;
    FingerPrintModuleLightCondition fingerPrintModuleLightCondition;
    FaceMatchThresholdN faceMatchThresholdN;
    FaceQuality faceQuality;
    FaceRecogizeTimeOut faceRecogizeTimeOut;
    FaceRecogizeInterval faceRecogizeInterval;
    CardReaderFunction cardReaderFunction;
    EnvirMode envirMode;
    LiveDetLevelSet liveDetLevelSet;
    EnableLiveDetAntiAttack enableLiveDetAntiAttack;
    LiveDetAntiAttackCntLimit liveDetAntiAttackCntLimit;
    CardReaderDescription cardReaderDescription;
    bool isSupportOfflineSendPermission = false;
    FaceImageSensitometryl faceImageSensitometryl;
    LivingBodyDetect livingBodyDetect;
    FaceMatchThreshold1 faceMatchThreshold1;
    BuzzerTime buzzerTime;
    FaceMatch1SecurityLevel faceMatch1SecurityLevel;
    FaceMatchNSecurityLevel faceMatchNSecurityLevel;
    SupportDelFPByID supportDelFPByID;
    DefaultVerifyMode defaultVerifyMode;
    FingerPrintCapacity fingerPrintCapacity;
    FingerPrintNum fingerPrintNum;
    EnableFingerPrintNum enableFingerPrintNum;
    FaceRecogizeEnable faceRecogizeEnable;
    IndependSwipeIntervals independSwipeIntervals;

    void describe(Fields& field) override
    {
        field("cardReaderType", cardReaderType);
        field("okLedPolarity", okLedPolarity);
        field("errorLedPolarity", errorLedPolarity);
        field("buzzerLedPolarity", buzzerLedPolarity);
        field("swipeInterval", swipeInterval);
        field("pressTimeout", pressTimeout);
        field("enableFailAlarm", enableFailAlarm);
        field("maxReadCardFailNum", maxReadCardFailNum);
        field("enableTamperCheck", enableTamperCheck);
        field("QRCodeEnabled", QRCodeEnabled);
        field("offlineCheckTime", offlineCheckTime);
        field("fingerPrintCheckLevel", fingerPrintCheckLevel);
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
        field("envirMode", envirMode);
        field("liveDetLevelSet", liveDetLevelSet);
        field("enableLiveDetAntiAttack", enableLiveDetAntiAttack);
        field("cardReaderDescription", cardReaderDescription);
        field("isSupportOfflineSendPermission", isSupportOfflineSendPermission, kFlagAsText);
        field("faceImageSensitometryl", faceImageSensitometryl);
        field("livingBodyDetect", livingBodyDetect);
        field("faceMatchThreshold1", faceMatchThreshold1);
        field("buzzerTime", buzzerTime);
        field("liveDetAntiAttackCntLimit", liveDetAntiAttackCntLimit);
        field("faceMatch1SecurityLevel", faceMatch1SecurityLevel);
        field("faceMatchNSecurityLevel", faceMatchNSecurityLevel);
        field("supportDelFPByID", supportDelFPByID);
        field("defaultVerifyMode", defaultVerifyMode);
        field("fingerPrintCapacity", fingerPrintCapacity);
        field("fingerPrintNum", fingerPrintNum);
        field("enableFingerPrintNum", enableFingerPrintNum);
        field("faceRecogizeEnable", faceRecogizeEnable);
        field("independSwipeIntervals", independSwipeIntervals);
    }
};

} // namespace protocol
