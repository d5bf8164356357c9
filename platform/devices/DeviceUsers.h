// The accounts of a device, and what each of them may do from a client with each of the device's channels.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace devices {

/// What a user may do with one channel from a client. Each right is a byte flag, in the order in which the device
/// sends them.
struct ChannelRemoteRights {
    uint8_t preview = 1;
    uint8_t playback = 1;
    uint8_t download = 1;
    /// Playing the records with their privacy masks lifted.
    uint8_t unmaskedPlayback = 1;
};
static_assert(sizeof(ChannelRemoteRights) == 4);

struct DeviceUser {
    std::string name;
    /// The number by which the device knows the account in its requests.
    int indexId = 0;
    /// By channel number; a channel that is not listed may not be used at all.
    std::map<int, ChannelRemoteRights> channels;
};

struct DeviceUsers {
    std::vector<DeviceUser> users;

    /// Null when there is no such account.
    const DeviceUser* find(int indexId) const;
};

/// The administrator and the operator under whom the site logs in, each with every right on these channels.
DeviceUsers defaultUsers(const std::vector<int>& channels);

} // namespace devices
