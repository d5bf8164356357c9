// The error pairs that the device, stream and file layers raise, each under one name.
//
// The numbers of our own causes are small, so that none of them reads like a status of HTTP or RTSP: a refused
// connection must not look like a refused password to anyone who knows those protocols.
#pragma once

#include "Error.h"

namespace Bedrock::Error {

inline constexpr int kResourceModule = 2;
inline constexpr int kClientModule = 4;
inline constexpr int kPlatformModule = 17;
inline constexpr int kHttpModule = 14;
inline constexpr int kDeviceModule = 50;
inline constexpr int kPlayerModule = 54;
inline constexpr int kStreamKeyModule = 65;
inline constexpr int kDeviceModelModule = 72;
/// What the consumer cloud answers for a device that is reached through it.
inline constexpr int kCloudModule = 26;

inline constexpr ErrorCode kCameraNotFound{kResourceModule, 202};
/// An id that names no analysis task where one was asked for.
inline constexpr ErrorCode kTaskNotFound{kResourceModule, 427};

inline constexpr ErrorCode kNoError{kClientModule, 0};
inline constexpr ErrorCode kNoCamera{kClientModule, 1601};
inline constexpr ErrorCode kNotPreviewing{kClientModule, 1602};
inline constexpr ErrorCode kRecordTooShort{kClientModule, 1625};

inline constexpr ErrorCode kChannelRemoved{kPlatformModule, 4514};

// A transfer over a device's HTTP interface. A stop asked for by the owner of the transfer is code 0.
inline constexpr ErrorCode kHttpStopped{kHttpModule, 0};
inline constexpr ErrorCode kHttpConnectFailed{kHttpModule, 1};
inline constexpr ErrorCode kHttpTimedOut{kHttpModule, 2};
inline constexpr ErrorCode kHttpLoginRefused{kHttpModule, 3};
inline constexpr ErrorCode kHttpRequestRefused{kHttpModule, 4};
inline constexpr ErrorCode kHttpCutShort{kHttpModule, 5};
inline constexpr ErrorCode kHttpAborted{kHttpModule, 6};

inline constexpr ErrorCode kWrongPassword{kDeviceModule, 1};
inline constexpr ErrorCode kUnknownChannel{kDeviceModule, 4};
inline constexpr ErrorCode kDeviceOffline{kDeviceModule, 7};
inline constexpr ErrorCode kStreamLost{kDeviceModule, 9};
inline constexpr ErrorCode kStreamTimedOut{kDeviceModule, 10};
inline constexpr ErrorCode kInvalidParameter{kDeviceModule, 17};
inline constexpr ErrorCode kNotSupported{kDeviceModule, 23};
inline constexpr ErrorCode kNotLoggedIn{kDeviceModule, 47};
inline constexpr ErrorCode kConnectionRefused{kDeviceModule, 41};
inline constexpr ErrorCode kNoMicrophone{kDeviceModule, 1015};
inline constexpr ErrorCode kUnknownStreamPath{kDeviceModule, 42};
inline constexpr ErrorCode kServerUnavailable{kDeviceModule, 43};
inline constexpr ErrorCode kBadStreamAddress{kDeviceModule, 44};
inline constexpr ErrorCode kWrongKeyDigest{kDeviceModule, 1111};
/// A dome refuses to start tracking while its lens multiplier is not set for it.
inline constexpr ErrorCode kMultiplierNotSet{kDeviceModule, 3505};

inline constexpr ErrorCode kNoPicture{kPlayerModule, 2};
inline constexpr ErrorCode kNoSound{kPlayerModule, 3};
inline constexpr ErrorCode kCannotWriteFile{kPlayerModule, 4};
inline constexpr ErrorCode kDiskFull{kPlayerModule, 5};
inline constexpr ErrorCode kUnsupportedFormat{kPlayerModule, 6};
inline constexpr ErrorCode kAlreadyRecording{kPlayerModule, 7};
inline constexpr ErrorCode kFormatChanged{kPlayerModule, 8};
inline constexpr ErrorCode kNoSoundCard{kPlayerModule, 9};
inline constexpr ErrorCode kUnreadableFile{kPlayerModule, 16};

inline constexpr ErrorCode kWrongStreamKey{kStreamKeyModule, 104};

// A device reached through the cloud hands out its records only within a session that the cloud opened.
inline constexpr ErrorCode kNoCloudSession{kCloudModule, 1};
inline constexpr ErrorCode kCloudSessionEnded{kCloudModule, 2};
inline constexpr ErrorCode kCloudRefused{kCloudModule, 3};

inline constexpr ErrorCode kModelNotSupported{kDeviceModelModule, 0x100103};

} // namespace Bedrock::Error
