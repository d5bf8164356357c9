/*
 * Reads and switches a dome's tracking through the SDK's configuration calls. Both entry points
 * fetch the whole setting first; the toggle then flips its enable flag and writes the same record
 * back, so the other fields keep the device's values. A refused switch-on may lead, through the
 * caller's question, to a change of the lens multiplier and one more attempt.
 */
#include "DeviceTracking.h"

#include <Bedrock/ErrorPairs.h>
#include <Bedrock/Logger.h>
#include <QuarnNetSDK/QuarnNetSDK.h>
#include <utility_kit/SDKError.h>

namespace OvixPlayWindow {
namespace {

void logFailure(const char* call)
{
    int module = 0;
    int code = 0;
    utility_kit::getLastSDKError(module, code, true);
    LOG_ERROR("%s failed, [%d]-[%d].", call, module, code);
}

bool readTracking(int login, int channel, QDEV_TRACK_CFG& config)
{
    // Cleared first because callers pass an uninitialised record, which the toggle later sends
    // back whole.
    config = {};
    config.size = sizeof config;
    return QDEV_GetDVRConfig(login, QDEV_GET_TRACK_CFG, channel, &config, sizeof config);
}

bool writeTracking(int login, int channel, const QDEV_TRACK_CFG& config)
{
    return QDEV_SetDVRConfig(login, QDEV_SET_TRACK_CFG, channel, &config, sizeof config);
}

/// Sets the lens multiplier to 1, as the dome asks before it tracks. Nothing is written unless it was read, so that
/// the rest of the setting goes back as the device keeps it.
bool setMultiplier(int login, int channel)
{
    QDEV_LENS_MULTIPLIER multiplier{};
    if (!QDEV_GetDVRConfig(login, QDEV_GET_LENS_MULTIPLIER, channel, &multiplier, sizeof multiplier)) {
        logFailure("QDEV_GetDVRConfig");
        return false;
    }
    multiplier.multiplier = 1;
    if (!QDEV_SetDVRConfig(login, QDEV_SET_LENS_MULTIPLIER, channel, &multiplier, sizeof multiplier)) {
        logFailure("QDEV_SetDVRConfig");
        return false;
    }
    return true;
}

} // namespace

int ReadTrackState(int login, int channel)
{
    QDEV_TRACK_CFG config;
    if (!readTracking(login, channel, config)) {
        logFailure("QDEV_GetDVRConfig");
        return TrackUnknown;
    }
    return config.enable ? TrackOn : TrackOff;
}

int ToggleTracking(int login, int channel, const std::function<bool()>& confirmMultiplier)
{
    QDEV_TRACK_CFG config;
    if (!readTracking(login, channel, config))
        return TrackUnknown;

    // A dome that tracks is written with enable 0 and answers TrackOff (1); one that does not
    // takes the path below and answers TrackOn (2).
    if (config.enable) {
        config.enable = 0;
        if (writeTracking(login, channel, config))
            return TrackOff;
        logFailure("QDEV_SetDVRConfig");
        return TrackUnknown;
    }

    config.enable = 1;
    if (writeTracking(login, channel, config))
        return TrackOn;
    // Taken before logFailure, so that nothing done while logging can replace the SDK's last
    // error.
    const bool needsMultiplier = QDEV_GetLastError() == static_cast<uint32_t>(Bedrock::Error::kMultiplierNotSet.code);
    logFailure("QDEV_SetDVRConfig");
    // The order matters: the question is put only for this one error, and the lens is written only
    // after a yes. An empty function counts as a no.
    if (!needsMultiplier || !confirmMultiplier || !confirmMultiplier() || !setMultiplier(login, channel))
        return TrackUnknown;
    return writeTracking(login, channel, config) ? TrackOn : TrackUnknown;
}

} // namespace OvixPlayWindow
