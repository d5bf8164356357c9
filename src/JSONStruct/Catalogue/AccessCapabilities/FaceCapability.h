// What an access controller accepts for faces and their capture.
#pragma once

#include <JSONStruct/CapabilityLeaves.h>
#include <JSONStruct/Catalogue/AccessCapabilities/CredentialRanges.h>

namespace protocol {

CAPABILITY_LEAF(Enable, Options, "enable");
CAPABILITY_LEAF(FaceLen, Range, "faceLen");
CAPABILITY_LEAF(EnableCardReader, Range, "enableCardReader");
CAPABILITY_LEAF(FaceID, Range, "faceID");
CAPABILITY_LEAF(FaceDataType, Options, "faceDataType");
CAPABILITY_LEAF(IsSupportFaceTemplate1, Options, "isSupportFaceTemplate1");
CAPABILITY_LEAF(IsSupportFaceTemplate2, Options, "isSupportFaceTemplate2");
CAPABILITY_LEAF(IsSupportFacePic, Options, "isSupportFacePic");
CAPABILITY_LEAF(FaceQuality, Range, "faceQuality");
CAPABILITY_LEAF(CaptureProgress, Options, "captureProgress");

struct FaceParam : IInboundData {
    JSON_MESSAGE(FaceParam, "FaceParam");

    Enable enable;
    CardNo cardNo;
    FaceLen faceLen;
    EnableCardReader enableCardReader;
    FaceID faceID;
    FaceDataType faceDataType;

    void describe(Fields& field) override
    {
        field("enable", enable);
        field("cardNo", cardNo);
        field("faceLen", faceLen);
        field("enableCardReader", enableCardReader);
        field("faceID", faceID);
        field("faceDataType", faceDataType);
    }
};

struct CaptureFace : IInboundData {
    JSON_MESSAGE(CaptureFace, "CaptureFace");

    IsSupportFaceTemplate1 isSupportFaceTemplate1;
    IsSupportFaceTemplate2 isSupportFaceTemplate2;
    IsSupportFacePic isSupportFacePic;
    FaceQuality faceQuality;
    CaptureProgress captureProgress;

    void describe(Fields& field) override
    {
        field("isSupportFaceTemplate1", isSupportFaceTemplate1);
        field("isSupportFaceTemplate2", isSupportFaceTemplate2);
        field("isSupportFacePic", isSupportFacePic);
        field("faceQuality", faceQuality);
        field("captureProgress", captureProgress);
    }
};

} // namespace protocol
