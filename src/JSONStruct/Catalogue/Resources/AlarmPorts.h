// The records of single alarm inputs and outputs.
#pragma once

#include <JSONStruct/JSONStruct.h>

namespace protocol {

struct AlarmInputInfo : IReturnData {
    JSON_RECORD(AlarmInputInfo);

    int32_t type = 0;
    std::string name;
    int32_t no = 0;
    bool online = false;

    void describe(Fields& field) override
    {
        field("type", type);
        field("name", name);
        field("no", no);
        field("online", online);
    }
};

struct AlarmInputInfoData : IReturnData {
    JSON_RECORD(AlarmInputInfoData);

    AlarmInputInfo alarmInputInfo;

    void describe(Fields& field) override { field("alarmInputInfo", alarmInputInfo); }
};

struct AlarmOutputAttr : IReturnData {
    JSON_RECORD(AlarmOutputAttr);

    std::string name;
    int32_t no = 0;
    bool online = false;
    std::string guid;

    void describe(Fields& field) override
    {
        field("name", name);
        field("no", no);
        field("online", online);
        field("guid", guid);
    }
};

struct AlarmOutputAttrData : IReturnData {
    JSON_RECORD(AlarmOutputAttrData);

    AlarmOutputAttr alarmOutputAttr;

    void describe(Fields& field) override { field("alarmOutputAttr", alarmOutputAttr); }
};

struct AlarmOutputStatusRsp : IReturnData {
    JSON_RECORD(AlarmOutputStatusRsp);

    std::string status;

    void describe(Fields& field) override { field("status", status); }
};

struct AlarmOutputStatusRspData : IReturnData {
    JSON_RECORD(AlarmOutputStatusRspData);

    AlarmOutputStatusRsp alarmOutputStatusRsp;

    void describe(Fields& field) override { field("alarmOutputStatusRsp", alarmOutputStatusRsp); }
};

} // namespace protocol
