// The accounts of a device and the rights that each of them has from a client on the device's channels.
#pragma once

#include <cstdint>
#include <map>
#include <string>

namespace FeatureMatrix {

/// Each query returns false on failure, with the code of the error pair in `errorCode` and the pair as the last
/// error. Any thread may ask; the answers may take as long as the device does.

struct AllUserInfo {
    explicit AllUserInfo(const std::string& document = {}) : source(document) {}
    std::string source;
    /// The device's number for each account, by its name.
    std::map<std::string, int> userIndexIds;

    static bool GetUserIndexId(AllUserInfo& info, int& errorCode, int login, const std::string& extra);
};

/// What an account may do with one channel; each flag is a byte, in the order of the device's record.
struct ChannelRemotePermission {
    uint8_t preview = 0;
    uint8_t playback = 0;
    uint8_t download = 0;
    /// Playing the records with their privacy masks lifted.
    uint8_t unmaskedPlayback = 0;
};
static_assert(sizeof(ChannelRemotePermission) == 4);

struct UserRemotePermission {
    explicit UserRemotePermission(const std::string& document = {}) : source(document) {}
    std::string source;
    /// By the channel's number in the device's HTTP interface; a channel that the account may not use is absent.
    std::map<int, ChannelRemotePermission> channels;

    static bool GetUserRemotePermissionAbility(UserRemotePermission& permission, int& errorCode, int login,
                                               int userIndexId, const std::string& extra);
};

} // namespace FeatureMatrix
