// The apps that are installed on a device.
#pragma once

#include <JSONStruct/JSONStruct.h>

namespace protocol {

struct AppTask : IInboundData {
    JSON_MESSAGE(AppTask, "appTask");

    std::string appPath;
    std::vector<std::string> GUIDlist;

    void describe(Fields& field) override
    {
        field("appPath", appPath);
        field("GUIDlist", GUIDlist);
    }
};

struct AppInfo : IReturnData {
    JSON_RECORD(AppInfo);

    int32_t id = 0;
    std::string name;
    std::string softVersion;

    void describe(Fields& field) override
    {
        field("id", id);
        field("name", name);
        field("softVersion", softVersion);
    }
};

struct AppList : IReturnData {
    JSON_RECORD(AppList);

    std::vector<AppInfo> AppInfoList;

    void describe(Fields& field) override { field("AppInfoList", AppInfoList); }
};

struct AppListData : IReturnData {
    JSON_RECORD(AppListData);

    protocol::AppList AppList;

    void describe(Fields& field) override { field("AppList", AppList); }
};

struct AppManage : IInboundData {
    JSON_MESSAGE(AppManage, "AppManage");

    int32_t id = 0;
    std::string manualCmd;

    void describe(Fields& field) override
    {
        field("id", id);
        field("manualCmd", manualCmd);
    }
};

} // namespace protocol
