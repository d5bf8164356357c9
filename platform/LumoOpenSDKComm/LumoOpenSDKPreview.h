// The consumer cloud's talk with a device, within the cloud session of a preview. The cloud reaches the device by its
// identity, which for the devices of this site is the device's GUID.
#pragma once

#include <map>
#include <memory>
#include <mutex>
#include <string>

namespace quarn {
class CVoiceCom;
}

namespace LumoOpenSDKComm {

class CLumoOpenSDKPreview {
public:
    CLumoOpenSDKPreview();
    ~CLumoOpenSDKPreview();

    /// One talk per session; false, with the last error, when the device cannot be reached or turns it down.
    bool StartVoiceTalk(const std::string& session, const std::string& deviceIdentity, int channel);
    /// False when the session has no talk.
    bool StopVoiceTalk(const std::string& session);

private:
    std::mutex m_mutex;
    std::map<std::string, std::unique_ptr<quarn::CVoiceCom>> m_talks;
};

} // namespace LumoOpenSDKComm
