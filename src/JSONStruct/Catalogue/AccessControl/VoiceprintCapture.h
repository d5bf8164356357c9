// The conditions that name a voiceprint capture.
#pragma once

#include <JSONStruct/JSONStruct.h>

namespace protocol {

struct VpCaptureTaskCond : IInboundData {
    JSON_MESSAGE(VpCaptureTaskCond, "VpCaptureTaskCond");

    std::string taskID;

    void describe(Fields& field) override { field("taskID", taskID); }
};

struct VpCaptureProgressCond : IInboundData {
    JSON_MESSAGE(VpCaptureProgressCond, "VpCaptureProgressCond");

    std::string taskID;
    std::string VPAudioFilePathType;

    void describe(Fields& field) override
    {
        field("taskID", taskID);
        field("VPAudioFilePathType", VPAudioFilePathType);
    }
};

} // namespace protocol
