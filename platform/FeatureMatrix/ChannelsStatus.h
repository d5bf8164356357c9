// The status document of one channel, as far as this system reads it.
#pragma once

#include <string>

namespace FeatureMatrix {

struct ChannelsStatus {
    /// What a camera without a battery reports, and what a document that nothing has filled says.
    static constexpr int kNoBattery = 101;

    /// The device's document; an empty text gives a document that says nothing.
    explicit ChannelsStatus(const std::string& text = {});

    int batteryPercentage = kNoBattery;
};

} // namespace FeatureMatrix
