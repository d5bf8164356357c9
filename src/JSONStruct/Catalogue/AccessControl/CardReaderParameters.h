// The parameters of one card reader as plain values; CardReaderCfgCap and CardReaderCfg give their limits.
#pragma once

#include <JSONStruct/JSONStruct.h>

namespace protocol {

struct CardReaderCfgPer : IInboundData {
    JSON_MESSAGE(CardReaderCfgPer, "CardReaderCfg");

    bool enable = false;
    std::string okLedPolarity;
    std::string errorLedPolarity;
    std::string buzzerPolarity;
    int32_t swipeInterval = 0;
    int32_t pressTimeout = 0;
    bool enableFailAlarm = false;
    int32_t maxReadCardFailNum = 0;
    bool enableTamperCheck = false;
    int32_t offlineCheckTime = 0;
    int32_t fingerPrintCheckLevel = 0;
    bool useLocalController = false;
    int32_t localControllerID = 0;
    int32_t localControllerReaderID = 0;
    int32_t cardReaderChannel = 0;
    int32_t fingerPrintImageQuality = 0;
    int32_t fingerPrintContrastTimeOut = 0;
    int32_t fingerPrintRecogizeInterval = 0;
    int32_t fingerPrintMatchFastMode = 0;
    int32_t fingerPrintModuleSensitive = 0;
    std::string fingerPrintModuleLightCondition;
    int32_t faceMatchThresholdN = 0;
    int32_t faceQuality = 0;
    int32_t faceRecogizeTimeOut = 0;
    int32_t faceRecogizeInterval = 0;
    std::vector<std::string> cardReaderFunction;
    std::string cardReaderDescription;
    int32_t faceImageSensitometry = 0;
    bool livingBodyDetect = false;
    int32_t faceMatchThreshold1 = 0;
    int32_t buzzerTime = 0;
    int32_t faceMatch1SecurityLevel = 0;
    int32_t faceMatchNSecurityLevel = 0;
    std::string envirMode;
    std::string liveDetLevelSet;
    int32_t liveDetAntiAttackCntLimit = 0;
    bool enableLiveDetAntiAttack = false;
    bool supportDelFPByID = false;
    int32_t fingerPrintCapacity = 0;
    int32_t fingerPrintNum = 0;
    std::string defaultVerifyMode;
    int32_t faceRecogizeEnable = 0;
    std::string FPAlgorithmVersion;
    std::string cardReaderVersion;
    bool enableReverseCardNo = false;
    int32_t independSwipeIntervals = 0;
    int32_t maskFaceMatchThresholdN = 0;

    void describe(Fields& field) override
    {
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
        field("faceRecogizeEnable", faceRecogizeEnable);
        field("FPAlgorithmVersion", FPAlgorithmVersion);
        field("cardReaderVersion", cardReaderVersion);
        field("enableReverseCardNo", enableReverseCardNo);
        field("independSwipeIntervals", independSwipeIntervals);
        field("maskFaceMatchThresholdN", maskFaceMatchThresholdN);
    }
};

} // namespace protocol
