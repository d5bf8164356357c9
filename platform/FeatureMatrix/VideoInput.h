// What one video input of a device offers beside its picture.
#pragma once

#include <Bedrock/Error.h>

#include <vector>

namespace FeatureMatrix {

struct CSingleVideoInputChannelNode {
    /// The audio channels of the input, through which an analog channel talks; the first is the default.
    std::vector<int> audioChannels;
};

/// False, with the error, when the device cannot be asked or has no such input.
bool GetSingleVideoInputCfg(CSingleVideoInputChannelNode& node, Bedrock::Error::ErrorCode& error, int login,
                            int videoInputChannel);

} // namespace FeatureMatrix
