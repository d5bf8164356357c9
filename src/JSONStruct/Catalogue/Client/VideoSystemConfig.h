// The client's video settings and toolbar icons, as answer and as request, and the download notice.
#pragma once

#include <JSONStruct/JSONStruct.h>

namespace protocol {

struct PlaybackIcon : IReturnData {
    JSON_RECORD(PlaybackIcon);

    int32_t iconShowOrder = 0;
    bool enableShow = false;
    int32_t iconID = 0;

    void describe(Fields& field) override
    {
        field.recordNoKeys();
        field("iconShowOrder", iconShowOrder);
        field("enableShow", enableShow);
        field("iconID", iconID);
    }
};

struct PreviewIcon : IReturnData {
    JSON_RECORD(PreviewIcon);

    int32_t iconShowOrder = 0;
    bool enableShow = false;
    int32_t iconID = 0;

    void describe(Fields& field) override
    {
        field.recordNoKeys();
        field("iconShowOrder", iconShowOrder);
        field("enableShow", enableShow);
        field("iconID", iconID);
    }
};

struct Toolbar : IReturnData {
    JSON_RECORD(Toolbar);

    std::vector<PreviewIcon> previewIconList;
    std::vector<PlaybackIcon> playbackIconList;

    void describe(Fields& field) override
    {
        field.recordNoKeys();
        field("previewIconList", previewIconList);
        field("playbackIconList", playbackIconList);
    }
};

struct VideoSystemConfigData : IReturnData {
    JSON_RECORD(VideoSystemConfigData);

    int32_t pictureFormat = 0;
    int32_t videoFormat = 0;
    int32_t fileMergedMode = 0;
    int32_t prePlayTime = 0;
    int32_t eventStramOffset = 0;
    int32_t viewScale = 0;
    int32_t playPerformance = 0;
    int32_t networkPerformance = 0;
    int32_t searchFileCameraMode = 0;
    int32_t searchCloudP2PRecordFileMode = 0;
    int32_t playbackDefaultStreamType = 0;
    bool enableToolbar = false;
    bool fileFirstPlayInServer = false;
    bool liveViewRestored = false;
    bool closeLiveViewIfZoom = false;
    bool enableWheelForZoom = false;
    bool sikpVideoInVCA = false;
    bool AutoSwitchStream = false;
    bool enableHilight = false;
    bool enableATMOSD = false;
    bool enableShowTransaction = false;
    bool enableShowVcaRule = false;
    bool enableTargetPattern = false;
    bool enableExtractFrame = false;
    bool enableRenderingEffect = false;
    int32_t enableHardDecoding = 0;
    std::string videoFilePath;
    std::string pictureFilePath;
    std::string profileSavePath;
    Toolbar toolbar;
    int32_t enableDenoise = 0;

    void describe(Fields& field) override
    {
        field.recordNoKeys();
        field("pictureFormat", pictureFormat);
        field("videoFormat", videoFormat);
        field("fileMergedMode", fileMergedMode);
        field("prePlayTime", prePlayTime);
        field("eventStramOffset", eventStramOffset);
        field("viewScale", viewScale);
        field("playPerformance", playPerformance);
        field("networkPerformance", networkPerformance);
        field("searchFileCameraMode", searchFileCameraMode);
        field("searchCloudP2PRecordFileMode", searchCloudP2PRecordFileMode);
        field("playbackDefaultStreamType", playbackDefaultStreamType);
        field("enableToolbar", enableToolbar);
        field("fileFirstPlayInServer", fileFirstPlayInServer);
        field("liveViewRestored", liveViewRestored);
        field("closeLiveViewIfZoom", closeLiveViewIfZoom);
        field("enableWheelForZoom", enableWheelForZoom);
        field("sikpVideoInVCA", sikpVideoInVCA);
        field("AutoSwitchStream", AutoSwitchStream);
        field("enableHardDecoding", enableHardDecoding);
        field("enableHilight", enableHilight);
        field("enableATMOSD", enableATMOSD);
        field("enableShowTransaction", enableShowTransaction);
        field("enableShowVcaRule", enableShowVcaRule);
        field("enableExtractFrame", enableExtractFrame);
        field("enableTargetPattern", enableTargetPattern);
        field("enableRenderingEffect", enableRenderingEffect);
        field("videoFilePath", videoFilePath);
        field("pictureFilePath", pictureFilePath);
        field("profileSavePath", profileSavePath);
        field("toolbar", toolbar);
        field("enableDenoise", enableDenoise);
    }
};

struct VideoSystemConfigDataData : IReturnData {
    JSON_RECORD(VideoSystemConfigDataData);

    VideoSystemConfigData videoSystemConfigData;

