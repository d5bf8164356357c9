/*
 * Builds the offer for one camera from the struct's defaults by switching entries off: the channel
 * is looked at first, then the kind of device, then its class, and the client-wide stream setting
 * last.
 */
#include "CameraMenuOffer.h"

#include <WatchDeckPlugin/logical/PluginContext.h>
#include <ovixzentor/ICamera.h>
#include <ovixzentor/IVideoSystemConfig.h>

using namespace ovixzentor;

namespace WatchDeckPlugin {

CameraMenuOffer CameraMenuOffer::For(const ICamera& camera)
{
    CameraMenuOffer offer;
    // A zero channel leaves here with streamTypes still 0, so its stream menu lists no single
    // stream type.
    if (camera.getCameraChannelData().channelKind == Channel::ZeroChannel) {
        offer.status = false;
        return offer;
    }

    const CameraDeviceData device = camera.getCameraDeviceData();
    const int displayMask = camera.getStreamParam().displayMask;
    if (device.linkKind == Device::CloudLink) {
        offer.status = offer.timeSync = offer.allStreamTypes = false;
        offer.videoLevels = true;
    } else if (device.deviceCategory == Device::TranscodeOnlyDevice) {
        offer.status = offer.timeSync = offer.allStreamTypes = offer.remoteConfig = false;
        offer.streamTypes = displayMask & Stream::kMainAndSubDisplayMask;
    } else {
        offer.streamTypes = displayMask;
    }

    // Comes after the branches above, so it overrules what they allowed.
    if (device.classCode == Device::NoStreamChoiceClass)
        offer.streamMenu = offer.allStreamTypes = offer.remoteConfig = false;
    offer.streamLocked = IsStreamChoiceLocked();
    return offer;
}

bool IsStreamChoiceLocked()
{
    const IVideoSystemConfig* config = CPluginContext::Instance()->GetVideoSystemConfig();
    return config && config->isAutoChangeStreamType();
}

} // namespace WatchDeckPlugin
