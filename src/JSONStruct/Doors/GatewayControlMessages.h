// Door control through a device's gateway, and the doors and commands that the gateway accepts.
#pragma once

#include <JSONStruct/CapabilityLeaves.h>
#include <JSONStruct/JSONStruct.h>

namespace protocol {

struct ResourceControl : IInboundData {
    JSON_MESSAGE(ResourceControl, "ResourceControl");

    int32_t resourceNo = 0;
    std::string command;
    int32_t recvTimeOut = 0;

    void describe(Fields& field) override
    {
        field("resourceNo", resourceNo);
        field("command", command);
        field("recvTimeOut", recvTimeOut);
    }
};

CAPABILITY_LEAF(DoorNo, Range, "doorNo");
CAPABILITY_LEAF(Cmd, Options, "cmd");

struct RemoteControlDoor : IInboundData {
    JSON_MESSAGE(RemoteControlDoor, "RemoteControlDoor");

    DoorNo doorNo;
    Cmd cmd;

    void describe(Fields& field) override
    {
        field("doorNo", doorNo);
        field("cmd", cmd);
    }
};

} // namespace protocol
