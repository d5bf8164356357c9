// What an access controller accepts in a search of its events.
#pragma once

#include <JSONStruct/CapabilityLeaves.h>
#include <JSONStruct/Catalogue/AccessCapabilities/CredentialRanges.h>
#include <JSONStruct/Catalogue/AccessCapabilities/RightPlanCapability.h>

namespace protocol {

CAPABILITY_LEAF(SearchID, Range, "searchID");
CAPABILITY_LEAF(SearchResultPosition, Range, "searchResultPosition");
CAPABILITY_LEAF(StartTime, Range, "startTime");
CAPABILITY_LEAF(BeginSerialNo, Range, "beginSerialNo");
CAPABILITY_LEAF(EndSerialNo, Range, "endSerialNo");
CAPABILITY_LEAF(EmployeeNoString, Range, "employeeNoString");

/// "maxResults" and "endTime" take their bounds with an "@", the other ranges without.
struct AcsEventCondCap : IInboundData {
    JSON_MESSAGE(AcsEventCondCap, "AcsEventCond");

    SearchID searchID;
    SearchResultPosition searchResultPosition;
    MaxResults maxResults;
    StartTime startTime;
    EndTime endTime;
    CardNo cardNo;
    NameRange strName;
    std::string picEnable;
    BeginSerialNo beginSerialNo;
    EndSerialNo endSerialNo;
    EmployeeNoString employeeNoString;

    void describe(Fields& field) override
    {
        field("searchID", searchID);
        field("searchResultPosition", searchResultPosition);
        field("maxResults", maxResults);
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

struct AcsEvent : IInboundData {
    JSON_MESSAGE(AcsEvent, "AcsEvent");

    AcsEventCondCap AcsEventCond;

    void describe(Fields& field) override { field("AcsEventCond", AcsEventCond); }
};

} // namespace protocol
