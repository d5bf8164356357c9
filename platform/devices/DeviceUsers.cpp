#include "DeviceUsers.h"

#include <algorithm>

namespace devices {
namespace {

struct DefaultUser {
    const char* name;
    int indexId;
};

// The operator is the account that the site's simulated cameras name in their addresses.
constexpr DefaultUser kDefaultUsers[] = {{"admin", 1}, {"operator", 2}};

} // namespace

const DeviceUser* DeviceUsers::find(int indexId) const
{
    const auto found =
        std::find_if(users.begin(), users.end(), [&](const DeviceUser& u) { return u.indexId == indexId; });
    return found == users.end() ? nullptr : &*found;
}

DeviceUsers defaultUsers(const std::vector<int>& channels)
{
    DeviceUsers accounts;
    for (const DefaultUser& row : kDefaultUsers) {
        DeviceUser& user = accounts.users.emplace_back();
        user.name = row.name;
        user.indexId = row.indexId;
        for (const int channel : channels)
            user.channels[channel] = ChannelRemoteRights{};
    }
    return accounts;
}

} // namespace devices
