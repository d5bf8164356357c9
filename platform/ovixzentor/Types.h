// The identifiers and named numbers that the host's records are made of.
// Devices report values that have no name here, so the enumerations are open and the records store plain integers.
#pragma once

#include <cstdint>
#include <string>

namespace ovixzentor {

using StrGUID = std::string;

// The handle of a login to a device.
using UserID = int;
constexpr UserID kInvalidUserID = -1;

namespace Stream {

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

} // namespace Stream

namespace Device {

enum DeviceCategory : int { EncodingDevice = 0, TranscodeOnlyDevice = 7, RestrictedDevice = 100 };

enum DeviceType : int { OrdinaryDevice = 0, PanoramicDevice = 47 };

enum RegisterProtocol : int { DirectProtocol = 0, PlatformProtocol = 6 };

enum LinkKind : int { DirectLink = 0, CloudLink = 1, PlatformLink = 3 };

enum PlaybackKind : int { FullPlayback = 1, ForwardOnlyPlayback = 2 };

} // namespace Device

namespace Channel {

enum ChannelKind : int {
    AnalogChannel = 0,
    IpChannel = 1,
    ZeroChannel = 2,
    NoRecordStateChannel = 4,
    SkippedChannel = 5,
};

} // namespace Channel

namespace SmartRule {

enum State : int { Unset = -1, Off = 0, On = 1 };

} // namespace SmartRule

namespace Alarm {

// The alarm listener holds the table of codes.
using AlarmType = int32_t;

} // namespace Alarm

namespace TranslationLanguage {

enum LanguageType : int { English = 0 };

} // namespace TranslationLanguage

} // namespace ovixzentor