    void describe(Fields& field) override
    {
        field.recordNoKeys();
        field("videoSystemConfigData", videoSystemConfigData);
    }
};

struct PreviewIconReq : IInboundData {
    JSON_MESSAGE(PreviewIconReq, "previewIconReq");

    int32_t iconShowOrder = 0;
    bool enableShow = false;
    int32_t iconID = 0;

    void describe(Fields& field) override
    {
        field.recordNoKeys();
        field("iconShowOrder", iconShowOrder);
        field("enableShow", enableShow);
        field("iconID", iconID);
    }
};

struct PlaybackIconReq : IInboundData {
    JSON_MESSAGE(PlaybackIconReq, "playbackIconReq");

    int32_t iconShowOrder = 0;
    bool enableShow = false;
    int32_t iconID = 0;

    void describe(Fields& field) override
    {
        field.recordNoKeys();
        field("iconShowOrder", iconShowOrder);
        field("enableShow", enableShow);
        field("iconID", iconID);
    }
};

struct ToolbarReq : IInboundData {
    JSON_MESSAGE(ToolbarReq, "toolbarReq");

    std::vector<PreviewIconReq> previewIconReqList;
    std::vector<PlaybackIconReq> playbackIconReqList;

    void describe(Fields& field) override
    {
        field.recordNoKeys();
        field("previewIconReqList", previewIconReqList);
        field("playbackIconReqList", playbackIconReqList);
    }
};

struct VideoSystemConfigParam : IInboundData {
    JSON_MESSAGE(VideoSystemConfigParam, "videoSystemConfigParam");

    int32_t pictureFormat = 0;
    int32_t fileMergedMode = 0;
    int32_t prePlayTime = 0;
    int32_t eventStramOffset = 0;
    int32_t viewScale = 0;
    int32_t playPerformance = 0;
    int32_t networkPerformance = 0;
    int32_t searchFileCameraMode = 0;
    int32_t playbackDefaultStreamType = 0;
    bool enableToolbar = false;
    bool fileFirstPlayInServer = false;
    bool liveViewRestored = false;
    bool closeLiveViewIfZoom = false;
    bool enableWheelForZoom = false;
    bool sikpVideoInVCA = false;
    bool AutoSwitchStream = false;
    bool enableHilight = false;
    bool enableATMOSD = false;
    bool enableShowTransaction = false;
    bool enableShowVcaRule = false;
    bool enableExtractFrame = false;
    bool enableTargetPattern = false;
    bool enableRenderingEffect = false;
    int32_t enableHardDecoding = 0;
    std::string videoFilePath;
    std::string pictureFilePath;
    std::string profileSavePath;
    ToolbarReq toolbarReq;
    int32_t enableDenoise = 0;

    void describe(Fields& field) override
    {
        field.recordNoKeys();
        field("pictureFormat", pictureFormat);
        field("fileMergedMode", fileMergedMode);
        field("prePlayTime", prePlayTime);
        field("eventStramOffset", eventStramOffset);
        field("viewScale", viewScale);
        field("playPerformance", playPerformance);
        field("networkPerformance", networkPerformance);
        field("searchFileCameraMode", searchFileCameraMode);
        field("playbackDefaultStreamType", playbackDefaultStreamType);
        field("enableToolbar", enableToolbar);
        field("fileFirstPlayInServer", fileFirstPlayInServer);
        field("liveViewRestored", liveViewRestored);
        field("closeLiveViewIfZoom", closeLiveViewIfZoom);
        field("enableWheelForZoom", enableWheelForZoom);
        field("sikpVideoInVCA", sikpVideoInVCA);
        field("AutoSwitchStream", AutoSwitchStream);
        field("enableHardDecoding", enableHardDecoding);
        field("enableHilight", enableHilight);
        field("enableATMOSD", enableATMOSD);
        field("enableShowTransaction", enableShowTransaction);
        field("enableShowVcaRule", enableShowVcaRule);
        field("enableExtractFrame", enableExtractFrame);
        field("enableTargetPattern", enableTargetPattern).writtenBefore("enableShowVcaRule");
        field("enableRenderingEffect", enableRenderingEffect).writtenBefore("enableShowVcaRule");
        field("videoFilePath", videoFilePath);
        field("pictureFilePath", pictureFilePath);
        field("profileSavePath", profileSavePath);
        field("toolbarReq", toolbarReq);
        field("enableDenoise", enableDenoise);
    }
};

struct DownloadNotify : IInboundData {
    JSON_MESSAGE(DownloadNotify, "downloadNotify");

    bool show = false;

    void describe(Fields& field) override { field("show", show); }
};

} // namespace protocol
