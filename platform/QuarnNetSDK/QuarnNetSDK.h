// The device network SDK: configuration records by command number, and links that upload records.
#pragma once

#include "DeviceFunctionRecords.h"

#include <cstddef>
#include <cstdint>

enum QDEV_COMMAND : uint32_t {
    QDEV_GET_TIMECFG = 118,
    QDEV_GET_ALARMHOST_OTHER_STATUS = 1191,
    QDEV_GET_FISHEYE_CFG = 3211,
    QDEV_SET_FISHEYE_CFG = 3212,
    QDEV_GET_REALTIME_THERMOMETRY = 3629,
    QDEV_GET_UPNP_CFG = 6111,
    QDEV_GET_AUDIO_IN_VOLUME = 6355,
    // Manual thermometry: the stream of rule records, setting one rule, and deleting one.
    QDEV_GET_MANUALTHERM_INFO = 6706,
    QDEV_SET_MANUALTHERM = 6708,
    QDEV_DELETE_MANUALTHERM_RULE = 6778,
    QDEV_SET_AUDIO_IN_VOLUME = 6356,
    QDEV_GET_AUDIO_OUT_VOLUME = 6369,
    QDEV_SET_AUDIO_OUT_VOLUME = 6370,
    QDEV_GET_CHECK_INFO_CAP = 6801,
    QDEV_SET_CHECK_INFO = 6802,
};

/// The device's clock, as its own local time. It belongs to the device as a whole, so the channel is ignored.
struct QDEV_TIME {
    uint32_t year;
    uint32_t month;
    uint32_t day;
    uint32_t hour;
    uint32_t minute;
    uint32_t second;
};
static_assert(sizeof(QDEV_TIME) == 24);

struct QDEV_AUDIO_VOLUME {
    uint32_t size;
    uint16_t volume;
    uint8_t reserved[46];
};
static_assert(sizeof(QDEV_AUDIO_VOLUME) == 52 && offsetof(QDEV_AUDIO_VOLUME, volume) == 4);

/// Whether the device checks the stream key that a client proves that it knows.
struct QDEV_CHECK_INFO_CAP {
    uint32_t size;
    uint8_t checkSupported;
    uint8_t reserved[63];
};
static_assert(sizeof(QDEV_CHECK_INFO_CAP) == 68);

/// The proof: a challenge of the client's own, and the digest of the challenge followed by the key. A wrong one is
/// refused with 1111.
struct QDEV_CHECK_INFO {
    uint32_t size;
    char challenge[65]; // NUL-terminated; the device takes its first 32 characters
    char digest[65];    // hexadecimal, NUL-terminated
    uint8_t reserved[62];
};
static_assert(sizeof(QDEV_CHECK_INFO) == 196);

/// How a fisheye lens of a channel is mounted: 0 on a ceiling, 1 on a wall, 2 on a desk.
struct QDEV_FISHEYE_CFG {
    uint32_t size;
    uint8_t enabled;
    uint8_t mountType;
    uint8_t reserved[62];
};
static_assert(sizeof(QDEV_FISHEYE_CFG) == 68 && offsetof(QDEV_FISHEYE_CFG, mountType) == 5);

struct QDEV_THERMOMETRY_COND {
    uint32_t size;
    int32_t channel;
    uint8_t reserved[64];
};
static_assert(sizeof(QDEV_THERMOMETRY_COND) == 72);

/// Which channel's manual thermometry rules are meant, and which rule a deletion takes.
struct QDEV_MANUALTHERM_COND {
    uint32_t size;
    int32_t channel;
    uint8_t ruleId;
    uint8_t reserved[63];
};
static_assert(sizeof(QDEV_MANUALTHERM_COND) == 72 && offsetof(QDEV_MANUALTHERM_COND, ruleId) == 8);

/// One rule's measurement. Coordinates are fractions of the picture, temperatures degrees Celsius.
struct QDEV_THERMOMETRY_UPLOAD {
    enum RuleKind : uint8_t { PointRule = 0, AreaRule = 1, LineRule = 2 };
    enum BatchMark : uint8_t { InsideBatch = 1, EndOfBatch = 2 };

    uint32_t size;
    uint8_t reserved0[4];
    uint32_t time;
    uint8_t reserved1[33];
    uint8_t ruleKind;
    uint8_t reserved2[2];
    float pointTemperature;
    float pointX;
    float pointY;
    uint8_t reserved3[120];
    float areaTemperature;
    uint8_t reserved4[129];
    uint8_t batchMark;
    uint8_t reserved5[126];
};
static_assert(sizeof(QDEV_THERMOMETRY_UPLOAD) == 440);
static_assert(offsetof(QDEV_THERMOMETRY_UPLOAD, time) == 8);
static_assert(offsetof(QDEV_THERMOMETRY_UPLOAD, ruleKind) == 45);
static_assert(offsetof(QDEV_THERMOMETRY_UPLOAD, pointTemperature) == 48);
static_assert(offsetof(QDEV_THERMOMETRY_UPLOAD, areaTemperature) == 180);
static_assert(offsetof(QDEV_THERMOMETRY_UPLOAD, batchMark) == 313);

/// Whether the device asks a router in front of it to map its ports.
struct QDEV_UPNP_CFG {
    uint32_t size;
    uint16_t enabled;
    uint8_t reserved[354];
};
static_assert(sizeof(QDEV_UPNP_CFG) == 360 && offsetof(QDEV_UPNP_CFG, enabled) == 4);

/// One server of the device as the router maps it: first the web server, then the stream server.
struct QDEV_UPNP_PORT_STATE {
    enum MappingState : uint32_t { Unmapped = 0, Mapping = 1, Failed = 2, Mapped = 3 };

