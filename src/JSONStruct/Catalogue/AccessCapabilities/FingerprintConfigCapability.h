// What a device accepts when fingerprints are sent to it.
#pragma once

#include <JSONStruct/CapabilityLeaves.h>

namespace protocol {

CAPABILITY_LEAF(EmployeeNoCapa, AtRange, "employeeNo");
CAPABILITY_LEAF(EnableCardReaderCap, AtRange, "enableCardReader");
CAPABILITY_LEAF(FingerPrintIDCap, AtRange, "fingerPrintID");
CAPABILITY_LEAF(LeaderFPCap, AtRange, "leaderFP");
CAPABILITY_LEAF(IdCap, AtRange, "id");
CAPABILITY_LEAF(ErrorMsg, AtRange, "errorMsg");
CAPABILITY_LEAF(FingerTypeCap, AtOptions, "fingerType");
CAPABILITY_LEAF(CardReaderRecvStatus, AtOptions, "cardReaderRecvStatus");
CAPABILITY_LEAF(TotalStatus, AtOptions, "totalStatus");

struct StatusList : IInboundData {
    JSON_MESSAGE(StatusList, "StatusList");

    IdCap id;
    CardReaderRecvStatus cardReaderRecvStatus;
    ErrorMsg errorMsg;

    void describe(Fields& field) override
    {
        field("id", id);
        field("cardReaderRecvStatus", cardReaderRecvStatus);
        field("errorMsg", errorMsg);
    }
};

struct FingerPrintCfgCap : IInboundData {
    JSON_MESSAGE(FingerPrintCfgCap, "FingerPrintCfg");

    EmployeeNoCapa employeeNo;
    EnableCardReaderCap enableCardReader;
    FingerPrintIDCap fingerPrintID;
    FingerTypeCap fingerType;
    LeaderFPCap leaderFP;
    std::string checkEmployeeNo;
    protocol::StatusList StatusList;
    TotalStatus totalStatus;
    bool isSupportFingerCover = false;
    bool isSupportSetUp = false;

    void describe(Fields& field) override
    {
        field("employeeNo", employeeNo);
        field("enableCardReader", enableCardReader);
        field("fingerPrintID", fingerPrintID);
        field("fingerType", fingerType);
        field("leaderFP", leaderFP);
        field("checkEmployeeNo", checkEmployeeNo);
        field("StatusList", StatusList);
        field("totalStatus", totalStatus);
        field("isSupportFingerCover", isSupportFingerCover);
        field("isSupportSetUp", isSupportSetUp);
    }
};

} // namespace protocol
