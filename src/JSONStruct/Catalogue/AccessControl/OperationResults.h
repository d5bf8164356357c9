// How a download of credentials, or another command, went for each reader or interface.
#pragma once

#include <JSONStruct/JSONStruct.h>

namespace protocol {

struct CardReaderStatus : IInboundData {
    JSON_MESSAGE(CardReaderStatus, "cardReaderStatus");

    int32_t cardReaderNo = 0;
    std::string cardReaderStatus;
    std::string credentialsNo;
    int32_t credentialsType = 0;

    void describe(Fields& field) override
    {
        field("cardReaderNo", cardReaderNo);
        field("cardReaderStatus", cardReaderStatus);
        field("credentialsNo", credentialsNo);
        field("credentialsType", credentialsType);
    }
};

struct CredDownloadStatus : IInboundData {
    JSON_MESSAGE(CredDownloadStatus, "CredDownloadStatus");

    std::vector<CardReaderStatus> cardReaderStatusList;
    std::string recvStatus = "0-0";

    void describe(Fields& field) override
    {
        field("cardReaderStatusList", cardReaderStatusList);
        field("recvStatus", recvStatus);
    }
};

struct InterfaceResult : IInboundData {
    JSON_MESSAGE(InterfaceResult, "InterfaceResult");

    std::string SingleInterface;
    std::string SingleResult;

    void describe(Fields& field) override
    {
        field("SingleInterface", SingleInterface);
        field("SingleResult", SingleResult);
    }
};

struct ReturnRst : IInboundData {
    JSON_MESSAGE(ReturnRst, "ReturnRst");

    int32_t OperateCommand = 0;
    std::vector<InterfaceResult> InterfaceResultList;

    void describe(Fields& field) override
    {
        field("OperateCommand", OperateCommand);
        field("InterfaceResultList", InterfaceResultList);
    }
};

} // namespace protocol
