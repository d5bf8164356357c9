// Arming devices for their events, and the state of that.
#pragma once

#include <JSONStruct/JSONStruct.h>

namespace protocol {

/// Whether one device is armed automatically.
struct Guard : IInboundData {
    JSON_MESSAGE(Guard, "guard");

    std::string deviceGuid;
    bool autoGuard = false;

    void describe(Fields& field) override
    {
        field("deviceGuid", deviceGuid);
        field("autoGuard", autoGuard);
    }
};

struct DeviceGuard : IInboundData {
    JSON_MESSAGE(DeviceGuard, "deviceGuard");

    std::vector<Guard> guardList;

    void describe(Fields& field) override { field("guardList", guardList); }
};

struct GuardResult : IReturnData {
    JSON_RECORD(GuardResult);

    std::string deviceGuid;
    bool guard = false;
    std::string errorCode;

    void describe(Fields& field) override
    {
        field("deviceGuid", deviceGuid);
        field("guard", guard);
        field("errorCode", errorCode);
    }
};

struct GuardResultListData : IReturnData {
    JSON_RECORD(GuardResultListData);

    std::vector<GuardResult> guardResultList;

    void describe(Fields& field) override { field("guardResultList", guardResultList); }
};

struct DeviceGuardState : IReturnData {
    JSON_RECORD(DeviceGuardState);

    std::string guid;
    std::string name;
    int32_t deviceCategory = 0;
    bool autoGuard = false;
    bool guard = false;
    std::string code;

    void describe(Fields& field) override
    {
        field("guid", guid);
        field("name", name);
        field("deviceCategory", deviceCategory);
        field("autoGuard", autoGuard);
        field("guard", guard);
        field("code", code);
    }
};

struct DeviceGuardStateListData : IReturnData {
    JSON_RECORD(DeviceGuardStateListData);

    std::vector<DeviceGuardState> deviceGuardStateList;

    void describe(Fields& field) override { field("deviceGuardStateList", deviceGuardStateList); }
};

} // namespace protocol
