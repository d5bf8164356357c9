// Searching and counting the events of an access controller.
#pragma once

#include <JSONStruct/Catalogue/AccessCapabilities/EventSearchCapability.h>

namespace protocol {

struct AcsEventCond : IInboundData {
    JSON_MESSAGE(AcsEventCond, "AcsEventCond");

    std::string searchID;
    int32_t searchResultPosition = 0;
    int32_t maxResults = 0;
    int32_t major = 0;
    int32_t minor = 0;
    std::string startTime;
    std::string endTime;
    std::string cardNo;
    std::string strName;
    bool picEnable = false;
    int32_t beginSerialNo = 0;
    int32_t endSerialNo = 0;
    std::string employeeNoString;

    void describe(Fields& field) override
    {
        field("searchID", searchID).unrecorded();
        field("searchResultPosition", searchResultPosition).unrecorded();
        field("maxResults", maxResults).unrecorded();
        field("major", major);
        field("minor", minor);
        field("startTime", startTime);
        field("endTime", endTime);
        field("cardNo", cardNo);
        field("name", strName);
        field("picEnable", picEnable);
        field("beginSerialNo", beginSerialNo);
        field("endSerialNo", endSerialNo);
        field("employeeNoString", employeeNoString);
    }
};

struct FaceTemperatureEventCond : IInboundData {
    JSON_MESSAGE(FaceTemperatureEventCond, "FaceTemperatureEventCond");

    std::string searchID;
    int32_t searchResultPosition = 0;
    int32_t maxResults = 0;
    std::string startTime;
    std::string endTime;

    void describe(Fields& field) override
    {
        field("searchID", searchID);
        field("searchResultPosition", searchResultPosition);
        field("maxResults", maxResults);
        field("startTime", startTime);
        field("endTime", endTime);
    }
};

struct QRCodeEventCond : IInboundData {
    JSON_MESSAGE(QRCodeEventCond, "QRCodeEventCond");

    std::string searchID;
    int32_t searchResultPosition = 0;
    int32_t maxResults = 0;
    std::string startTime;
    std::string endTime;

    void describe(Fields& field) override
    {
        field("searchID", searchID);
        field("searchResultPosition", searchResultPosition);
        field("maxResults", maxResults);
        field("startTime", startTime);
        field("endTime", endTime);
    }
};

struct IDCardInfoEventCond : IInboundData {
    JSON_MESSAGE(IDCardInfoEventCond, "IDCardInfoEventCond");

    std::string searchID;
    int32_t searchResultPosition = 0;
    int32_t maxResults = 0;
    int32_t majorEventType = 0;
    int32_t subEventType = 0;
    std::string startTime;
    std::string endTime;

    void describe(Fields& field) override
    {
        field("searchID", searchID);
        field("searchResultPosition", searchResultPosition);
        field("maxResults", maxResults);
        field("majorEventType", majorEventType);
        field("subEventType", subEventType);
        field("startTime", startTime);
        field("endTime", endTime);
    }
};

/// One access event.
struct Info : IInboundData {
    JSON_MESSAGE(Info, "Info");

    int32_t major = 0;
    int32_t minor = 0;
    std::string time;
    std::string netUser;
    std::string remoteHostAddr;
    std::string cardNo;
    int32_t cardType = 0;
    int32_t whiteListNo = 0;
    int32_t reportChannel = 0;
    int32_t cardReaderKind = 0;
    int32_t cardReaderNo = 0;
    int32_t doorNo = 0;
    int32_t verifyNo = 0;
    int32_t alarmInNo = 0;
    int32_t alarmOutNo = 0;
    int32_t caseSensorNo = 0;
    int32_t RS485No = 0;
    int32_t multiCardGroupNo = 0;
    int32_t accessChannel = 0;
    int32_t deviceNo = 0;
    int32_t distractControlNo = 0;
    std::string employeeNoString;
    int32_t localControllerID = 0;
    int32_t InternetAccess = 0;
    int32_t type = 0;
    std::string MACAddr;
    int32_t swipeCardType = 0;
    int32_t serialNo = 0;
    int32_t channelControllerID = 0;
    int32_t channelControllerLampID = 0;
    int32_t channelControllerIRAdaptorID = 0;
    int32_t channelControllerIREmitterID = 0;
    std::string userType;
    std::string currentVerifyMode;
    std::string filename;
    std::string picture;
    int32_t attendanceStatus = 0;
    int32_t statusValue = 0;
    int32_t Mask = 0;
    int32_t ThermometryUnit = 0;
    int32_t IsAbnomalTemperature = 0;
    float fX = 0;
    float fY = 0;
    float FaceTemp = 0;
    std::string PictureQRCodeInfo;
    std::string PictureVisibleLightData;
    std::string PictureThermalData;
    std::string RecordStartTime;
    std::string RecordEndTime;
    std::string RecordStatus;

