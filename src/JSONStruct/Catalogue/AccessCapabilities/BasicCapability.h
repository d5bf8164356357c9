// The hardware and software of a device.
#pragma once

#include <JSONStruct/CapabilityLeaves.h>

namespace protocol {

CAPABILITY_LEAF(ElectroLockNoCap, Range, "electroLockNo");
CAPABILITY_LEAF(LocalRs485NoCap, Range, "localRs485No");
CAPABILITY_LEAF(SemiDuplexRS485NoCap, Range, "semiDuplexRS485No");

struct RS485Cap : IInboundData {
    JSON_MESSAGE(RS485Cap, "RS485");

    LocalRs485NoCap localRs485No;
    SemiDuplexRS485NoCap semiDuplexRS485No;

    void describe(Fields& field) override
    {
        field("localRs485No", localRs485No);
        field("semiDuplexRS485No", semiDuplexRS485No);
    }
};

struct HardwareCap : IInboundData {
    JSON_MESSAGE(HardwareCap, "HardwareCapability");

    std::string HardwareVersion;
    std::string AlarmInPortNum;
    std::string AlarmOutPortNum;
    std::string RS232Num;
    std::string RS485Num;
    std::string NetworkPortNum;
    std::string USBNum;
    std::string ResetSupport;
    std::string CompleteRestoreSupport;
    RS485Cap RS485;
    ElectroLockNoCap electroLockNo;

    void describe(Fields& field) override
    {
        field("HardwareVersion", HardwareVersion);
        field("AlarmInPortNum", AlarmInPortNum);
        field("AlarmOutPortNum", AlarmOutPortNum);
        field("RS232Num", RS232Num);
        field("RS485Num", RS485Num);
        field("NetworkPortNum", NetworkPortNum);
        field("USBNum", USBNum);
        field("ResetSupport", ResetSupport);
        field("CompleteRestoreSupport", CompleteRestoreSupport);
        field("RS485", RS485);
        field("electroLockNo", electroLockNo);
    }
};

struct NeedRebootCap : IInboundData {
    JSON_MESSAGE(NeedRebootCap, "NeedReboot");

    std::string ImportConfigurationFileReboot;
    std::string RestoreConfig;
    std::string NetPortChange;
    std::string CompleteRestoreReboot;
    std::string MTUChange;
    std::string DeviceLanguageChange;
    std::string CardReaderFPAlgorithmUpgradeReboot;
    std::string DeviceUpgradeReboot;
    std::string UbootUpgradeReboot;

    void describe(Fields& field) override
    {
        field("ImportConfigurationFileReboot", ImportConfigurationFileReboot);
        field("RestoreConfig", RestoreConfig);
        field("NetPortChange", NetPortChange);
        field("CompleteRestoreReboot", CompleteRestoreReboot);
        field("MTUChange", MTUChange);
        field("DeviceLanguageChange", DeviceLanguageChange);
        field("CardReaderFPAlgorithmUpgradeReboot", CardReaderFPAlgorithmUpgradeReboot);
        field("DeviceUpgradeReboot", DeviceUpgradeReboot);
        field("UbootUpgradeReboot", UbootUpgradeReboot);
    }
};

struct SoftwareCap : IInboundData {
    JSON_MESSAGE(SoftwareCap, "SoftwareCapability");

    std::string RonxVersion;
    std::string MaxLoginNum;
    std::string NotSupportInputOutputConfigFile;
    NeedRebootCap NeedReboot;
    std::string isSupportClientProxyWEB;
    std::string WEBLocation;
    std::string deviceId;

    void describe(Fields& field) override
    {
        field("RonxVersion", RonxVersion);
        field("MaxLoginNum", MaxLoginNum);
        field("NotSupportInputOutputConfigFile", NotSupportInputOutputConfigFile);
        field("NeedReboot", NeedReboot);
        field("isSupportClientProxyWEB", isSupportClientProxyWEB);
        field("WEBLocation", WEBLocation);
        field("deviceId", deviceId);
    }
};

struct BasicCap : IInboundData {
    JSON_MESSAGE(BasicCap, "BasicCapability");

    HardwareCap HardwareCapability;
    SoftwareCap SoftwareCapability;

    void describe(Fields& field) override
    {
        field("HardwareCapability", HardwareCapability);
        field("SoftwareCapability", SoftwareCapability);
    }
};

} // namespace protocol
