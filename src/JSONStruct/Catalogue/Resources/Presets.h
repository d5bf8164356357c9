// The PTZ presets of a channel.
#pragma once

#include <JSONStruct/JSONStruct.h>

namespace protocol {

struct PresetInfo : IInboundData {
    JSON_MESSAGE(PresetInfo, "presetInfo");

    std::string guid;
    std::string strName;
    int32_t no = 0;
    int32_t cloudP2PNo = 0;

    void describe(Fields& field) override
    {
        field("guid", guid);
        field("name", strName);
        field("no", no);
        field("cloudP2PNo", cloudP2PNo);
    }
};

struct PresetInfoListData : IReturnData {
    JSON_RECORD(PresetInfoListData);

    std::vector<PresetInfo> presetInfoList;

    void describe(Fields& field) override { field("presetInfoList", presetInfoList); }
};

struct PresetList : IInboundData {
    JSON_MESSAGE(PresetList, "presetList");

    std::vector<std::string> guidList;

    void describe(Fields& field) override { field("guidList", guidList); }
};

struct PresetResult : IReturnData {
    JSON_RECORD(PresetResult);

    std::string guid;
    std::string code;

    void describe(Fields& field) override
    {
        field("guid", guid);
        field("code", code);
    }
};

struct PresetResultListData : IReturnData {
    JSON_RECORD(PresetResultListData);

    std::vector<PresetResult> presetResultList;

    void describe(Fields& field) override { field("presetResultList", presetResultList); }
};

} // namespace protocol
