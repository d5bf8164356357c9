// Small abilities: controller audio, supported functions, sequence numbers and the verification code.
#pragma once

#include <JSONStruct/CapabilityLeaves.h>

namespace protocol {

CAPABILITY_LEAF(AudioID, Range, "audioID");
CAPABILITY_LEAF(IsSupportDeployType, Range, "isSupportDeployType");
CAPABILITY_LEAF(SequenceNo, Range, "sequenceNo");
CAPABILITY_LEAF(IsSupportGetDeviceEvent, Options, "isSupportGetDeviceEvent");
CAPABILITY_LEAF(ShowDeviceType, Options, "showDeviceType");

struct IsSupportGetRegisterInfo : IInboundData {
    JSON_MESSAGE(IsSupportGetRegisterInfo, "isSupportGetRegisterInfo");

    std::string text;

    void describe(Fields& field) override { field("text", text); }
};

struct VerificationCodeType : IInboundData {
    JSON_MESSAGE(VerificationCodeType, "verificationCodeType");

    std::string opt;
    std::string text;

    void describe(Fields& field) override
    {
        field("opt", opt);
        field("text", text);
    }
};

struct VerificationCode : IInboundData {
    JSON_MESSAGE(VerificationCode, "VerificationCode");

    VerificationCodeType verificationCodeType;
    std::string verificationCodeModify;

    void describe(Fields& field) override
    {
        field("verificationCodeType", verificationCodeType);
        field("verificationCodeModify", verificationCodeModify);
    }
};

struct DownloadRightControllerAudio : IInboundData {
    JSON_MESSAGE(DownloadRightControllerAudio, "DownloadRightControllerAudio");

    AudioID audioID;

    void describe(Fields& field) override { field("audioID", audioID); }
};

struct UploadRightControllerAudio : IInboundData {
    JSON_MESSAGE(UploadRightControllerAudio, "UploadRightControllerAudio");

    AudioID audioID;

    void describe(Fields& field) override { field("audioID", audioID); }
};

struct SupportedFunc : IInboundData {
    JSON_MESSAGE(SupportedFunc, "SupportedFunc");

    std::vector<std::string> SupportedFuncList;

    void describe(Fields& field) override { field("SupportedFuncList", SupportedFuncList); }
};

} // namespace protocol
