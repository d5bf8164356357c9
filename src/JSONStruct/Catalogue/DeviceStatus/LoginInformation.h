// What a device says of itself or of a lock-out at login, and the request for a picture.
#pragma once

#include <JSONStruct/JSONStruct.h>

namespace protocol {

struct LoginFailedInfo : IInboundData {
    JSON_MESSAGE(LoginFailedInfo, "LoginFailedInfo");

    int32_t supportLock = 0;
    int32_t retryLoginTime = 0;
    int32_t surplusLockTime = 0;

    void describe(Fields& field) override
    {
        field.recordNoKeys();
        field("supportLock", supportLock);
        field("retryLoginTime", retryLoginTime);
        field("surplusLockTime", surplusLockTime);
    }
};

struct DvrDeviceInfo : IInboundData {
    JSON_MESSAGE(DvrDeviceInfo, "dvrDeviceInfo");

    int32_t charEncodeType = 0;
    int32_t alarmInPortNum = 0;
    int32_t alarmOutPortNum = 0;
    int32_t chanNum = 0;
    int32_t startChan = 0;
    int32_t digitalChannelNumber = 0;
    int32_t zeroChanNum = 0;
    int32_t voiceInChanNum = 0;
    int32_t startDChan = 0;
    int32_t startDTalkChan = 0;
    int32_t iMultiStreamProto = 0;
    int32_t support = 0;
    int32_t support1 = 0;
    int32_t support2 = 0;
    int32_t support3 = 0;
    int32_t support4 = 0;
    int32_t support5 = 0;
    int32_t support6 = 0;
    int32_t support7 = 0;
    int32_t loginMode = 0;
    int32_t passwordLevel = 0;

    void describe(Fields& field) override
    {
        field("charEncodeType", charEncodeType);
        field("alarmInPortNum", alarmInPortNum);
        field("alarmOutPortNum", alarmOutPortNum);
        field("chanNum", chanNum);
        field("startChan", startChan);
        field("digitalChannelNumber", digitalChannelNumber);
        field("zeroChanNum", zeroChanNum);
        field("voiceInChanNum", voiceInChanNum);
        field("startDChan", startDChan);
        field("startDTalkChan", startDTalkChan);
        field("iMultiStreamProto", iMultiStreamProto);
        field("support", support);
        field("support1", support1);
        field("support2", support2);
        field("support3", support3);
        field("support4", support4);
        field("support5", support5);
        field("support6", support6);
        field("support7", support7);
        field("loginMode", loginMode);
        field("passwordLevel", passwordLevel);
    }
};

struct DvrDeviceCfgInfo : IInboundData {
    JSON_MESSAGE(DvrDeviceCfgInfo, "dvrDeviceCfgInfo");

    int32_t deviceType = 0;
    int32_t deviceClass = 0;
    int32_t startIPAlarmInNo = 0;
    std::string serialNumber;
    std::string deviceSoftwareVersion;

    void describe(Fields& field) override
    {
        field("deviceType", deviceType);
        field("deviceClass", deviceClass);
        field("startIPAlarmInNo", startIPAlarmInNo);
        field("serialNumber", serialNumber);
        field("deviceSoftwareVersion", deviceSoftwareVersion);
    }
};

struct DvrDeviceInfoTotal : IInboundData {
    JSON_MESSAGE(DvrDeviceInfoTotal, "dvrDeviceInfoTotal");

    DvrDeviceInfo dvrDeviceInfo;
    DvrDeviceCfgInfo dvrDeviceCfgInfo;

    void describe(Fields& field) override
    {
        field("dvrDeviceInfo", dvrDeviceInfo);
        field("dvrDeviceCfgInfo", dvrDeviceCfgInfo);
    }
};

struct ManualCaptureParam : IInboundData {
    JSON_MESSAGE(ManualCaptureParam, "manualCaptureParam");

    int32_t pictureSize = 0;
    int32_t pictureQuality = 0;

    void describe(Fields& field) override
    {
        field("pictureSize", pictureSize);
        field("pictureQuality", pictureQuality);
    }
};

struct PictureCondition : IInboundData {
    JSON_MESSAGE(PictureCondition, "pictureCondition");

    int32_t channelNo = 0;
    ManualCaptureParam manualCaptureParam;
    std::string picturePath;

    void describe(Fields& field) override
    {
        field("channelNo", channelNo);
        field("manualCaptureParam", manualCaptureParam);
        field("picturePath", picturePath);
    }
};

} // namespace protocol
