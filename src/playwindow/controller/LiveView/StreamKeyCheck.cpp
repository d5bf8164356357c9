#include "StreamKeyCheck.h"

#include <Bedrock/ErrorPairs.h>
#include <Bedrock/GuidUtil.h>
#include <FeatureMatrix/ConfigCapXML.h>
#include <LiveCore/Digest.h>
#include <QuarnNetSDK/QuarnNetSDK.h>

namespace OvixPlayWindow {
namespace {

constexpr size_t kChallengeLength = 32;

} // namespace

bool IsStreamKeyRefused(int login, const std::string& key)
{
    using FeatureMatrix::ConfigCapXML;

    Bedrock::Error::ErrorCode error;
    FeatureMatrix::NetworkCap cap;
    if (!ConfigCapXML::GetCheckInfoCfg(cap, error, login) || !cap.isSupportCheckInfo)
        return false;

    FeatureMatrix::CheckInfoCfg proof;
    proof.challenge = Bedrock::GuidUtil::CreateGuid();
    LiveCore::TargeInfo digest;
    if (!LiveCore::SHAEncrypt(digest, {proof.challenge.substr(0, kChallengeLength) + key}, LiveCore::kSha256Mode))
        return false;
    proof.digest = digest.digest;

    std::string response;
    return !ConfigCapXML::SetCheckInfoCfg(proof, response, error, login)
           && QDEV_GetLastError() == static_cast<uint32_t>(Bedrock::Error::kWrongKeyDigest.code);
}

} // namespace OvixPlayWindow
