// What an access controller accepts for fingerprints and their capture.
#pragma once

#include <JSONStruct/CapabilityLeaves.h>
#include <JSONStruct/Catalogue/AccessCapabilities/CredentialRanges.h>
#include <JSONStruct/Catalogue/AccessCapabilities/EmployeeNumberCapability.h>
#include <JSONStruct/Catalogue/AccessCapabilities/FaceCapability.h>

namespace protocol {

CAPABILITY_LEAF(FingerPrintLen, Range, "fingerPrintLen");
CAPABILITY_LEAF(FingerType, Options, "fingerType");
CAPABILITY_LEAF(FingerPrintID, Range, "fingerPrintID");
CAPABILITY_LEAF(CallbackMode, Options, "callbackMode");
CAPABILITY_LEAF(RecvStatus, Options, "recvStatus");
CAPABILITY_LEAF(LeaderFP, Options, "leaderFP");
CAPABILITY_LEAF(PictureType, Options, "pictureType");
CAPABILITY_LEAF(FingerNo, Range, "fingerNo");
CAPABILITY_LEAF(IsSupportFingerData, Options, "isSupportFingerData");
CAPABILITY_LEAF(IsSupportFingerPicture, Options, "isSupportFingerPicture");
CAPABILITY_LEAF(FingerPrintQuality, Range, "fingerPrintQuality");

struct FingerPrint : IInboundData {
    JSON_MESSAGE(FingerPrint, "FingerPrint");

    Enable enable;
    CardNo cardNo;
    FingerPrintLen fingerPrintLen;
    protocol::EnableCardReader EnableCardReader;
    FingerType fingerType;
    FingerPrintID fingerPrintID;
    CallbackMode callbackMode;
    RecvStatus recvStatus;
    EmployeeNoCap employeeNo;
    LeaderFP leaderFP;
    std::string isSupportFingerCover;

    void describe(Fields& field) override
    {
        field("enable", enable);
        field("cardNo", cardNo);
        field("fingerPrintLen", fingerPrintLen);
        field("EnableCardReader", EnableCardReader);
        field("fingerType", fingerType);
        field("fingerPrintID", fingerPrintID);
        field("callbackMode", callbackMode);
        field("recvStatus", recvStatus);
        field("employeeNo", employeeNo);
        field("leaderFP", leaderFP);
        field("isSupportFingerCover", isSupportFingerCover);
    }
};

struct CaptureFingerPrint : IInboundData {
    JSON_MESSAGE(CaptureFingerPrint, "CaptureFingerPrint");

    PictureType pictureType;
    FingerNo fingerNo;
    IsSupportFingerData isSupportFingerData;
    IsSupportFingerPicture isSupportFingerPicture;
    FingerPrintQuality fingerPrintQuality;

    void describe(Fields& field) override
    {
        field("pictureType", pictureType);
        field("fingerNo", fingerNo);
        field("isSupportFingerData", isSupportFingerData);
        field("isSupportFingerPicture", isSupportFingerPicture);
        field("fingerPrintQuality", fingerPrintQuality);
    }
};

} // namespace protocol
