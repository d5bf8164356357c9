// A user's feedback to the Brio partner cloud.
#pragma once

#include <JSONStruct/JSONStruct.h>

namespace protocol {

/// An attached file. Its document name does begin with a blank.
struct BrioAttachmentInfo : IInboundData {
    JSON_MESSAGE(BrioAttachmentInfo, " BrioAttachmentInfo");

    std::string FilePath;
    std::string FileSuffix;
    int32_t FileSize = 0;

    void describe(Fields& field) override
    {
        field("FilePath", FilePath);
        field("FileSuffix", FileSuffix);
        field("FileSize", FileSize);
    }
};

struct BrioFeedbackInfo : IInboundData {
    JSON_MESSAGE(BrioFeedbackInfo, "BrioFeedbackInfo");

    std::string Title;
    std::string ClientVersion;
    std::string QuestionType;
    std::string QuestionDes;
    std::vector<BrioAttachmentInfo> AttachmentInfoList;
    std::string DevInfo;
    std::string EmailAddr;

    void describe(Fields& field) override
    {
        field("Title", Title);
        field("ClientVersion", ClientVersion);
        field("QuestionType", QuestionType);
        field("QuestionDes", QuestionDes);
        field("AttachmentInfoList", AttachmentInfoList);
        field("DevInfo", DevInfo);
        field("EmailAddr", EmailAddr);
    }
};

struct BrioFeedbackInfoResponseData : IReturnData {
    JSON_RECORD(BrioFeedbackInfoResponseData);

    int32_t ErrorCode = 0;
    std::string ErrorMsg;

    void describe(Fields& field) override
    {
        field("ErrorCode", ErrorCode);
        field("ErrorMsg", ErrorMsg);
    }
};

} // namespace protocol
