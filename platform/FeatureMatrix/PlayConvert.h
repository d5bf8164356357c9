// What a device offers for transcoded playback: for each resolution, the frame rates and the bit rates it can make.
#pragma once

#include <string>
#include <vector>

namespace FeatureMatrix {

struct VideoResolutionEntryOfPlayConvert {
    int resolution = 0;
    std::string name; // UTF-8
    std::vector<int> frameRates;
    /// True when the device names the bit rates it offers as codes; otherwise any rate within the range will do.
    bool bitRatesAsList = true;
    std::vector<int> bitRates;
    int bitRateMin = 0;
    int bitRateMax = 0;
    int bitRateDefault = 0;
};

} // namespace FeatureMatrix
