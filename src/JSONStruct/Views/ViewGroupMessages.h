// Stored view groups and custom window cycles: named, ordered lists of views.
#pragma once

#include <JSONStruct/JSONStruct.h>

namespace protocol {

inline constexpr int32_t kDefaultCycleSeconds = 30;

/// One view of a stored group.
struct ViewPa : IReturnData {
    JSON_RECORD(ViewPa);

    std::string guid;
    std::string name;

    void describe(Fields& field) override
    {
        field("guid", guid);
        field("name", name);
    }
};

struct Viewgroup : IReturnData {
    JSON_RECORD(Viewgroup);

    std::string guid;
    std::string name;
    std::vector<ViewPa> viewList;

    // Outside the JSON. Only a custom window cycle has a cycleGuid.
    std::string cycleGuid;
    int32_t cycleTime = kDefaultCycleSeconds;

    void describe(Fields& field) override
    {
        field("guid", guid);
        field("name", name);
        field("viewList", viewList);
    }
};

struct ViewgroupListData : IReturnData {
    JSON_RECORD(ViewgroupListData);

    std::vector<Viewgroup> viewgroupList;

    void describe(Fields& field) override { field("viewgroupList", viewgroupList); }
};

struct ViewGuid : IInboundData {
    JSON_MESSAGE(ViewGuid, "viewGuid");

    std::string viewGuid;

    void describe(Fields& field) override { field("viewGuid", viewGuid); }
};

struct ViewgroupAdd : IInboundData {
    JSON_MESSAGE(ViewgroupAdd, "viewgroupAdd");

    bool defaultName = false;
    std::string strName;
    std::vector<ViewGuid> viewGuidList;

    // Outside the JSON. Only a custom window cycle has a cycleGuid.
    std::string cycleGuid;
    int32_t cycleTime = kDefaultCycleSeconds;

    void describe(Fields& field) override
    {
        field("defaultName", defaultName);
        field("name", strName);
        field("viewGuidList", viewGuidList);
    }
};

struct ViewgroupAddRsp : IReturnData {
    JSON_RECORD(ViewgroupAddRsp);

    std::string guid;

    void describe(Fields& field) override { field("guid", guid); }
};

struct ViewgroupAddRspData : IReturnData {
    JSON_RECORD(ViewgroupAddRspData);

    ViewgroupAddRsp viewgroupAddRsp;

    void describe(Fields& field) override { field("viewgroupAddRsp", viewgroupAddRsp); }
};

struct ViewgroupDelete : IInboundData {
    JSON_MESSAGE(ViewgroupDelete, "viewgroupDelete");

    std::vector<std::string> viewgroupGuidList;

    void describe(Fields& field) override { field("viewgroupGuidList", viewgroupGuidList); }
};

struct ViewgroupDeleteResult : IReturnData {
    JSON_RECORD(ViewgroupDeleteResult);

    std::string guid;
    std::string name;
    std::string code;

    void describe(Fields& field) override
    {
        field("guid", guid);
        field("name", name);
        field("code", code);
    }
};

struct ViewgroupDeleteResultListData : IReturnData {
    JSON_RECORD(ViewgroupDeleteResultListData);

    std::vector<ViewgroupDeleteResult> viewgroupDeleteResultList;

    void describe(Fields& field) override { field("viewgroupDeleteResultList", viewgroupDeleteResultList); }
};

/// The new content of a stored group, whose GUID travels beside it.
struct ViewgroupModify : IInboundData {
    JSON_MESSAGE(ViewgroupModify, "viewgroupModify");

    std::string strName;
    std::vector<std::string> viewGuidList;

    // Outside the JSON.
    int32_t cycleTime = kDefaultCycleSeconds;

    void describe(Fields& field) override
    {
        field("name", strName);
        field("viewGuidList", viewGuidList);
    }
};

} // namespace protocol
