// The working state of the video channels of a platform-connected device.
#pragma once

#include <JSONStruct/JSONStruct.h>

namespace protocol {

struct ChanStatus : IInboundData {
    JSON_MESSAGE(ChanStatus, "ChanStatus");

    int32_t chanNo = 0;
    std::string strName;
    int32_t enable = -1;
    bool online = false;
    bool record = false;
    int32_t recordStatus = 0;
    bool signal = false;
    int32_t linkNum = 0;
    int32_t bitRate = 0;

    void describe(Fields& field) override
    {
        field("chanNo", chanNo);
        field("name", strName);
        field("enable", enable);
        field("online", online);
        field("record", record);
        field("recordStatus", recordStatus);
        field("signal", signal);
        field("linkNum", linkNum);
        field("bitRate", bitRate);
    }
};

struct ChanStatusList : IInboundData {
    JSON_MESSAGE(ChanStatusList, "ChanStatusList");

    std::vector<protocol::ChanStatus> ChanStatus;

    void describe(Fields& field) override { field("ChanStatus", ChanStatus); }
};

} // namespace protocol
