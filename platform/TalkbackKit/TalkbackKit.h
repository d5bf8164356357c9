// The audio intercom library's capture calls, by handle. Each returns 1 on success and 0 on failure, after which
// TALKCAP_GetLastError tells why.
#pragma once

#include <cstddef>
#include <cstdint>

/// What a capture delivers. `channelsAndBits` holds the bits of a sample in its high 16 bits and the channel count in
/// its low ones; only one channel of 16 bits is captured. The bit rate is that of an encoder and means nothing to raw
/// samples.
struct TALKCAP_FORMAT {
    uint32_t channelsAndBits;
    uint32_t sampleRate;
    uint32_t bitRate;
    uint32_t frameMilliseconds;
    uint32_t reserved;
};
static_assert(sizeof(TALKCAP_FORMAT) == 20 && offsetof(TALKCAP_FORMAT, frameMilliseconds) == 12);

enum TALKCAP_ERROR : uint32_t {
    TALKCAP_NOERROR = 0,
    TALKCAP_PARAMETER_ERROR = 1,
    TALKCAP_NO_DEVICE = 2,
    TALKCAP_INVALID_HANDLE = 3,
    TALKCAP_NO_CALLBACK = 4,
    TALKCAP_OPEN_FAILED = 5,
};

using TALKCAP_DATA_CALLBACK = void (*)(char* data, uint32_t length, void* user);

inline constexpr size_t kTalkcapNameLength = 128;

int TALKCAP_GetCaptureDeviceNum(int* count);
/// Copies the name, cut to fit, with its terminator.
int TALKCAP_GetOneCaptureDeviceName(int index, char* name);
int TALKCAP_CreateCaptureHandleEx(int* handle, const char* deviceName);
int TALKCAP_RegisterOutputDataCallBackEx(int handle, const TALKCAP_FORMAT* format, TALKCAP_DATA_CALLBACK callback,
                                         void* user);
/// The callback runs on the capture's own thread until TALKCAP_StopCapture returns.
int TALKCAP_StartCapture(int handle);
int TALKCAP_StopCapture(int handle);
/// Stops the capture and forgets the handle.
int TALKCAP_ReleaseCaptureHandle(int handle);
/// The error of the handle's last failing call; for a handle that does not exist, that of the last failing call.
uint32_t TALKCAP_GetLastError(int handle);
/// The text of the handle's last failure, for the operator.
const char* TALKCAP_GetLastErrorText(int handle);
