/*
 * Reads and writes the stream key check through fixed-size SDK records, which start zeroed, and
 * turns the SDK's outcome into an error pair.
 */
#include "ConfigCapXML.h"

#include <QuarnNetSDK/QuarnNetSDK.h>

#include <Bedrock/ErrorPairs.h>

#include <algorithm>

namespace FeatureMatrix {
namespace {

constexpr int kWholeDevice = -1;

bool sdkResult(bool succeeded, Bedrock::Error::ErrorCode& error)
{
    // The SDK's error is read here at once, before another SDK call could replace it; success
    // gives kNoError without asking.
    error = succeeded ? Bedrock::Error::kNoError
                      : Bedrock::Error::ErrorCode{Bedrock::Error::kDeviceModule, static_cast<int>(QDEV_GetLastError())};
    return succeeded;
}

// Fails for a text that does not fit, rather than cutting it.
template <size_t N> bool copyInto(char (&field)[N], const std::string& text)
{
    // One char is kept for the terminator: a field of eight takes seven characters and refuses
    // eight.
    if (text.size() >= N)
        return false;
    std::copy(text.begin(), text.end(), field);
    field[text.size()] = '\0';
    return true;
}

} // namespace

bool ConfigCapXML::GetCheckInfoCfg(NetworkCap& cap, Bedrock::Error::ErrorCode& error, int login)
{
    QDEV_CHECK_INFO_CAP record{};
    if (!sdkResult(QDEV_GetDVRConfig(login, QDEV_GET_CHECK_INFO_CAP, kWholeDevice, &record, sizeof record), error))
        return false;
    cap.isSupportCheckInfo = record.checkSupported != 0;
    return true;
}

bool ConfigCapXML::SetCheckInfoCfg(const CheckInfoCfg& cfg, std::string& response, Bedrock::Error::ErrorCode& error,
                                   int login)
{
    QDEV_CHECK_INFO record{};
    record.size = sizeof record;
    // Both texts are checked before the device is called, so an oversized one sends nothing and
    // leaves `response` untouched.
    if (!copyInto(record.challenge, cfg.challenge) || !copyInto(record.digest, cfg.digest)) {
        error = Bedrock::Error::kInvalidParameter;
        return false;
    }
    const bool accepted = QDEV_SetDVRConfig(login, QDEV_SET_CHECK_INFO, kWholeDevice, &record, sizeof record);
    response = accepted ? "OK" : std::string();
    return sdkResult(accepted, error);
}

} // namespace FeatureMatrix
