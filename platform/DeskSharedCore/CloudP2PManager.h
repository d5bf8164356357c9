// The consumer-cloud account, through which cloud devices are reached.
#pragma once

#include <Bedrock/Singleton.h>
#include <ovixzentor/UserID.h>

#include <atomic>

namespace desksharedcore {

class CCloudP2PManager : public Bedrock::CSingleton<CCloudP2PManager> {
public:
    bool isTarnConnectLogin() const { return m_loggedIn; }
    void setTarnConnectLogin(bool loggedIn) { m_loggedIn = loggedIn; }

    /// The account's devices come with the site, so no list is ever being fetched.
    bool isGetDevListEx() const { return false; }
    bool isGetDevListExFinish() const { return !isGetDevListEx(); }

    /// The login handle of the device with this serial number; kInvalidUserID, with the last error set, while the
    /// account is logged out or the device cannot be reached.
    ovixzentor::UserID getOpenSDKUserID(const std::string& serialNumber) const;

private:
    std::atomic<bool> m_loggedIn{false};
};

} // namespace desksharedcore