    void describe(Fields& field) override
    {
        field("major", major);
        field("minor", minor);
        field("time", time);
        field("netUser", netUser);
        field("remoteHostAddr", remoteHostAddr);
        field("cardNo", cardNo);
        field("cardType", cardType);
        field("whiteListNo", whiteListNo);
        field("reportChannel", reportChannel);
        field("cardReaderKind", cardReaderKind);
        field("cardReaderNo", cardReaderNo);
        field("doorNo", doorNo);
        field("verifyNo", verifyNo);
        field("alarmInNo", alarmInNo);
        field("alarmOutNo", alarmOutNo);
        field("caseSensorNo", caseSensorNo);
        field("RS485No", RS485No);
        field("multiCardGroupNo", multiCardGroupNo);
        field("accessChannel", accessChannel);
        field("deviceNo", deviceNo);
        field("distractControlNo", distractControlNo);
        field("employeeNoString", employeeNoString);
        field("localControllerID", localControllerID);
        field("InternetAccess", InternetAccess);
        field("type", type);
        field("MACAddr", MACAddr);
        field("swipeCardType", swipeCardType);
        field("serialNo", serialNo);
        field("channelControllerID", channelControllerID);
        field("channelControllerLampID", channelControllerLampID);
        field("channelControllerIRAdaptorID", channelControllerIRAdaptorID);
        field("channelControllerIREmitterID", channelControllerIREmitterID);
        field("userType", userType).unrecorded();
        field("currentVerifyMode", currentVerifyMode);
        field("filename", filename);
        field("picture", picture);
        field("attendanceStatus", attendanceStatus);
        field("statusValue", statusValue);
        field("Mask", Mask);
        field("ThermometryUnit", ThermometryUnit);
        field("IsAbnomalTemperature", IsAbnomalTemperature);
        field("FaceTemp", FaceTemp).writtenBefore("PictureQRCodeInfo");
        field("fX", fX);
        field("fY", fY);
        field("PictureQRCodeInfo", PictureQRCodeInfo);
        field("PictureVisibleLightData", PictureVisibleLightData);
        field("PictureThermalData", PictureThermalData);
        field("RecordStartTime", RecordStartTime);
        field("RecordEndTime", RecordEndTime);
        field("RecordStatus", RecordStatus);
    }
};

/// One page of the result.
struct AcsEventSearch : IInboundData {
    JSON_MESSAGE(AcsEventSearch, "AcsEvent");

    std::string searchID;
    std::string responseStatusStrg;
    int32_t numOfMatches = 0;
    int32_t totalMatches = 0;
    std::vector<Info> InfoList;

    void describe(Fields& field) override
    {
        field("searchID", searchID);
        field("responseStatusStrg", responseStatusStrg);
        field("numOfMatches", numOfMatches);
        field("totalMatches", totalMatches);
        field("InfoList", InfoList);
    }
};

/// Holds the capability of the event search, not an event.
struct AcsEventData : IInboundData {
    JSON_MESSAGE(AcsEventData, "AcsEventData");

    protocol::AcsEvent AcsEvent;

    void describe(Fields& field) override { field("AcsEvent", AcsEvent); }
};

struct AcsEventTotalNumCond : IInboundData {
    JSON_MESSAGE(AcsEventTotalNumCond, "AcsEventTotalNumCond");

    int32_t major = 0;
    int32_t minor = 0;
    std::string startTime;
    std::string endTime;
    std::string cardNo;
    std::string strName;
    bool picEnable = false;
    int32_t beginSerialNo = 0;
    int32_t endSerialNo = 0;
    std::string employeeNoString;

    void describe(Fields& field) override
    {
        field.recordNoKeys();
        field("major", major);
        field("minor", minor);
        field("startTime", startTime);
        field("endTime", endTime);
        field("cardNo", cardNo);
        field("name", strName);
        field("picEnable", picEnable);
        field("beginSerialNo", beginSerialNo);
        field("endSerialNo", endSerialNo);
        field("employeeNoString", employeeNoString);
    }
};

struct AcsEventTotalNum : IReturnData {
    JSON_RECORD(AcsEventTotalNum);

    int32_t totalNum = 0;

    void describe(Fields& field) override
    {
        field.recordNoKeys();
        field("totalNum", totalNum);
    }
};

struct AcsEventTotalNumData : IReturnData {
    JSON_RECORD(AcsEventTotalNumData);

    protocol::AcsEventTotalNum AcsEventTotalNum;

    void describe(Fields& field) override
    {
        field.recordNoKeys();
        field("AcsEventTotalNum", AcsEventTotalNum);
    }
};

} // namespace protocol