    uint32_t enabled;
    uint16_t internalPort;
    uint16_t externalPort;
    uint32_t state;
    char externalAddress[64]; // NUL-terminated
    uint8_t reserved[556];
};
static_assert(sizeof(QDEV_UPNP_PORT_STATE) == 632);

struct QDEV_UPNP_NAT_STATE {
    QDEV_UPNP_PORT_STATE ports[2];
    uint8_t reserved[2728];
};
static_assert(sizeof(QDEV_UPNP_NAT_STATE) == 3992);
static_assert(offsetof(QDEV_UPNP_NAT_STATE, ports[0].internalPort) == 4);
static_assert(offsetof(QDEV_UPNP_NAT_STATE, ports[0].externalPort) == 6);
static_assert(offsetof(QDEV_UPNP_NAT_STATE, ports[0].state) == 8);
static_assert(offsetof(QDEV_UPNP_NAT_STATE, ports[0].externalAddress) == 12);
static_assert(offsetof(QDEV_UPNP_NAT_STATE, ports[1].internalPort) == 636);
static_assert(offsetof(QDEV_UPNP_NAT_STATE, ports[1].externalPort) == 638);

/// The states of a door station's assistant outputs, one byte each: 1 on, 0 off.
struct QDEV_ALARMHOST_OTHER_STATUS {
    enum Output : uint8_t { ElectricLock = 0, AlarmLamp = 1 };

    uint32_t size;
    uint8_t outputs[8];
    uint8_t reserved[92];
};
static_assert(sizeof(QDEV_ALARMHOST_OTHER_STATUS) == 104 && offsetof(QDEV_ALARMHOST_OTHER_STATUS, outputs) == 4);

/// The assistant outputs that QDEV_AlarmHostAssistantControl switches.
enum QDEV_ASSISTANT_TYPE : uint32_t { QDEV_ASSISTANT_ELECTRIC_LOCK = 1, QDEV_ASSISTANT_ALARM_LAMP = 4 };

/// Called on the link's own thread. An empty block says that the device has ended the upload.
using QDEV_REMOTE_CONFIG_CALLBACK = void (*)(uint32_t type, void* data, uint32_t length, void* user);

/// The error of this thread's last call; 0 when it succeeded.
uint32_t QDEV_GetLastError();
/// Leaves both values as they are unless that call failed with a code of the device's error model.
void QDEV_GetLastErrorModelCode(int* modelCode, int* deviceDetail);

/// The ports of the device's web and stream servers, inside and as its router maps them.
bool QDEV_GetUpnpNatState(int login, QDEV_UPNP_NAT_STATE* state);

bool QDEV_GetDVRConfig(int login, uint32_t command, int channel, void* record, uint32_t size);
/// Switches an output of a door station on (1: unlocks the lock, lights the lamp) or off (0). `number` counts from 1.
/// It waits for the device.
bool QDEV_AlarmHostAssistantControl(int login, uint32_t type, uint32_t number, uint32_t command);

bool QDEV_SetDVRConfig(int login, uint32_t command, int channel, const void* record, uint32_t size);

/// The number under which the device's HTTP interface knows the channel of this SDK number; -1 when the login or
/// the channel is unknown. Only video channels (`kind` 1) are numbered.
int QDEV_SDKChannelToNorvo(int login, int channel, int kind);

/// 6778: the condition is a `QDEV_MANUALTHERM_COND` that names the rule to delete.
bool QDEV_STDControl(int login, uint32_t command, QDEV_STD_CONFIG* control);

/// The handle of the new link, or -1. 3629 uploads `QDEV_THERMOMETRY_UPLOAD`s, 6706 (with a
/// `QDEV_MANUALTHERM_COND`) each second the channel's manual rules as `QKIT_MANUAL_THERMOMETRY`s, the last of a batch
/// marked, or one record of rule 0 when there is none.
int QDEV_StartRemoteConfig(int login, uint32_t command, const void* condition, uint32_t size,
                           QDEV_REMOTE_CONFIG_CALLBACK callback, void* user);
/// Once it has returned the callback is not running and is not called again. Not for the callback.
bool QDEV_StopRemoteConfig(int link);

/// What a voice talk hands its callback: the microphone's frame as it went out, or the device's sound.
enum QDEV_VOICE_DATA_FLAG : uint8_t { QDEV_VOICE_FROM_LOCAL = 0, QDEV_VOICE_FROM_DEVICE = 1 };

/// Called on the talk's own threads with 16-bit samples, one channel, 48000 a second.
using QDEV_VOICE_DATA_CALLBACK = void (*)(int voiceHandle, char* data, uint32_t length, uint8_t flag, void* user);

/// Messages of QDEV_SetExceptionCallBack.
enum QDEV_EXCEPTION_TYPE : uint32_t { QDEV_EXCEPTION_VOICE = 0x8001 };
/// Called on the talk's own thread, once for each talk that ends by itself; the microphone is released by then.
using QDEV_EXCEPTION_CALLBACK = void (*)(uint32_t type, int login, int handle, void* user);

/// Opens a two-way talk on the device's voice channel: the default microphone goes to the device and what the device
/// sends back plays on the default sound card. The handle of the talk, or -1. Without a microphone the talk fails.
int QDEV_StartVoiceCom_V30(int login, uint32_t voiceChannel, bool callbackWithRawData,
                           QDEV_VOICE_DATA_CALLBACK callback, void* user);
/// Once it has returned no callback of the talk runs. Not for a callback.
bool QDEV_StopVoiceCom(int voiceHandle);
/// One receiver for the whole process; null removes it. Once it has returned the previous one is not called.
void QDEV_SetExceptionCallBack(QDEV_EXCEPTION_CALLBACK callback, void* user);
