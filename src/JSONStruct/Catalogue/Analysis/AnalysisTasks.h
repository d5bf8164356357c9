// Video-analysis tasks with their channels and rules.
#pragma once

#include <JSONStruct/JSONStruct.h>

namespace protocol {

struct TaskRuleInfo : IReturnData {
    JSON_RECORD(TaskRuleInfo);

    std::string guid;
    std::string id;
    std::string name;
    std::string eventType;

    void describe(Fields& field) override
    {
        field("guid", guid);
        field("id", id);
        field("name", name);
        field("eventType", eventType);
    }
};

struct TaskRuleInfoData : IReturnData {
    JSON_RECORD(TaskRuleInfoData);

    TaskRuleInfo ruleInfo;

    void describe(Fields& field) override { field("ruleInfo", ruleInfo); }
};

struct TaskInfoReq : IInboundData {
    JSON_MESSAGE(TaskInfoReq, "taskInfoRequery");

    std::string relatedServer;
    int32_t relateChannelNo = 0;

    void describe(Fields& field) override
    {
        field("relatedServer", relatedServer);
        field("relateChannelNo", relateChannelNo);
    }
};

struct TaskChannelInfo : IReturnData {
    JSON_RECORD(TaskChannelInfo);

    std::string channelGuid;
    std::string channelName;
    int32_t channelNo = 0;
    int32_t recordID = 0;
    std::string streamID;
    int32_t taskChannelType = 0;
    std::vector<TaskRuleInfo> ruleInfoList;

    void describe(Fields& field) override
    {
        field("channelGuid", channelGuid);
        field("channelName", channelName);
        field("channelNo", channelNo);
        field("recordID", recordID);
        field("taskChannelType", taskChannelType);
        field("streamID", streamID);
        field("ruleInfoList", ruleInfoList);
    }
};

/// Its list of channels grows with every read, so use a new record for each answer.
struct TaskInfo : IReturnData {
    JSON_RECORD(TaskInfo);

    std::string guid;
    std::string name;
    std::string ID;
    std::string relatedServer;
    std::string monitorPointIndex;
    int32_t channelNo = 0;
    int32_t relateChannelNo = 0;
    std::string algorithmType;
    std::vector<TaskChannelInfo> TaskChannelInfoList;
    int32_t taskType = -1;

    void describe(Fields& field) override
    {
        field("guid", guid);
        field("name", name);
        field("ID", ID);
        field("relatedServer", relatedServer);
        field("monitorPointIndex", monitorPointIndex);
        field("channelNo", channelNo);
        field("relateChannelNo", relateChannelNo);
        field("TaskChannelInfoList", TaskChannelInfoList).appending();
        field("algorithmType", algorithmType);
        field("taskType", taskType);
    }
};

struct TaskInfoData : IReturnData {
    JSON_RECORD(TaskInfoData);

    TaskInfo taskInfo;

    void describe(Fields& field) override { field("taskInfo", taskInfo); }
};

} // namespace protocol
