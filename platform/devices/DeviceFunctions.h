// The device functions that a play window switches on the camera's device: automatic tracking, the zoom of a
// recorder's zero channel, the thermal configuration, the silencing of a detector and the detection of unusual sound.
#pragma once

#include "Feature.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace devices {

/// A channel's automatic tracking, for a dome that follows the moving target of its scene.
struct Tracking {
    /// The head can track at all, as its event ability says.
    bool supported = false;
    bool enabled = false;
    /// The tracking refuses to start while the lens multiplier is not 1.
    bool needsMultiplier = false;
    /// How often the setting was written, for tests.
    unsigned writes = 0;
};

/// The lens multiplier of a dome that tracks, a setting of its own.
struct LensMultiplier {
    uint16_t multiplier = 0;
    /// The bytes of the setting that a client does not change, as the device keeps them.
    std::array<uint8_t, 6> rest{{0x5a, 1, 2, 3, 4, 5}};
    unsigned writes = 0;
    /// What a read of the setting answers with, while writes are still taken; for tests.
    Refusal readFault;
};

/// The zoom of a recorder's zero channel, which shows its cameras as sub-pictures in a grid.
struct ZeroChannelZoom {
    /// Sub-pictures across and down; 0 for a channel that is no zero channel.
    int grid = 0;
    /// How many sub-pictures the channel previews; 0 leaves nothing to zoom onto.
    uint8_t previewNumber = 0;
    /// 1 while one sub-picture fills the picture: the one under the point.
    uint8_t state = 0;
    float x = 0;
    float y = 0;
    /// The sub-picture that fills the picture, from 1 in rows; 0 while the grid shows.
    int zoomedPicture() const;
    /// What the device keeps in the rest of its setting, which a client must send back unchanged.
    uint32_t head = 0x76;
    std::array<uint8_t, 62> rest{};
};

/// The thermal configuration block that a client reads and writes back after it starts a live view.
struct ThermalConfig {
    static constexpr std::size_t kBlockSize = 1044;

    std::array<uint8_t, kBlockSize> block{};
    unsigned reads = 0;
    unsigned writes = 0;
    /// The channel of the last read and write.
    int lastChannel = -1;
};

/// A detector of the device that raises an alarm until it is silenced.
struct DetectorSilence {
    bool supported = false;
    bool alarming = false;
    /// Every request as it arrived: the command and the channel in the device's HTTP numbering.
    struct Request {
        std::string command;
        int channel = 0;
    };
    std::vector<Request> requests;
};

/// The detection of unusual sound at the device's audio input.
struct AudioDetection {
    bool supported = false;
    bool enabled = false;
    /// The channel that each read and write named, for tests.
    std::vector<int> readChannels;
    std::vector<int> writtenChannels;
};

} // namespace devices
