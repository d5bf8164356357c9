#include "LumoOpenSDKPreview.h"

#include <Bedrock/Error.h>
#include <Bedrock/ErrorPairs.h>
#include <QuarnNetSDK/VoiceCom.h>
#include <devices/DeviceRegistry.h>

namespace LumoOpenSDKComm {

CLumoOpenSDKPreview::CLumoOpenSDKPreview() = default;

CLumoOpenSDKPreview::~CLumoOpenSDKPreview() = default;

bool CLumoOpenSDKPreview::StartVoiceTalk(const std::string& session, const std::string& deviceIdentity, int channel)
{
    if (session.empty())
        return false;
    auto device = devices::CDeviceRegistry::Instance()->find(deviceIdentity);
    if (!device) {
        Bedrock::Error::SetLastError(Bedrock::Error::kDeviceOffline);
        return false;
    }
    auto talk = std::make_unique<quarn::CVoiceCom>(std::move(device), channel, nullptr, nullptr,
                                                   devices::VoiceSession::Route::Cloud);
    if (const auto refusal = talk->start()) {
        Bedrock::Error::SetLastError(*refusal);
        return false;
    }
    const std::lock_guard lock(m_mutex);
    m_talks[session] = std::move(talk);
    return true;
}

bool CLumoOpenSDKPreview::StopVoiceTalk(const std::string& session)
{
    std::unique_ptr<quarn::CVoiceCom> talk;
    {
        const std::lock_guard lock(m_mutex);
        const auto found = m_talks.find(session);
        if (found == m_talks.end())
            return false;
        talk = std::move(found->second);
        m_talks.erase(found);
    }
    talk->stop();
    return true;
}

} // namespace LumoOpenSDKComm
