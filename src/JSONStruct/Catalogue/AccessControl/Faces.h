// Checking, capturing, storing and searching faces.
#pragma once

#include <JSONStruct/JSONStruct.h>

namespace protocol {

struct CheckPictureCfg : IInboundData {
    JSON_MESSAGE(CheckPictureCfg, "checkPictureCfg");

    int32_t pictureNo = 0;
    std::string pictureBuffer;

    void describe(Fields& field) override
    {
        field("pictureNo", pictureNo);
        field("pictureBuffer", pictureBuffer);
    }
};

struct CheckFaceCfg : IInboundData {
    JSON_MESSAGE(CheckFaceCfg, "CheckFaceCfg");

    std::vector<CheckPictureCfg> checkPictureCfgList;

    void describe(Fields& field) override { field("checkPictureCfgList", checkPictureCfgList); }
};

struct CheckPictureStatus : IInboundData {
    JSON_MESSAGE(CheckPictureStatus, "CheckPictureStatus");

    int32_t pictureNo = 0;
    std::string checkStatus;

    void describe(Fields& field) override
    {
        field("pictureNo", pictureNo);
        field("checkStatus", checkStatus);
    }
};

struct RemoteCaptureFaceDataCond : IInboundData {
    JSON_MESSAGE(RemoteCaptureFaceDataCond, "CaptureFaceDataCond");

    bool captureInfrared = false;
    std::string dataType;
    int32_t readerID = 0;

    void describe(Fields& field) override
    {
        field("captureInfrared", captureInfrared);
        field("dataType", dataType);
        field("readerID", readerID);
    }
};

struct FaceParamDVR : IInboundData {
    JSON_MESSAGE(FaceParamDVR, "FaceParamDVR");

    std::string cardNo;
    int32_t faceId = 0;
    int32_t faceDataType = 0;
    std::string faceData;

    void describe(Fields& field) override
    {
        field("cardNo", cardNo);
        field("faceId", faceId);
        field("faceDataType", faceDataType);
        field("faceData", faceData);
    }
};

struct FaceParamConfig : IInboundData {
    JSON_MESSAGE(FaceParamConfig, "FaceParamConfig");

    protocol::FaceParamDVR FaceParamDVR;

    void describe(Fields& field) override { field("FaceParamDVR", FaceParamDVR); }
};

struct SearchFaceByPer : IInboundData {
    JSON_MESSAGE(SearchFaceByPer, "SearchFaceByPer");

    int32_t searchResultPosition = 0;
    int32_t maxResults = 0;
    std::string faceLibType;
    std::string FDID;
    std::string FPID;
    bool EnabledGDPR = false;

    void describe(Fields& field) override
    {
        field("searchResultPosition", searchResultPosition);
        field("maxResults", maxResults);
        field("faceLibType", faceLibType);
        field("FDID", FDID);
        field("FPID", FPID);
        field("EnabledGDPR", EnabledGDPR).unrecorded();
    }

    /// The document as indented text.
    std::string toString() const;
};

struct FDLib : IInboundData {
    JSON_MESSAGE(FDLib, "FDLib");

    std::string FDID;
    std::string faceLibType;
    std::string strName;
    std::string customInfo;

    void describe(Fields& field) override
    {
        field("FDID", FDID);
        field("faceLibType", faceLibType);
        field("name", strName);
        field("customInfo", customInfo);
    }
};

struct FPID : IInboundData {
    JSON_MESSAGE(FPID, "FPID");

    std::string value;

    void describe(Fields& field) override { field("value", value); }
};

} // namespace protocol
