// The status of locks, the relays of a lift, and the query for capabilities.
#pragma once

#include <JSONStruct/JSONStruct.h>

namespace protocol {

struct LockID : IInboundData {
    JSON_MESSAGE(LockID, "lockID");

    int32_t min = 0;
    int32_t max = 0;
    std::string lockID;

    void describe(Fields& field) override
    {
        field("min", min);
        field("max", max);
        field("lockID", lockID);
    }
};

struct LockStatus : IInboundData {
    JSON_MESSAGE(LockStatus, "lockStatus");

    std::string opt;
    std::string lockStatus;

    void describe(Fields& field) override
    {
        field("opt", opt);
        field("lockStatus", lockStatus);
    }
};

struct Node : IInboundData {
    JSON_MESSAGE(Node, "node");

    LockID lockID;
    LockStatus lockStatus;

    void describe(Fields& field) override
    {
        field("lockID", lockID);
        field("lockStatus", lockStatus);
    }
};

/// One node, despite the name.
struct LockStatusList : IInboundData {
    JSON_MESSAGE(LockStatusList, "lockStatusList");

    Node node;

    void describe(Fields& field) override { field("node", node); }
};

struct WorkStatus : IInboundData {
    JSON_MESSAGE(WorkStatus, "WorkStatus");

    LockStatusList lockStatusList;

    void describe(Fields& field) override { field("lockStatusList", lockStatusList); }
};

/// "Ladder" stands for lift in these documents.
struct CallLadder : IInboundData {
    JSON_MESSAGE(CallLadder, "CallLadder");

    int32_t distractControlNo = 0;
    int32_t relayNo = 0;

    void describe(Fields& field) override
    {
        field("distractControlNo", distractControlNo);
        field("relayNo", relayNo);
    }
};

struct KeyControl : IInboundData {
    JSON_MESSAGE(KeyControl, "KeyControl");

    int32_t distractControlNo = 0;
    int32_t relayNo = 0;

    void describe(Fields& field) override
    {
        field("distractControlNo", distractControlNo);
        field("relayNo", relayNo);
    }
};

struct AutoKey : IInboundData {
    JSON_MESSAGE(AutoKey, "AutoKey");

    int32_t distractControlNo = 0;
    int32_t relayNo = 0;

    void describe(Fields& field) override
    {
        field("distractControlNo", distractControlNo);
        field("relayNo", relayNo);
    }
};

struct LadderControlRelay : IInboundData {
    JSON_MESSAGE(LadderControlRelay, "LadderControlRelay");

    protocol::CallLadder CallLadder;
    protocol::KeyControl KeyControl;
    protocol::AutoKey AutoKey;
    bool nonStopFloorEnabled = false;

    void describe(Fields& field) override
    {
        field("CallLadder", CallLadder);
        field("KeyControl", KeyControl);
        field("AutoKey", AutoKey);
        field("nonStopFloorEnabled", nonStopFloorEnabled);
    }
};

struct MatchNode : IInboundData {
    JSON_MESSAGE(MatchNode, "matchNode");

    std::string matchNode;

    void describe(Fields& field) override { field("matchNode", matchNode); }
};

struct GetAcsCap : IInboundData {
    JSON_MESSAGE(GetAcsCap, "getAcsCap");

    std::vector<MatchNode> matchNodeList;

    void describe(Fields& field) override { field("matchNodeList", matchNodeList); }
};

} // namespace protocol
