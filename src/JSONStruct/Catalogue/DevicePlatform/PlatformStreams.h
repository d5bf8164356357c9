// Live view, voice, record search and playback of devices that connect over the Orbisk protocol.
#pragma once

#include <JSONStruct/JSONStruct.h>

namespace protocol {

struct OrbiskSMSPort : IReturnData {
    JSON_RECORD(OrbiskSMSPort);

    std::string strIP;
    int32_t videoPort = 0;
    int32_t videoPortVIC = 0;
    int32_t audioPort = 0;
    int32_t playbackPort = 0;

    void describe(Fields& field) override
    {
        field("strIP", strIP);
        field("videoPort", videoPort);
        field("videoPortVIC", videoPortVIC);
        field("audioPort", audioPort);
        field("playbackPort", playbackPort);
    }
};

struct OrbiskSMSPortData : IReturnData {
    JSON_RECORD(OrbiskSMSPortData);

    OrbiskSMSPort orbiskSMSPort;

    void describe(Fields& field) override { field("orbiskSMSPort", orbiskSMSPort); }
};

struct OrbiskPreview : IInboundData {
    JSON_MESSAGE(OrbiskPreview, "orbiskPreview");

    int32_t channel = 0;
    int32_t linkMode = 0;
    int32_t streamType = 0;
    std::string strIP;
    int32_t videoPort = 0;
    bool isDailPreview = false;

    void describe(Fields& field) override
    {
        field("channel", channel);
        field("linkMode", linkMode);
        field("streamType", streamType);
        field("strIP", strIP);
        field("videoPort", videoPort);
        field("isDailPreview", isDailPreview);
    }
};

/// Not a wrapper, despite the name.
struct SessionIDData : IReturnData {
    JSON_RECORD(SessionIDData);

    int32_t sessionID = 0;
    std::string deviceID;

    void describe(Fields& field) override
    {
        field("sessionID", sessionID);
        field("deviceID", deviceID);
    }
};

struct PushStream : IInboundData {
    JSON_MESSAGE(PushStream, "pushStream");

    int32_t streamSessionID = 0;
    int32_t streamType = 0;

    void describe(Fields& field) override
    {
        field("streamSessionID", streamSessionID);
        field("streamType", streamType);
    }
};

struct OrbiskVoice : IInboundData {
    JSON_MESSAGE(OrbiskVoice, "orbiskVoice");

    int32_t channel = 0;
    std::string strIP;
    int32_t audioPort = 0;

    void describe(Fields& field) override
    {
        field("channel", channel);
        field("strIP", strIP);
        field("audioPort", audioPort);
    }
};

struct OrbiskFindRecFileParam : IInboundData {
    JSON_MESSAGE(OrbiskFindRecFileParam, "OrbiskFindRecFileParam");

    int32_t SearchType = 0;
    int32_t Channel = 0;
    int32_t RecordType = 0;
    std::string StartTime;
    std::string stopTime;
    int32_t StartIndex = 0;
    int32_t MaxFileCountPer = 0;
    int32_t TimeType = 0;

    void describe(Fields& field) override
    {
        field("SearchType", SearchType);
        field("Channel", Channel);
        field("RecordType", RecordType);
        field("StartTime", StartTime);
        field("stopTime", stopTime);
        field("StartIndex", StartIndex);
        field("MaxFileCountPer", MaxFileCountPer);
        field("TimeType", TimeType);
    }
};

/// A record file that a search found. The blanks in its first key are part of the format.
struct RecFileInfo : IReturnData {
    JSON_RECORD(RecFileInfo);

    std::string FileName;
    std::string StartTime;
    std::string stopTime;
    int32_t FileSize = 0;
    int32_t FileMainType = 0;
    int32_t FileSubType = 0;
    int32_t FileIndex = 0;
    int32_t TimeDiffH = 0;
    int32_t TimeDiffM = 0;

    void describe(Fields& field) override
    {
        field(" FileName ", FileName);
        field("StartTime", StartTime);
        field("stopTime", stopTime);
        field("FileSize", FileSize);
        field("FileMainType", FileMainType);
        field("FileSubType", FileSubType);
        field("FileIndex", FileIndex);
        field("TimeDiffH", TimeDiffH);
        field("TimeDiffM", TimeDiffM);
    }
};

/// The blank before its key is part of the format.
struct OrbiskRecFindResult : IReturnData {
    JSON_RECORD(OrbiskRecFindResult);

    std::vector<RecFileInfo> RecFileInfoList;

    void describe(Fields& field) override { field(" RecFileInfoList", RecFileInfoList); }
};

struct StreamSever : IInboundData {
    JSON_MESSAGE(StreamSever, "StreamSever");

    std::string StreamIP;
    int32_t StreamPlayBackPort = 0;

    void describe(Fields& field) override
    {
        field("StreamIP", StreamIP);
        field("StreamPlayBackPort", StreamPlayBackPort);
    }
};

struct PlayBackbyTime : IInboundData {
    JSON_MESSAGE(PlayBackbyTime, "PlayBackbyTime");

    std::string StartTime;
    std::string StopTime;
    int32_t LocalOrUTC = 0;
    int32_t DuplicateSegment = 0;

    void describe(Fields& field) override
    {
        field("StartTime", StartTime);
        field("StopTime", StopTime);
        field("LocalOrUTC", LocalOrUTC);
        field("DuplicateSegment", DuplicateSegment);
    }
};

struct PlayBackbyName : IInboundData {
    JSON_MESSAGE(PlayBackbyName, "PlayBackbyName");

    std::string FileName;
    int32_t SeekType = 0;
    int32_t FileOffset = 0;
    int32_t FileSpan = 0;

    void describe(Fields& field) override
    {
        field("FileName", FileName);
        field("SeekType", SeekType);
        field("FileOffset", FileOffset);
        field("FileSpan", FileSpan);
    }
};

struct OrbiskPlayBackParam : IInboundData {
    JSON_MESSAGE(OrbiskPlayBackParam, "OrbiskPlayBackParam");

    int32_t Channel = 0;
    int32_t PlayBackMode = 0;
    int32_t StreamPackage = 0;
    protocol::PlayBackbyName PlayBackbyName;
    protocol::PlayBackbyTime PlayBackbyTime;
    protocol::StreamSever StreamSever;

    void describe(Fields& field) override
    {
        field("Channel", Channel);
        field("PlayBackMode", PlayBackMode);
        field("StreamPackage", StreamPackage);
        field("PlayBackbyName", PlayBackbyName);
        field("PlayBackbyTime", PlayBackbyTime);
        field("StreamSever", StreamSever);
    }
};

struct OrbiskPlayBackOperateParam : IInboundData {
    JSON_MESSAGE(OrbiskPlayBackOperateParam, "OrbiskPlayBackOperateParam");

    int32_t OperateMode = 0;
    int32_t SessionID = 0;

    void describe(Fields& field) override
    {
        field("OperateMode", OperateMode);
        field("SessionID", SessionID);
    }
};

} // namespace protocol
