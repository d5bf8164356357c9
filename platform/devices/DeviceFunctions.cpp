/*
 * Sets the starting state of a channel's special functions from its spec, and works out which
 * picture of its grid a zoomed zero channel shows. The setup runs from the constructor of
 * `CDevice`, once for each channel.
 */
#include "Device.h"

#include <algorithm>
#include <cmath>

namespace devices {

int ZeroChannelZoom::zoomedPicture() const
{
    if (state != 1 || grid <= 0 || previewNumber == 0)
        return 0;
    // Rounds down to a cell and clamps it: in a grid of 2, 0.6 gives cell 1, and so does 1.0,
    // which would otherwise give 2.
    const auto cell = [this](float fraction) {
        return std::clamp(static_cast<int>(std::floor(fraction * static_cast<float>(grid))), 0, grid - 1);
    };
    // Pictures count from 1, row by row: x 0.6 and y 0.3 in a grid of 2 give 0 * 2 + 1 + 1 = 2.
    return cell(y) * grid + cell(x) + 1;
}

void CDevice::setUpDeviceFunctions(const ChannelSpec& channel)
{
    ChannelFeatures& features = m_channels.at(channel.number);
    if (channel.autoTracking) {
        features.tracking.adjust([&channel](Tracking& tracking) {
            tracking.supported = true;
            tracking.needsMultiplier = channel.trackingNeedsMultiplier;
        });
    }
    if (channel.manualPersonTrack)
        features.dome.adjust([](Dome& dome) { dome.abilities.manualPersonTrack = true; });
    if (channel.zeroChannelGrid > 0)
        features.zeroChannel.adjust([&channel](ZeroChannelZoom& zoom) {
            zoom.grid = channel.zeroChannelGrid;
            zoom.previewNumber = static_cast<uint8_t>(zoom.grid * zoom.grid);
            for (std::size_t i = 0; i < zoom.rest.size(); ++i)
                zoom.rest[i] = static_cast<uint8_t>(0xa0 + i);
        });
    if (channel.isThermal) {
        features.thermal.adjust([](ThermalConfig& config) {
            for (std::size_t i = 0; i < config.block.size(); ++i)
                config.block[i] = static_cast<uint8_t>(i * 7);
        });
    }
    // These two belong to the device, not to the channel.
    if (channel.detector) {
        m_detectorSilence.adjust([](DetectorSilence& detector) {
            detector.supported = true;
            detector.alarming = true;
        });
        m_audioDetection.adjust([](AudioDetection& detection) { detection.supported = true; });
    }
}

} // namespace devices
