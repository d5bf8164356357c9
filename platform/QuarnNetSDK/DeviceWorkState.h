// The work state of a device's channels, which the SDK reads with one query for the whole device.
#pragma once

#include <cstddef>
#include <cstdint>

inline constexpr uint32_t QDEV_GET_WORK_STATE = 6189;
inline constexpr int QDEV_MAX_WORK_STATE_CHANNELS = 512;
inline constexpr int QDEV_MAX_LINKED_CLIENTS = 6;

/// The query asks for every channel; nothing but its size is set.
struct QDEV_WORK_STATE_COND {
    uint32_t size;
    uint8_t reserved[2248];
};
static_assert(sizeof(QDEV_WORK_STATE_COND) == 2252);

/// Each text is NUL-terminated; "0.0.0.0" and "::" stand for an address that the client does not have.
struct QDEV_LINKED_CLIENT {
    char ipv4[16];
    char ipv6[128];
};
static_assert(sizeof(QDEV_LINKED_CLIENT) == 144);

struct QDEV_CHANNEL_WORK_STATE {
    uint8_t recording;
    uint8_t signalLoss;
    uint8_t hardwareFault;
    uint8_t reserved;
    int32_t channelBitrate;
    int32_t linkCount;
    QDEV_LINKED_CLIENT clients[QDEV_MAX_LINKED_CLIENTS];
    int32_t ipChannelLinkCount;
    int32_t unused;
    /// Bits a second of all the channel's streams.
    int32_t totalBitrate;
    int32_t channel;
};
static_assert(sizeof(QDEV_CHANNEL_WORK_STATE) == 892);
static_assert(offsetof(QDEV_CHANNEL_WORK_STATE, channelBitrate) == 4);
static_assert(offsetof(QDEV_CHANNEL_WORK_STATE, linkCount) == 8);
static_assert(offsetof(QDEV_CHANNEL_WORK_STATE, clients) == 12);
static_assert(offsetof(QDEV_CHANNEL_WORK_STATE, ipChannelLinkCount) == 876);
static_assert(offsetof(QDEV_CHANNEL_WORK_STATE, totalBitrate) == 884);
static_assert(offsetof(QDEV_CHANNEL_WORK_STATE, channel) == 888);

/// Channel n, from 1, is in `channels[n - 1]`; a channel that the device does not have is all zero.
struct QDEV_WORK_STATE {
    uint8_t deviceState[404];
    QDEV_CHANNEL_WORK_STATE channels[QDEV_MAX_WORK_STATE_CHANNELS];
    uint8_t reserved[33156];
};
static_assert(sizeof(QDEV_WORK_STATE) == 490264);
static_assert(offsetof(QDEV_WORK_STATE, channels) == 404);

/// A query of the device as a whole, by command number: `count` is 0, the condition and the answer are the
/// command's records and `status` receives the device's own status word. False, with the last error set, when the
/// device cannot be asked or the records do not fit the command. May be called from any thread; it waits for the
/// device.
bool QDEV_GetDeviceConfig(int login, uint32_t command, uint32_t count, const void* condition, uint32_t conditionSize,
                          uint32_t* status, void* answer, uint32_t answerSize);
