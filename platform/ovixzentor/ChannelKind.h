// How a camera is attached to its device.
// Devices report values that have no name here, so the enumeration is open and the records store plain integers.
#pragma once

namespace ovixzentor::Channel {

enum ChannelKind : int {
    AnalogChannel = 0,
    IpChannel = 1,
    ZeroChannel = 2,
    NoRecordStateChannel = 4,
    SkippedChannel = 5,
};

} // namespace ovixzentor::Channel
