// The Mindra models on a device, and the requests that name one.
#pragma once

#include <JSONStruct/Catalogue/Analysis/ModelDescriptions.h>

namespace protocol {

struct MindraModelParam : IReturnData {
    JSON_RECORD(MindraModelParam);

    std::string deviceGuid;
    std::string MPID;
    std::string MPName;
    int32_t status = 0;
    std::vector<int32_t> engineList;
    std::vector<MindraDescription> descriptionList;
    std::string algorithmID;
    std::string name;
    std::string targetType;
    std::string descriptionUrl;
    std::string modelType;
    std::string analysisSourceType;
    std::string packageType;
    std::string version;
    int32_t enumType = 0;
    bool algSorting = false;

    void describe(Fields& field) override
    {
        field("deviceGuid", deviceGuid);
        field("MPID", MPID);
        field("MPName", MPName);
        field("status", status);
        field("engineList", engineList);
        field("descriptionList", descriptionList);
        field("algorithmID", algorithmID);
        field("name", name);
        field("targetType", targetType);
        field("descriptionUrl", descriptionUrl);
        field("modelType", modelType);
        field("analysisSourceType", analysisSourceType);
        field("packageType", packageType);
        field("version", version);
        field("enumType", enumType);
        field("algSorting", algSorting);
    }
};

/// The super-precision id arrives under one key and leaves under another.
struct MindraCoordinationModelParam : IReturnData {
    JSON_RECORD(MindraCoordinationModelParam);

    std::string MPID;
    std::string MPName;
    std::string MPVersion;
    std::string PerformanceMPID;
    std::string SuperPrecisionMPID;
    int32_t ApplicationMode = -1;

    void describe(Fields& field) override
    {
        field("MPID", MPID);
        field("MPName", MPName);
        field("MPVersion", MPVersion);
        field("PerformanceMPID", PerformanceMPID);
        field("SuperPrecisionMPID", SuperPrecisionMPID).writtenAs("strSuperPrecisionMPID");
        field("ApplicationMode", ApplicationMode);
    }
};

/// Its coordination models add up with every read, so use a new record for each answer.
struct DeviceMindraModelData : IReturnData {
    JSON_RECORD(DeviceMindraModelData);

    std::vector<MindraModelParam> MindraModelParamList;
    std::vector<MindraCoordinationModelParam> MindraCoordinationModelParamList;

    void describe(Fields& field) override
    {
        field("MindraModelParamList", MindraModelParamList);
        field("MindraCoordinationModelParamList", MindraCoordinationModelParamList).appending();
    }
};

struct ModelIDReq : IInboundData {
    JSON_MESSAGE(ModelIDReq, "modelIDReq");

    std::string modelID;

    void describe(Fields& field) override { field("modelID", modelID); }
};

struct ModelIDDescReq : IInboundData {
    JSON_MESSAGE(ModelIDDescReq, "modelIDDescReq");

    std::string MPID;
    std::string modelID;

    void describe(Fields& field) override
    {
        field("MPID", MPID);
        field("modelID", modelID);
    }
};

} // namespace protocol
