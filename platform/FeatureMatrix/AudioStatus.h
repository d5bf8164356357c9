// The reading of a speaker device's answer to the request for the two-way audio status of its channels.
#pragma once

#include <string>
#include <vector>

namespace FeatureMatrix {

struct AudioStatusRes {
    struct Channel {
        std::string id;
        std::string status;
    };

    explicit AudioStatusRes(const std::string& text = {});

    /// False, and nothing changed, when the reply is not a channel list. Entries without an id or a status are
    /// left out.
    bool Parse(const std::string& reply);

    /// In the device's order.
    std::vector<Channel> channels;
};

} // namespace FeatureMatrix
