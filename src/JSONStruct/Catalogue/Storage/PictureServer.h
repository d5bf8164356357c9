// A picture server and the cloud storage behind it, and what a device accepts for them.
#pragma once

#include <JSONStruct/CapabilityLeaves.h>

namespace protocol {

CAPABILITY_LEAF(CloudManageHttpPort, AtRange, "cloudManageHttpPort");
CAPABILITY_LEAF(CloudTransDataPort, AtRange, "cloudTransDataPort");
CAPABILITY_LEAF(CloudCmdPort, AtRange, "cloudCmdPort");
CAPABILITY_LEAF(CloudHeartBeatPort, AtRange, "cloudHeartBeatPort");
CAPABILITY_LEAF(CloudStorageHttpPort, AtRange, "cloudStorageHttpPort");
CAPABILITY_LEAF(CloudUsername, AtRange, "cloudUsername");
CAPABILITY_LEAF(CloudPassword, AtRange, "cloudPassword");
CAPABILITY_LEAF(CloudPoolId, AtRange, "cloudPoolId");
CAPABILITY_LEAF(ClouldProtocolVersion, AtRange, "clouldProtocolVersion");
CAPABILITY_LEAF(ClouldAccessKey, AtRange, "clouldAccessKey");
CAPABILITY_LEAF(ClouldSecretKey, AtRange, "clouldSecretKey");
CAPABILITY_LEAF(HostName, AtRange, "hostName");
CAPABILITY_LEAF(Ipv4Address, AtRange, "ipv4Address");
CAPABILITY_LEAF(Ipv6Address, AtRange, "ipv6Address");
CAPABILITY_LEAF(PortNo, AtRange, "portNo");
CAPABILITY_LEAF(PictureServerType, AtOptions, "pictureServerType");
CAPABILITY_LEAF(AddressingFormatType, AtOptions, "addressingFormatType");

struct CloudStorage : IInboundData {
    JSON_MESSAGE(CloudStorage, "cloudStorage");

    int32_t cloudManageHttpPort = 0;
    int32_t cloudTransDataPort = 0;
    int32_t cloudCmdPort = 0;
    int32_t cloudHeartBeatPort = 0;
    int32_t cloudStorageHttpPort = 0;
    std::string cloudUsername;
    std::string cloudPassword;
    int32_t cloudPoolId = 0;
    std::string clouldProtocolVersion;
    std::string clouldAccessKey;
    std::string clouldSecretKey;

    void describe(Fields& field) override
    {
        field("cloudManageHttpPort", cloudManageHttpPort);
        field("cloudTransDataPort", cloudTransDataPort);
        field("cloudCmdPort", cloudCmdPort);
        field("cloudHeartBeatPort", cloudHeartBeatPort);
        field("cloudStorageHttpPort", cloudStorageHttpPort);
        field("cloudUsername", cloudUsername);
        field("cloudPassword", cloudPassword);
        field("cloudPoolId", cloudPoolId);
        field("clouldProtocolVersion", clouldProtocolVersion);
        field("clouldAccessKey", clouldAccessKey);
        field("clouldSecretKey", clouldSecretKey);
    }
};

struct PictureServerInformation : IInboundData {
    JSON_MESSAGE(PictureServerInformation, "PictureServerInformation");

    std::string pictureServerType;
    std::string addressingFormatType;
    std::string hostName;
    std::string ipv4Address;
    std::string ipv6Address;
    int32_t portNo = 0;
    CloudStorage cloudStorage;

    void describe(Fields& field) override
    {
        field("pictureServerType", pictureServerType);
        field("addressingFormatType", addressingFormatType);
        field("hostName", hostName);
        field("ipv4Address", ipv4Address);
        field("ipv6Address", ipv6Address);
        field("portNo", portNo);
        field("cloudStorage", cloudStorage);
    }
};

struct CloudStorageCap : IInboundData {
    JSON_MESSAGE(CloudStorageCap, "cloudStorage");

    CloudManageHttpPort cloudManageHttpPort;
    CloudTransDataPort cloudTransDataPort;
    CloudCmdPort cloudCmdPort;
    CloudHeartBeatPort cloudHeartBeatPort;
    CloudStorageHttpPort cloudStorageHttpPort;
    CloudUsername cloudUsername;
    CloudPassword cloudPassword;
    CloudPoolId cloudPoolId;
    ClouldProtocolVersion clouldProtocolVersion;
    ClouldAccessKey clouldAccessKey;
    ClouldSecretKey clouldSecretKey;

    void describe(Fields& field) override
    {
        field("cloudManageHttpPort", cloudManageHttpPort);
        field("cloudTransDataPort", cloudTransDataPort);
        field("cloudCmdPort", cloudCmdPort);
        field("cloudHeartBeatPort", cloudHeartBeatPort);
        field("cloudStorageHttpPort", cloudStorageHttpPort);
        field("cloudUsername", cloudUsername);
        field("cloudPassword", cloudPassword);
        field("cloudPoolId", cloudPoolId);
        field("clouldProtocolVersion", clouldProtocolVersion);
        field("clouldAccessKey", clouldAccessKey);
        field("clouldSecretKey", clouldSecretKey);
    }
};

struct PictureServerInformationCap : IInboundData {
    JSON_MESSAGE(PictureServerInformationCap, "PictureServerInformation");

    PictureServerType pictureServerType;
    AddressingFormatType addressingFormatType;
    HostName hostName;
    Ipv4Address ipv4Address;
    Ipv6Address ipv6Address;
    PortNo portNo;
    CloudStorageCap cloudStorage;

    void describe(Fields& field) override
    {
        field("pictureServerType", pictureServerType);
        field("addressingFormatType", addressingFormatType);
        field("hostName", hostName);
        field("ipv4Address", ipv4Address);
        field("ipv6Address", ipv6Address);
        field("portNo", portNo);
        field("cloudStorage", cloudStorage);
    }
};

} // namespace protocol
