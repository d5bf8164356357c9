// The index of local pictures and videos, and where they are kept.
#pragma once

#include <JSONStruct/JSONStruct.h>

namespace protocol {

struct LocalFileNotify : IInboundData {
    JSON_MESSAGE(LocalFileNotify, "localFileNotify");

    int32_t type = 0;
    std::string cameraGuid;
    std::string groupGuid;
    std::string fileName;
    std::string videoFilePath;
    std::string picFilePath;
    int32_t timeOccur = 0;
    int32_t timeBegin = 0;
    int32_t timeEnd = 0;

    void describe(Fields& field) override
    {
        field("type", type);
        field("cameraGuid", cameraGuid);
        field("groupGuid", groupGuid);
        field("fileName", fileName);
        field("videoFilePath", videoFilePath);
        field("picFilePath", picFilePath);
        field("timeOccur", timeOccur);
        field("timeBegin", timeBegin);
        field("timeEnd", timeEnd);
    }
};

struct FileNotifyResult : IReturnData {
    JSON_RECORD(FileNotifyResult);

    std::string guid;

    void describe(Fields& field) override { field("guid", guid); }
};

struct FileNotifyResultData : IReturnData {
    JSON_RECORD(FileNotifyResultData);

    FileNotifyResult fileNotifyResult;

    void describe(Fields& field) override { field("fileNotifyResult", fileNotifyResult); }
};

struct LocalFileQuery : IInboundData {
    JSON_MESSAGE(LocalFileQuery, "localFileQuery");

    int32_t type = 0;
    int32_t contition = 0;
    int32_t timeBegin = 0;
    int32_t timeEnd = 0;
    std::string guid;

    void describe(Fields& field) override
    {
        field("type", type);
        field("contition", contition);
        field("timeBegin", timeBegin);
        field("timeEnd", timeEnd);
        field("guid", guid);
    }
};

struct LocalFileQueryResult : IReturnData {
    JSON_RECORD(LocalFileQueryResult);

    int32_t type = 0;
    std::string fileGuid;
    std::string cameraGuid;
    std::string groupGuid;
    std::string fileName;
    std::string videoFilePath;
    std::string picFilePath;
    int32_t timeOccur = 0;
    int32_t timeBegin = 0;
    int32_t timeEnd = 0;
    int32_t filSize = 0;

    void describe(Fields& field) override
    {
        field("type", type);
        field("fileGuid", fileGuid);
        field("cameraGuid", cameraGuid);
        field("groupGuid", groupGuid);
        field("fileName", fileName);
        field("videoFilePath", videoFilePath);
        field("picFilePath", picFilePath);
        field("timeOccur", timeOccur);
        field("timeBegin", timeBegin);
        field("timeEnd", timeEnd);
        field("filSize", filSize);
    }
};

struct LocalFileQueryResultData : IReturnData {
    JSON_RECORD(LocalFileQueryResultData);

    std::vector<LocalFileQueryResult> localFileQueryResult;

    void describe(Fields& field) override { field("localFileQueryResult", localFileQueryResult); }
};

struct LocalFile : IInboundData {
    JSON_MESSAGE(LocalFile, "localFile");

    int32_t type = 0;
    std::string guid;

    void describe(Fields& field) override
    {
        field("type", type);
        field("guid", guid);
    }
};

struct LocalFileResult : IReturnData {
    JSON_RECORD(LocalFileResult);

    std::string path;

    void describe(Fields& field) override { field("path", path); }
};

struct LocalFileResultData : IReturnData {
    JSON_RECORD(LocalFileResultData);

    LocalFileResult localFileResult;

    void describe(Fields& field) override { field("localFileResult", localFileResult); }
};

/// The path for videos, although its key speaks of pictures; likewise in FilePathVideo.
struct UpdateFilePathVideo : IInboundData {
    JSON_MESSAGE(UpdateFilePathVideo, "updateFilePathVideo");

    std::string alarmPicture;

    void describe(Fields& field) override { field("alarmPicture", alarmPicture); }
};

struct FilePathVideo : IReturnData {
    JSON_RECORD(FilePathVideo);

    std::string alarmPicture;

    void describe(Fields& field) override { field("alarmPicture", alarmPicture); }
};

struct FilePathVideoData : IReturnData {
    JSON_RECORD(FilePathVideoData);

    FilePathVideo filePathVideo;

    void describe(Fields& field) override { field("filePathVideo", filePathVideo); }
};

struct SystemFilePathQueryCondition : IInboundData {
    JSON_MESSAGE(SystemFilePathQueryCondition, "systemFilePathQueryCondition");

    bool isDefault = false;

    void describe(Fields& field) override { field("isDefault", isDefault); }
};

struct PicStorage : IInboundData {
    JSON_MESSAGE(PicStorage, "picStorage");

    std::string picUrl;

    void describe(Fields& field) override { field("picUrl", picUrl); }
};

} // namespace protocol
