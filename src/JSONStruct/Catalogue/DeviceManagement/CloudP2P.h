// The configuration, accounts and capabilities of the cloud P2P service.
#pragma once

#include <JSONStruct/JSONStruct.h>

namespace protocol {

struct CloudP2PConfigs : IReturnData {
    JSON_RECORD(CloudP2PConfigs);

    std::string authAddr;
    std::string openAddr;
    std::string appKey;
    std::string appSecret;
    std::string pushSecret;
    std::string loginVersion;
    std::string QuarnLoginAuthAddr;

    void describe(Fields& field) override
    {
        field("authAddr", authAddr);
        field("openAddr", openAddr);
        field("appKey", appKey);
        field("appSecret", appSecret);
        field("pushSecret", pushSecret);
        field("loginVersion", loginVersion);
        field("QuarnLoginAuthAddr", QuarnLoginAuthAddr);
    }
};

struct CloudP2PConfigsData : IReturnData {
    JSON_RECORD(CloudP2PConfigsData);

    CloudP2PConfigs cloudP2PConfigs;

    void describe(Fields& field) override { field("cloudP2PConfigs", cloudP2PConfigs); }
};

struct CloudP2PAccountResult : IReturnData {
    JSON_RECORD(CloudP2PAccountResult);

    std::string name;
    std::string accessToken;
    std::string areaDomain;
    std::string userToken;
    bool online = false;

    void describe(Fields& field) override
    {
        field("name", name);
        field("accessToken", accessToken);
        field("areaDomain", areaDomain);
        field("userToken", userToken);
        field("online", online);
    }
};

struct CloudP2PAccountResultData : IReturnData {
    JSON_RECORD(CloudP2PAccountResultData);

    protocol::CloudP2PAccountResult CloudP2PAccountResult;

    void describe(Fields& field) override { field("CloudP2PAccountResult", CloudP2PAccountResult); }
};

/// Hands an account over. Its document name does begin with a blank.
struct CloudP2PAccountInfo : IInboundData {
    JSON_MESSAGE(CloudP2PAccountInfo, " CloudP2PAccountInfo");

    std::string accessToken;
    std::string areaDomain;
    std::string tokenFileName;
    std::string tokenFileContent;
    std::string userToken;

    void describe(Fields& field) override
    {
        field("accessToken", accessToken);
        field("areaDomain", areaDomain);
        field("tokenFileName", tokenFileName);
        field("tokenFileContent", tokenFileContent);
        field("userToken", userToken);
    }
};

struct CloudP2PCapabilities : IReturnData {
    JSON_RECORD(CloudP2PCapabilities);

    int32_t supportVideoLevel = 0;
    bool supportVoiceTalk = false;
    int32_t supportPTZ = 0; // a number, unlike supportVoiceTalk
    int32_t videoLev = 0;
    std::string shared;
    std::string sptExtShort;

    void describe(Fields& field) override
    {
        field("supportVideoLevel", supportVideoLevel);
        field("supportVoiceTalk", supportVoiceTalk);
        field("supportPTZ", supportPTZ);
        field("videoLev", videoLev);
        field("shared", shared);
        field("sptExtShort", sptExtShort);
    }
};

struct CloudP2PCapabilitiesData : IReturnData {
    JSON_RECORD(CloudP2PCapabilitiesData);

    CloudP2PCapabilities cloudP2PCapabilities;

    void describe(Fields& field) override { field("cloudP2PCapabilities", cloudP2PCapabilities); }
};

} // namespace protocol
