// The voice DCM library: a talk to a device's speakers, opened under a device login, that takes the client's sound
// one frame at a time.
#pragma once

#include <cstddef>
#include <cstdint>

enum tagVetrix_VOICE_AUDIO_TYPE_ENUM : int32_t {
    VETRIX_VOICE_AUDIO_PCM = 25,
};

inline constexpr int kVetrixChannelIdSlots = 19;
inline constexpr int kVetrixChannelIdLength = 32;

/// What a talk asks of the device. A talk to one speaker names its channel number and its channel ID in slot 0; a
/// talk to a group names each speaker's channel ID in its own slot, and channel 0.
struct tagVetrix_DCM_VOICE_TALK_PARAM {
    int32_t channel;
    int32_t one;
    int32_t zero;
    uint8_t reserved0[4];
    int64_t zero64;
    uint8_t reserved1[8];
    int32_t audioType;
    int32_t enabled;
    int32_t level;
    int32_t sampleRate;
    /// Each without a terminator, zero-filled.
    char channelIds[kVetrixChannelIdSlots][kVetrixChannelIdLength];
    uint8_t reserved2[16];
};
static_assert(sizeof(tagVetrix_DCM_VOICE_TALK_PARAM) == 672);
static_assert(offsetof(tagVetrix_DCM_VOICE_TALK_PARAM, zero64) == 16);
static_assert(offsetof(tagVetrix_DCM_VOICE_TALK_PARAM, audioType) == 32);
static_assert(offsetof(tagVetrix_DCM_VOICE_TALK_PARAM, level) == 40);
static_assert(offsetof(tagVetrix_DCM_VOICE_TALK_PARAM, sampleRate) == 44);
static_assert(offsetof(tagVetrix_DCM_VOICE_TALK_PARAM, channelIds) == 48);

/// One frame of sound: the bytes stay the caller's.
struct tagVetrix_DCM_VOICE_SEND_DATA {
    const uint8_t* data;
    uint32_t length;
    int32_t audioType;
    uint8_t reserved[128];
};
static_assert(sizeof(tagVetrix_DCM_VOICE_SEND_DATA) == 144);
static_assert(offsetof(tagVetrix_DCM_VOICE_SEND_DATA, length) == 8);
static_assert(offsetof(tagVetrix_DCM_VOICE_SEND_DATA, audioType) == 12);

/// A talk handle of 0 or more; a negative value on failure.
int Vetrix_DCM_StartVoiceTalk(int userHandle, const tagVetrix_DCM_VOICE_TALK_PARAM* param);
/// 1 when the frame was taken; below 1 on failure, also when the device has gone.
int Vetrix_DCM_SendVoiceData(int talkHandle, const tagVetrix_DCM_VOICE_SEND_DATA* frame);
/// Non-zero on success. The talk ends on the client's side whatever the device answers.
int Vetrix_DCM_StopVoice(int talkHandle);
/// The error of the calling thread's last failing call.
int Vetrix_DCM_GetLastError();
