// The records of the resources that belong to one device.
#pragma once

#include <JSONStruct/JSONStruct.h>

namespace protocol {

/// A zone of a security panel. Panels send the detector type as a number.
struct Zone : IReturnData {
    JSON_RECORD(Zone);

    std::string guid;
    std::string name;
    int32_t no = 0;
    bool online = false;
    int32_t partitionNo = 0;
    std::string detectorType;

    void describe(Fields& field) override
    {
        field("guid", guid);
        field("name", name);
        field("no", no);
        field("online", online);
        field("partitionNo", partitionNo);
        field("detectorType", detectorType, kTextFromInt32);
    }
};

struct Partition : IReturnData {
    JSON_RECORD(Partition);

    std::string guid;
    std::string name;
    int32_t no = 0;
    bool online = false;

    void describe(Fields& field) override
    {
        field("guid", guid);
        field("name", name);
        field("no", no);
        field("online", online);
    }
};

struct Relay : IReturnData {
    JSON_RECORD(Relay);

    std::string guid;
    std::string name;
    int32_t no = 0;
    int32_t type = 0;
    bool online = false;
    int32_t distractNo = 0;

    void describe(Fields& field) override
    {
        field("guid", guid);
        field("name", name);
        field("no", no);
        field("type", type);
        field("online", online);
        field("distractNo", distractNo);
    }
};

struct LaneController : IReturnData {
    JSON_RECORD(LaneController);

    std::string guid;
    std::string name;
    int32_t no = 0;
    bool online = false;

    void describe(Fields& field) override
    {
        field("guid", guid);
        field("name", name);
        field("no", no);
        field("online", online);
    }
};

struct CardReader : IReturnData {
    JSON_RECORD(CardReader);

    std::string guid;
    std::string name;
    int32_t no = 0;
    bool online = false;
    int32_t doorNo = 0;

    void describe(Fields& field) override
    {
        field("guid", guid);
        field("name", name);
        field("no", no);
        field("online", online);
        field("doorNo", doorNo);
    }
};

struct Door : IReturnData {
    JSON_RECORD(Door);

    std::string guid;
    std::string name;
    int32_t no = 0;
    bool online = false;
    std::string location;

    void describe(Fields& field) override
    {
        field("guid", guid);
        field("name", name);
        field("no", no);
        field("online", online);
        field("location", location);
    }
};

struct AlarmOutput : IReturnData {
    JSON_RECORD(AlarmOutput);

    std::string guid;
    std::string name;
    int32_t no = 0;
    bool online = false;

    void describe(Fields& field) override
    {
        field("guid", guid);
        field("name", name);
        field("no", no);
        field("online", online);
    }
};

struct Radar : IReturnData {
    JSON_RECORD(Radar);

    std::string guid;
    std::string name;
    int32_t no = 0;
    bool online = false;

    void describe(Fields& field) override
    {
        field("guid", guid);
        field("name", name);
        field("no", no);
        field("online", online);
    }
};

struct SwitchPort : IReturnData {
    JSON_RECORD(SwitchPort);

    std::string guid;
    std::string name;
    int32_t no = 0;
    int32_t type = 0;

    void describe(Fields& field) override
    {
        field("guid", guid);
        field("name", name);
        field("no", no);
        field("type", type);
    }
};

struct AlarmInput : IReturnData {
    JSON_RECORD(AlarmInput);

    int32_t type = 0;
    std::string guid;
    std::string name;
    int32_t no = 0;
    bool online = false;

    void describe(Fields& field) override
    {
        field("type", type);
        field("guid", guid);
        field("name", name);
        field("no", no);
        field("online", online);
    }
};

struct Channel : IReturnData {
    JSON_RECORD(Channel);

    int32_t type = 0;
    std::string guid;
    std::string name;
    int32_t no = 0;
    bool enable = false;
    bool online = false;
    bool enablePicture = false;

    void describe(Fields& field) override
    {
        field("type", type);
        field("guid", guid);
        field("name", name);
        field("no", no);
        field("enable", enable);
        field("online", online);
        field("enablePicture", enablePicture);
    }
};

/// A video-analysis task.
struct Task : IReturnData {
    JSON_RECORD(Task);

    std::string guid;
    std::string name;
    std::string ID;
    bool online = false;
    bool enable = false;
    std::string monitorPointIndex;
    int32_t channelNo = 0;

    void describe(Fields& field) override
    {
        field("guid", guid);
        field("name", name);
        field("ID", ID);
        field("monitorPointIndex", monitorPointIndex);
        field("channelNo", channelNo);
        field("enable", enable);
        field("online", online);
    }
};

struct AudioInput : IReturnData {
    JSON_RECORD(AudioInput);

    std::string guid;
    std::string name;
    int32_t no = 0;
    bool online = false;

    void describe(Fields& field) override
    {
        field("guid", guid);
        field("name", name);
        field("no", no);
        field("online", online);
    }
};

struct Broadcast : IReturnData {
    JSON_RECORD(Broadcast);

    std::string guid;
    std::string name;
    int32_t no = 0;
    bool online = false;
    std::string childDevID;
    int32_t childDevIndex = 0;

    void describe(Fields& field) override
    {
        field("guid", guid);
        field("name", name);
        field("no", no);
        field("online", online);
        field("childDevID", childDevID);
        field("childDevIndex", childDevIndex);
    }
};

} // namespace protocol
