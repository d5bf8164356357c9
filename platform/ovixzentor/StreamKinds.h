// The streams that a camera offers, how they travel and the quality asked of them.
// Devices report values that have no name here, so the enumerations are open and the records store plain integers.
#pragma once

namespace ovixzentor::Stream {

enum StreamType : int {
    NoStream = -1,
    MainStream = 0,
    SubStream = 1,
    ThirdStream = 2,
    VirtualStream = 3,
    FifthStream = 4,
    SixthStream = 5,
    SeventhStream = 7,
    EighthStream = 8,
    NinthStream = 9,
    TenthStream = 10,

    // What a cloud camera is asked for in place of a stream.
    CloudBalanced = 10,
    CloudFluent = 11,
    CloudHighDefinition = 12,

    // Stands for whichever stream the camera is set to; it is never stored.
    StoredStream = 100,
};

enum ProtocolType : int { Tcp = 0, Udp = 1 };

enum VideoLevel : int { Fluent = 0, Balanced = 1, HighDefinition = 2 };

constexpr int kMainAndSubDisplayMask = 0b11;

} // namespace ovixzentor::Stream
