// How each channel of a device is working: whether it records, its signal and hardware, its bitrates, the clients
// connected to it and the battery of a camera that has one. The device answers for all its channels at once.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace devices {

struct ConnectedClient {
    /// "0.0.0.0" when the client is reached over IPv6 only.
    std::string ipv4 = "0.0.0.0";
    /// "::" when the client is reached over IPv4 only.
    std::string ipv6 = "::";
};

struct ChannelWorkState {
    /// What a camera without a battery reports for it.
    static constexpr int kNoBattery = 101;

    bool recording = false;
    bool signalLost = false;
    bool hardwareFault = false;
    /// Bits a second, of the stream that the channel sends and of all its streams together.
    int32_t channelBitrate = 0;
    int32_t totalBitrate = 0;
    std::vector<ConnectedClient> clients;
    int32_t ipChannelConnections = 0;
    int batteryPercentage = kNoBattery;
};

struct WorkState {
    /// By channel number, one entry for each channel of the device.
    std::map<int, ChannelWorkState> channels;
    /// How often a client has asked for the work state of the device, for tests.
    unsigned queries = 0;
};

/// What a channel reports until a test or the site changes it: a simulated camera's recorder records what it films.
ChannelWorkState defaultWorkState(bool simulated);

} // namespace devices
