/*
 * Answers two questions about the accounts of a logged-in device: which index belongs to which
 * name, and what one account may do on the channels. Both queries fetch the accounts anew through
 * one helper, which also reports a failed fetch, and change the caller's result only after nothing
 * can fail any more.
 */
#include "UserPermissions.h"

#include <Bedrock/ErrorPairs.h>
#include <devices/DeviceRegistry.h>

namespace FeatureMatrix {
namespace {

using devices::Refusal;

/// Reads the accounts of the device behind the login, or fails with the device's answer.
bool readUsers(int& errorCode, int login, devices::DeviceUsers& users)
{
    const auto device = devices::CDeviceRegistry::Instance()->findByLogin(login);
    // A login without a device becomes a refusal too, so both failures leave through the same
    // branch.
    const Refusal refusal = device ? device->users().fetch(users) : Refusal(Bedrock::Error::kNotLoggedIn);
    if (refusal) {
        errorCode = refusal->code;
        Bedrock::Error::SetLastError(*refusal);
        return false;
    }
    errorCode = 0;
    return true;
}

} // namespace

bool AllUserInfo::GetUserIndexId(AllUserInfo& info, int& errorCode, int login, const std::string& /*extra*/)
{
    devices::DeviceUsers users;
    if (!readUsers(errorCode, login, users))
        return false;
    info.userIndexIds.clear();
    // Should two accounts share a name, the later one's index stays.
    for (const devices::DeviceUser& user : users.users)
        info.userIndexIds[user.name] = user.indexId;
    return true;
}

bool UserRemotePermission::GetUserRemotePermissionAbility(UserRemotePermission& permission, int& errorCode, int login,
                                                          int userIndexId, const std::string& /*extra*/)
{
    devices::DeviceUsers users;
    if (!readUsers(errorCode, login, users))
        return false;
    const devices::DeviceUser* user = users.find(userIndexId);
    // An index that no account has counts as a wrong parameter, and the channels keep their
    // earlier content.
    if (!user) {
        errorCode = Bedrock::Error::kInvalidParameter.code;
        Bedrock::Error::SetLastError(Bedrock::Error::kInvalidParameter);
        return false;
    }
    permission.channels.clear();
    for (const auto& [channel, rights] : user->channels)
        permission.channels[channel] = {rights.preview, rights.playback, rights.download, rights.unmaskedPlayback};
    return true;
}

} // namespace FeatureMatrix
