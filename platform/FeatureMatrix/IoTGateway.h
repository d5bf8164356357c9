// The bodies of the two requests by which a client reads and drives an IoT gateway's push-pull sensors, and the
// reading of the sensor list that the gateway answers with.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace FeatureMatrix {

/// One page of the gateway's sensors. Parsing appends, so the pages of one search add up in one record.
struct SensorDetailsInfoRes {
    /// The text is what a record was stored as; an empty one makes a record that asks from the start.
    explicit SensorDetailsInfoRes(const std::string& text = {});

    /// The body of a search from `position` on, at most `pageSize` sensors.
    std::string Make() const;
    /// False, and nothing changed, when the reply is not a sensor list.
    bool Parse(const std::string& reply);

    std::vector<std::string> childDevIDs;
    std::vector<std::string> names;
    std::vector<bool> offline;
    std::vector<uint32_t> statuses;
    int total = 0;
    int pageSize = 0;
    int position = 0;
};

struct PushPullControlParams {
    enum Control : int { Push = 0, Pull = 1 };

    explicit PushPullControlParams(const std::string& text = {});

    std::string Make() const;

    int control = Push;
};

} // namespace FeatureMatrix
