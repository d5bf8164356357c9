// How the parts of an access-control device are numbered.
#pragma once

#include <JSONStruct/CapabilityLeaves.h>

namespace protocol {

CAPABILITY_LEAF(ChannelControllerNo, Range, "channelControllerNo");
CAPABILITY_LEAF(SimulateDoorNo, Range, "simulateDoorNo");
CAPABILITY_LEAF(CaseSensorNo, Range, "caseSensorNo");
CAPABILITY_LEAF(GateOpenDirectionNum, Options, "gateOpenDirectionNum");

/// Names a door and a card reader.
struct Action : IInboundData {
    JSON_MESSAGE(Action, "Action");

    std::string doorNo;
    std::string cardReaderNo;

    void describe(Fields& field) override
    {
        field("doorNo", doorNo);
        field("cardReaderNo", cardReaderNo);
    }
};

} // namespace protocol
