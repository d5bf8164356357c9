// Deleting fingerprints, the numbering of card readers, and related user information.
#pragma once

#include <JSONStruct/CapabilityLeaves.h>
#include <JSONStruct/Catalogue/AccessCapabilities/EmployeeNumberCapability.h>
#include <JSONStruct/Catalogue/AccessCapabilities/SnapshotCapability.h>

namespace protocol {

CAPABILITY_LEAF(UserNameLen, Range, "userNameLen");
CAPABILITY_LEAF(CardReaderNo, Range, "cardReaderNo");
CAPABILITY_LEAF(StatusRange, Range, "status");
CAPABILITY_LEAF(DelFingerPrintMode, Options, "delFingerPrintMode");
CAPABILITY_LEAF(CardReaderList, Options, "listCardReaderNo");

struct RealteUserInfo : IInboundData {
    JSON_MESSAGE(RealteUserInfo, "RealteUserInfo");

    Enabled enabled;
    UserNameLen userNameLen;

    void describe(Fields& field) override
    {
        field("enabled", enabled);
        field("userNameLen", userNameLen);
    }
};

struct FingerPrintStatus : IInboundData {
    JSON_MESSAGE(FingerPrintStatus, "FingerPrintStatus");

    CardReaderNo cardReaderNo;
    StatusRange status;

    void describe(Fields& field) override
    {
        field("cardReaderNo", cardReaderNo);
        field("status", status);
    }
};

struct DelFingerPrint : IInboundData {
    JSON_MESSAGE(DelFingerPrint, "DelFingerPrint");

    DelFingerPrintMode delFingerPrintMode;
    protocol::FingerPrintStatus FingerPrintStatus;
    EmployeeNoCap employeeNo;

    void describe(Fields& field) override
    {
        field("delFingerPrintMode", delFingerPrintMode);
        field("FingerPrintStatus", FingerPrintStatus);
        field("employeeNo", employeeNo);
    }
};

} // namespace protocol
