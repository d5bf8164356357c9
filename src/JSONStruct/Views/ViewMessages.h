// Stored views: a window division with the camera that each window shows.
#pragma once

#include <JSONStruct/JSONStruct.h>

namespace protocol {

/// One cell of a custom division.
struct SplitGrid : IInboundData {
    JSON_MESSAGE(SplitGrid, "splitGrid");

    int32_t startRow = 0;
    int32_t startColumn = 0;
    int32_t rowSpan = 0;
    int32_t columnSpan = 0;

    void describe(Fields& field) override
    {
        field("startRow", startRow);
        field("startColumn", startColumn);
        field("rowSpan", rowSpan);
        field("columnSpan", columnSpan);
    }
};

/// One window of a view. Its place in the list says which window, whatever windowNo holds.
struct CameraLayout : IInboundData {
    JSON_MESSAGE(CameraLayout, "cameraLayout");

    std::string cameraGuid;
    int32_t windowNo = 0;

    void describe(Fields& field) override
    {
        field("cameraGuid", cameraGuid);
        field("windowNo", windowNo);
    }
};

/// A new or changed view. The split members keep their defaults unless the division is a custom one.
struct ViewParam : IInboundData {
    JSON_MESSAGE(ViewParam, "viewParam");

    std::string viewName;
    int32_t layout = 0;
    std::vector<CameraLayout> cameraLayoutList;
    std::string splitGuid;
    int32_t splitGridNum = 0;
    int32_t splitRowStretch = 0;
    int32_t splitColumnStretch = 0;
    std::vector<SplitGrid> splitGridList;

    // Outside the JSON: set for a view that a custom window cycle owns.
    bool isCycleElement = false;
    std::string ownerGuid;

    void describe(Fields& field) override
    {
        field("viewName", viewName);
        field("layout", layout);
        field("cameraLayoutList", cameraLayoutList);
        field("splitGuid", splitGuid);
        field("splitGridNum", splitGridNum);
        field("splitRowStretch", splitRowStretch);
        field("splitColumnStretch", splitColumnStretch);
        field("splitGridList", splitGridList);
    }
};

struct SplitGridRsp : IReturnData {
    JSON_RECORD(SplitGridRsp);

    int32_t startRow = 0;
    int32_t startColumn = 0;
    int32_t rowSpan = 0;
    int32_t columnSpan = 0;

    void describe(Fields& field) override
    {
        field("startRow", startRow);
        field("startColumn", startColumn);
        field("rowSpan", rowSpan);
        field("columnSpan", columnSpan);
    }
};

struct CameraLayoutRsp : IReturnData {
    JSON_RECORD(CameraLayoutRsp);

    std::string cameraGuid;
    int32_t windowNo = 0;

    void describe(Fields& field) override
    {
        field("cameraGuid", cameraGuid);
        field("windowNo", windowNo);
    }
};

/// A view as the database gives it back.
struct ViewResoponse : IReturnData {
    JSON_RECORD(ViewResoponse);

    std::string viewGuid;
    std::string viewName;
    int32_t layout = 0;
    std::vector<CameraLayoutRsp> cameraLayoutRspList;
    std::string splitGuid;
    int32_t splitGridNum = 0;
    int32_t splitRowStretch = 0;
    int32_t splitColumnStretch = 0;
    std::vector<SplitGridRsp> splitGridRspList;

    // Outside the JSON: set for a view that a custom window cycle owns.
    bool isCycleElement = false;
    std::string ownerGuid;

    void describe(Fields& field) override
    {
        field("viewGuid", viewGuid);
        field("viewName", viewName);
        field("layout", layout);
        field("cameraLayoutRspList", cameraLayoutRspList);
        field("splitGuid", splitGuid);
        field("splitGridNum", splitGridNum);
        field("splitRowStretch", splitRowStretch);
        field("splitColumnStretch", splitColumnStretch);
        field("splitGridRspList", splitGridRspList);
    }
};

struct ViewResoponseListData : IReturnData {
    JSON_RECORD(ViewResoponseListData);

    std::vector<ViewResoponse> viewResoponseList;

    void describe(Fields& field) override { field("viewResoponseList", viewResoponseList); }
};

struct ViewResult : IReturnData {
    JSON_RECORD(ViewResult);

    std::string guid;
    std::string name;

    void describe(Fields& field) override
    {
        field("guid", guid);
        field("name", name);
    }
};

struct ViewResultData : IReturnData {
    JSON_RECORD(ViewResultData);

    ViewResult viewResult;

    void describe(Fields& field) override { field("viewResult", viewResult); }
};

struct RemoveView : IInboundData {
    JSON_MESSAGE(RemoveView, "removeView");

    std::vector<std::string> guidList;

    void describe(Fields& field) override { field("guidList", guidList); }
};

struct ViewResultWithCode : IReturnData {
    JSON_RECORD(ViewResultWithCode);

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

struct ViewResultWithCodeListData : IReturnData {
    JSON_RECORD(ViewResultWithCodeListData);

    std::vector<ViewResultWithCode> viewResultWithCodeList;

    void describe(Fields& field) override { field("viewResultWithCodeList", viewResultWithCodeList); }
};

} // namespace protocol
