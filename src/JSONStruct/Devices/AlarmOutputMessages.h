// The alarm outputs of a device, and the request that switches one.
#pragma once

#include <JSONStruct/JSONStruct.h>

namespace protocol {

struct AlarmOutputParam : IReturnData {
    JSON_RECORD(AlarmOutputParam);

    int32_t id = 0;
    std::string guid;
    std::string name;
    bool state = false;
    std::string deviceGuid;
    std::string deviceIp;

    void describe(Fields& field) override
    {
        field("id", id);
        field("guid", guid);
        field("name", name);
        field("state", state);
        field("deviceGuid", deviceGuid);
        field("deviceIp", deviceIp);
    }
};

struct AlarmOutputInfo : IReturnData {
    JSON_RECORD(AlarmOutputInfo);

    std::vector<AlarmOutputParam> alarmOutputParamList;

    void describe(Fields& field) override { field("alarmOutputParamList", alarmOutputParamList); }
};

struct AlarmOutputInfoData : IReturnData {
    JSON_RECORD(AlarmOutputInfoData);

    AlarmOutputInfo alarmOutputInfo;

    void describe(Fields& field) override { field("alarmOutputInfo", alarmOutputInfo); }
};

struct AlarmOutputControl : IInboundData {
    JSON_MESSAGE(AlarmOutputControl, "alarmOutputControl");

    bool enable = false;
    int32_t alarmOutPort = 0;

    void describe(Fields& field) override
    {
        field("enable", enable);
        field("alarmOutPort", alarmOutPort);
    }

    bool validate(std::string& error) const override;
};

} // namespace protocol
