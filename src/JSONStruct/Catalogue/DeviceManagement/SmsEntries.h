// The SMS entries of the client, each an alias, an address and a port.
#pragma once

#include <JSONStruct/JSONStruct.h>

namespace protocol {

struct SmsAddInfo : IInboundData {
    JSON_MESSAGE(SmsAddInfo, "smsAddInfo");

    std::string alias;
    std::vector<std::string> ipList;
    int32_t port = 0;

    void describe(Fields& field) override
    {
        field("alias", alias);
        field("ipList", ipList);
        field("port", port);
    }
};

struct SmsResult : IReturnData {
    JSON_RECORD(SmsResult);

    std::string alias;
    std::string guid;
    std::string code;

    void describe(Fields& field) override
    {
        field("alias", alias);
        field("guid", guid);
        field("code", code);
    }
};

struct SmsResultListData : IReturnData {
    JSON_RECORD(SmsResultListData);

    std::vector<SmsResult> smsResultList;

    void describe(Fields& field) override { field("smsResultList", smsResultList); }
};

struct SmsResponse : IReturnData {
    JSON_RECORD(SmsResponse);

    std::string guid;
    std::string alias;
    std::string ip;
    int32_t port = 0;

    void describe(Fields& field) override
    {
        field("guid", guid);
        field("alias", alias);
        field("ip", ip);
        field("port", port);
    }
};

struct SmsResponseListData : IReturnData {
    JSON_RECORD(SmsResponseListData);

    std::vector<SmsResponse> smsResponseList;

    void describe(Fields& field) override { field("smsResponseList", smsResponseList); }
};

struct SmsResponseData : IReturnData {
    JSON_RECORD(SmsResponseData);

    SmsResponse smsResponse;

    void describe(Fields& field) override { field("smsResponse", smsResponse); }
};

struct SmsGuidList : IInboundData {
    JSON_MESSAGE(SmsGuidList, "smsGuidList");

    std::vector<std::string> guidList;

    void describe(Fields& field) override { field("guidList", guidList); }

    bool validate(std::string& error) const override;
};

/// New values for an entry; only the keys that are given are checked.
struct SmsModificationReq : IInboundData {
    JSON_MESSAGE(SmsModificationReq, "smsModificationReq");

    std::string alias;
    std::string ip;
    int32_t port = 0;

    void describe(Fields& field) override
    {
        field("alias", alias);
        field("ip", ip);
        field("port", port);
    }

    bool validate(std::string& error) const override;
};

} // namespace protocol
