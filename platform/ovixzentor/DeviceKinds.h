// What kind of device a camera belongs to, and how the host reaches it.
// Devices report values that have no name here, so the enumerations are open and the records store plain integers.
#pragma once

namespace ovixzentor::Device {

enum DeviceCategory : int { UnknownDevice = -1, EncodingDevice = 0, TranscodeOnlyDevice = 7, RestrictedDevice = 100 };

enum DeviceType : int { OrdinaryDevice = 0, PanoramicDevice = 47 };

enum RegisterProtocol : int { DirectProtocol = 0, PlatformProtocol = 6 };

/// The device's class code (`classCode`), apart from its registration protocol: the host gives the classes their
/// meaning, and a camera of this class offers no choice of stream.
enum DeviceClass : int { NoStreamChoiceClass = 6 };

enum LinkKind : int { DirectLink = 0, CloudLink = 1, PlatformLink = 3 };

/// Whether the host reaches the device through the consumer cloud.
enum CloudAccess : int { NoCloudAccess = 0, ThroughCloud = 1 };

enum PlaybackKind : int { FullPlayback = 1, ForwardOnlyPlayback = 2 };

} // namespace ovixzentor::Device
