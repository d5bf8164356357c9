// The HTTP hosts that a device notifies, and what it accepts for them.
#pragma once

#include <JSONStruct/CapabilityLeaves.h>
#include <JSONStruct/Catalogue/AccessAbilities/FingerprintDeletionAbility.h>
#include <JSONStruct/Catalogue/Storage/PictureServer.h>

namespace protocol {

CAPABILITY_LEAF(ProtocolType, Options, "protocolType");
CAPABILITY_LEAF(ParameterFormatType, Options, "parameterFormatType");
CAPABILITY_LEAF(IpAddressOpt, Options, "ipAddress");
CAPABILITY_LEAF(PasswordLen, Range, "passwordLen");
CAPABILITY_LEAF(HttpAuthenticationMethod, Options, "httpAuthenticationMethod");

struct HttpHostNotification : IInboundData {
    JSON_MESSAGE(HttpHostNotification, "HttpHostNotification");

    int32_t id = 0;
    std::string url;
    std::string protocolType;
    std::string parameterFormatType;
    std::string addressingFormatType;
    std::string ipAddress;
    int32_t portNo = 0;
    std::string userName;
    std::string password;
    std::string httpAuthenticationMethod;

    void describe(Fields& field) override
    {
        field("id", id);
        field("url", url);
        field("protocolType", protocolType);
        field("parameterFormatType", parameterFormatType);
        field("addressingFormatType", addressingFormatType);
        field("ipAddress", ipAddress);
        field("portNo", portNo);
        field("userName", userName);
        field("password", password);
        field("httpAuthenticationMethod", httpAuthenticationMethod);
    }
};

/// A bare array in both directions.
struct OrbiskEventHosts : IInboundData {
    JSON_MESSAGE(OrbiskEventHosts, "HttpHostNotificationList");

    std::vector<HttpHostNotification> hosts;

    void describe(Fields& field) override { field("hosts", hosts).readFromRoot().writtenAsRoot(); }
};

/// A range without a minimum.
struct UrlLen : IInboundData {
    JSON_MESSAGE(UrlLen, "urlLen");

    int32_t max = 0;

    void describe(Fields& field) override { field("max", max); }
};

/// The address format and the port are shared with the picture server, so their keys alone carry an "@".
struct HttpHostNotificationCap : IInboundData {
    JSON_MESSAGE(HttpHostNotificationCap, "HttpHostNotificationCap");

    int32_t hostNumber = 0;
    UrlLen urlLen;
    ProtocolType protocolType;
    ParameterFormatType parameterFormatType;
    AddressingFormatType addressingFormatType;
    std::string hostName;
    IpAddressOpt ipAddress;
    PortNo portNo;
    UserNameLen userNameLen;
    PasswordLen passwordLen;
    HttpAuthenticationMethod httpAuthenticationMethod;

    void describe(Fields& field) override
    {
        field("hostNumber", hostNumber);
        field("urlLen", urlLen);
        field("protocolType", protocolType);
        field("parameterFormatType", parameterFormatType);
        field("addressingFormatType", addressingFormatType);
        field("hostName", hostName);
        field("ipAddress", ipAddress);
        field("portNo", portNo);
        field("userNameLen", userNameLen);
        field("passwordLen", passwordLen);
        field("httpAuthenticationMethod", httpAuthenticationMethod);
    }
};

} // namespace protocol
