// The device's capability and configuration documents that this system reads and writes, over the device network
// SDK. A call that fails leaves the SDK's last error as it found it, and gives that error as well.
#pragma once

#include "ChannelsStatus.h"
#include "PTZAbility.h"

#include <Bedrock/Error.h>

#include <string>

namespace FeatureMatrix {

struct NetworkCap {
    /// The device checks the stream key that a client proves that it knows.
    bool isSupportCheckInfo = false;
};

struct CheckInfoCfg {
    std::string challenge;
    /// What the challenge and the key digest to, in hexadecimal.
    std::string digest;
};

class ConfigCapXML {
public:
    static bool GetCheckInfoCfg(NetworkCap& cap, Bedrock::Error::ErrorCode& error, int login);
    /// `response` is the device's answer; it says nothing beyond the result.
    static bool SetCheckInfoCfg(const CheckInfoCfg& cfg, std::string& response, Bedrock::Error::ErrorCode& error,
                                int login);
    /// Fills what the document of one channel, numbered as the device's HTTP interface numbers it, says.
    static bool GetSingleChannelStatus(ChannelsStatus& status, Bedrock::Error::ErrorCode& error, int login,
                                       int channel);

    /// Whether the device follows a person that the operator marks on the picture.
    static bool getManualPersonTrackCap(ManualPersonTrackCap& cap, int& errorCode, int login);
    /// Measures the distance to what the picture's centre shows.
    static bool SetManualRangingXML(bool enable, int& errorCode, int login, int channel);
};

} // namespace FeatureMatrix
