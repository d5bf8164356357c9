// An access controller's SMS options, and what a telephone may do at a door.
#pragma once

#include <JSONStruct/CapabilityLeaves.h>
#include <JSONStruct/Catalogue/AccessCapabilities/FaceCapability.h>

namespace protocol {

CAPABILITY_LEAF(WhiteListNum, Range, "whiteListNum");
CAPABILITY_LEAF(OpenRight, Options, "openRight");
CAPABILITY_LEAF(CloseRight, Options, "closeRight");
CAPABILITY_LEAF(NormalOpenRight, Options, "NormalOpenRight");
CAPABILITY_LEAF(NormalCloseRight, Options, "NormalCloseRight");
CAPABILITY_LEAF(ArmRight, Options, "armRight");
CAPABILITY_LEAF(DisarmRight, Options, "DisarmRight");

struct PhoneLinkageDoor : IInboundData {
    JSON_MESSAGE(PhoneLinkageDoor, "PhoneLinkageDoor");

    OpenRight openRight;
    CloseRight closeRight;
    protocol::NormalOpenRight NormalOpenRight;
    protocol::NormalCloseRight NormalCloseRight;
    ArmRight armRight;
    protocol::DisarmRight DisarmRight;

    void describe(Fields& field) override
    {
        field("openRight", openRight);
        field("closeRight", closeRight);
        field("NormalOpenRight", NormalOpenRight);
        field("NormalCloseRight", NormalCloseRight);
        field("armRight", armRight);
        field("DisarmRight", DisarmRight);
    }
};

struct SMS : IInboundData {
    JSON_MESSAGE(SMS, "SMS");

    Enable enable;
    protocol::PhoneLinkageDoor PhoneLinkageDoor;
    WhiteListNum whiteListNum;

    void describe(Fields& field) override
    {
        field("enable", enable);
        field("PhoneLinkageDoor", PhoneLinkageDoor);
        field("whiteListNum", whiteListNum);
    }
};

} // namespace protocol
