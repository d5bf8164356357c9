// The description of a Mindra model, whose labels are maps that travel as arrays.
#pragma once

#include <JSONStruct/JSONStruct.h>

#include <map>

namespace protocol {

struct MindraDescriptionLabel : IReturnData {
    JSON_RECORD(MindraDescriptionLabel);

    std::string strKey;
    std::string strValue;

    void describe(Fields& field) override
    {
        field("strKey", strKey);
        field("strValue", strValue);
    }
};

using MindraLabels = std::map<std::string, std::string>;
inline constexpr const auto& kMindraLabels =
    kKeyedList<MindraLabels, MindraDescriptionLabel, &MindraDescriptionLabel::strKey,
               &MindraDescriptionLabel::strValue>;

struct MindraDescriptionChildLabel : IReturnData {
    JSON_RECORD(MindraDescriptionChildLabel);

    std::string strKey;
    MindraLabels mapValueChild;

    void describe(Fields& field) override
    {
        field("strKey", strKey);
        field("mapValueChild", mapValueChild, kMindraLabels);
    }
};

using MindraChildLabels = std::map<std::string, MindraLabels>;
inline constexpr const auto& kMindraChildLabels =
    kKeyedList<MindraChildLabels, MindraDescriptionChildLabel, &MindraDescriptionChildLabel::strKey,
               &MindraDescriptionChildLabel::mapValueChild>;

struct MindraDescription : IReturnData {
    JSON_RECORD(MindraDescription);

    std::string model;
    int32_t type = 0;
    bool mutiProOld = false;
    MindraLabels mapLabel;
    MindraChildLabels mapLabelChild;

    void describe(Fields& field) override
    {
        field("model", model);
        field("type", type);
        field("mutiProOld", mutiProOld);
        field("mapLabel", mapLabel, kMindraLabels);
        field("mapLabelChild", mapLabelChild, kMindraChildLabels);
    }
};

/// A description together with the device and model it belongs to.
struct SingleMindraDescription : IReturnData {
    JSON_RECORD(SingleMindraDescription);

    std::string deviceGUID;
    std::string MPID;
    std::string CoordinationModelMPID;
    std::string algorithmID;
    std::string MPName;
    std::string model;
    int32_t type = 0;
    bool mutiProOld = false;
    MindraLabels mapLabel;
    MindraChildLabels mapLabelChild;

    void describe(Fields& field) override
    {
        field("deviceGUID", deviceGUID);
        field("MPID", MPID);
        field("CoordinationModelMPID", CoordinationModelMPID);
        field("algorithmID", algorithmID);
        field("MPName", MPName);
        field("model", model);
        field("type", type);
        field("mutiProOld", mutiProOld);
        field("mapLabel", mapLabel, kMindraLabels);
        field("mapLabelChild", mapLabelChild, kMindraChildLabels);
    }
};

} // namespace protocol
