#include "QuarnNetSDK.h"

#include "AlarmHostAssistant.h"
#include "DeviceFunctions.h"
#include "ManualThermometryLink.h"
#include "ThermometryLink.h"
#include "VoiceCom.h"
#include "WorkStateQuery.h"

#include <Bedrock/ErrorPairs.h>
#include <devices/DeviceRegistry.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <ctime>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

using namespace Bedrock::Error;
using devices::CDeviceRegistry;
using devices::Refusal;
using devices::Volumes;

namespace {

constexpr int kNoLink = -1;

struct VolumeRow {
    uint32_t getCommand;
    uint32_t setCommand;
    uint16_t Volumes::*volume;
};

constexpr VolumeRow kVolumes[] = {
    {QDEV_GET_AUDIO_IN_VOLUME, QDEV_SET_AUDIO_IN_VOLUME, &Volumes::input},
    {QDEV_GET_AUDIO_OUT_VOLUME, QDEV_SET_AUDIO_OUT_VOLUME, &Volumes::output},
};

class CLinks {
public:
    int add(std::unique_ptr<quarn::CUploadLink> link)
    {
        const std::lock_guard lock(m_mutex);
        m_links.emplace(m_nextHandle, std::move(link));
        return m_nextHandle++;
    }

    std::unique_ptr<quarn::CUploadLink> take(int handle)
    {
        const std::lock_guard lock(m_mutex);
        auto entry = m_links.extract(handle);
        return entry ? std::move(entry.mapped()) : nullptr;
    }

private:
    std::mutex m_mutex;
    std::map<int, std::unique_ptr<quarn::CUploadLink>> m_links;
    int m_nextHandle = 0;
};

CLinks links;
thread_local Refusal lastRefusal;

bool conclude(Refusal refusal)
{
    lastRefusal = refusal;
    return !refusal;
}

/// Runs `access` on the volume that the command names in this column of the table.
template <class Access>
Refusal accessVolume(int login, uint32_t VolumeRow::*column, uint32_t command, const void* record, uint32_t size,
                     Access access)
{
    const auto device = CDeviceRegistry::Instance()->findByLogin(login);
    if (!device)
        return kNotLoggedIn;
    const auto* row = std::find_if(std::begin(kVolumes), std::end(kVolumes),
                                   [&](const VolumeRow& r) { return r.*column == command; });
    if (row == std::end(kVolumes))
        return kNotSupported;
    if (!record || size != sizeof(QDEV_AUDIO_VOLUME))
        return kInvalidParameter;
    return device->volumes().change([&](Volumes& volumes) { return access(volumes.*row->volume); });
}

Refusal checkThermometry(devices::CDevice* device, uint32_t command, const void* condition, uint32_t size)
{
    if (!device)
        return kNotLoggedIn;
    if (command != QDEV_GET_REALTIME_THERMOMETRY)
        return kNotSupported;
    if (!condition || size != sizeof(QDEV_THERMOMETRY_COND))
        return kInvalidParameter;
    const auto* channel = device->channel(static_cast<const QDEV_THERMOMETRY_COND*>(condition)->channel);
    if (!channel)
        return kUnknownChannel;
    if (const Refusal refusal = device->controlFault())
        return refusal;
    return channel->isThermal ? Refusal() : kNotSupported;
}

Refusal readKeyCheck(int login, void* record, uint32_t size)
{
    const auto device = CDeviceRegistry::Instance()->findByLogin(login);
    if (!device)
        return kNotLoggedIn;
    if (!record || size != sizeof(QDEV_CHECK_INFO_CAP))
        return kInvalidParameter;
    bool announced = false;
    if (const Refusal refusal = device->fetchKeyCheck(announced))
        return refusal;
    *static_cast<QDEV_CHECK_INFO_CAP*>(record) = {size, announced, {}};
    return {};
}

Refusal writeKeyCheck(int login, const void* record, uint32_t size)
{
    const auto device = CDeviceRegistry::Instance()->findByLogin(login);
    if (!device)
        return kNotLoggedIn;
    if (!record || size != sizeof(QDEV_CHECK_INFO))
        return kInvalidParameter;
    const auto& proof = *static_cast<const QDEV_CHECK_INFO*>(record);
    const auto text = [](const char* field, size_t capacity) { return std::string(field, strnlen(field, capacity)); };
    return device->checkKeyDigest(text(proof.challenge, sizeof proof.challenge),
                                  text(proof.digest, sizeof proof.digest));
}

} // namespace

uint32_t QDEV_GetLastError()
{
    return lastRefusal ? static_cast<uint32_t>(lastRefusal->code) : 0;
}

void QDEV_GetLastErrorModelCode(int* modelCode, int* deviceDetail)
{
    if (!lastRefusal || lastRefusal->module != kDeviceModelModule)
        return;
    *modelCode = lastRefusal->code;
    *deviceDetail = 0;
}

namespace {

Refusal readFisheye(int login, int channel, void* record, uint32_t size)
{
    const auto device = CDeviceRegistry::Instance()->findByLogin(login);
    if (!device)
        return kNotLoggedIn;
    if (!record || size != sizeof(QDEV_FISHEYE_CFG) || !device->channel(channel))
        return kInvalidParameter;
    devices::PlaybackAbilities abilities;
    if (const Refusal refusal = device->playbackAbilities().fetch(abilities))
        return refusal;
    if (!abilities.fisheye)
        return kNotSupported;
    *static_cast<QDEV_FISHEYE_CFG*>(record) = {size, 1, abilities.fisheyeMount, {}};
    return {};
}

Refusal writeFisheye(int login, int channel, const void* record, uint32_t size)
{
    constexpr uint8_t kLastMount = 2;
    const auto device = CDeviceRegistry::Instance()->findByLogin(login);
    if (!device)
        return kNotLoggedIn;
    if (!record || size != sizeof(QDEV_FISHEYE_CFG) || !device->channel(channel))
        return kInvalidParameter;
    const uint8_t mount = static_cast<const QDEV_FISHEYE_CFG*>(record)->mountType;
    if (mount > kLastMount)
        return kInvalidParameter;
    return device->playbackAbilities().change([mount](devices::PlaybackAbilities& abilities) -> Refusal {
        if (!abilities.fisheye)
            return kNotSupported;
        abilities.fisheyeMount = mount;
        return {};
    });
}

Refusal readClock(int login, void* record, uint32_t size)
{
    const auto device = CDeviceRegistry::Instance()->findByLogin(login);
    if (!device)
        return kNotLoggedIn;
    if (!record || size != sizeof(QDEV_TIME))
        return kInvalidParameter;
    devices::Clock clock;
    if (const Refusal refusal = device->clock().fetch(clock))
        return refusal;
    if (clock.answerDelay.count() > 0) {
        device->clock().adjust([](devices::Clock& state) { ++state.delayedReads; });
        std::this_thread::sleep_for(clock.answerDelay);
    }
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now() + clock.offset);
    std::tm local{};
    localtime_r(&now, &local);
    const auto field = [](int value) { return static_cast<uint32_t>(value); };
    *static_cast<QDEV_TIME*>(record) = {field(local.tm_year + 1900), field(local.tm_mon + 1), field(local.tm_mday),
                                        field(local.tm_hour),        field(local.tm_min),     field(local.tm_sec)};
    return {};
}

// A device that is slow to tell its ports answers once it is let go.
void awaitPortMappingAnswer(devices::CFeature<devices::PortMapping>& mapping)
{
    if (!mapping.state().answerHeld)
        return;
    mapping.adjust([](devices::PortMapping& state) { ++state.heldReads; });
    mapping.waitUntil([](const devices::PortMapping& state) { return !state.answerHeld; });
    mapping.adjust([](devices::PortMapping& state) { --state.heldReads; });
}

Refusal readPortMapping(int login, devices::PortMapping& mapping)
{
    const auto device = CDeviceRegistry::Instance()->findByLogin(login);
    if (!device)
        return kNotLoggedIn;
    awaitPortMappingAnswer(device->portMapping());
    return device->portMapping().fetch(mapping);
}

Refusal readUpnpConfig(int login, void* record, uint32_t size)
{
    if (!record || size != sizeof(QDEV_UPNP_CFG))
        return kInvalidParameter;
    devices::PortMapping mapping;
    if (const Refusal refusal = readPortMapping(login, mapping))
        return refusal;
    *static_cast<QDEV_UPNP_CFG*>(record) = {size, mapping.upnpEnabled, {}};
    return {};
}

void describePort(QDEV_UPNP_PORT_STATE& port, const devices::PortMapping& mapping, uint16_t internal, uint16_t external)
{
    const bool mapped = mapping.upnpEnabled && !mapping.externalAddress.empty();
    port.enabled = mapping.upnpEnabled;
    port.internalPort = internal;
    port.externalPort = external;
    port.state = mapped ? QDEV_UPNP_PORT_STATE::Mapped : QDEV_UPNP_PORT_STATE::Unmapped;
    mapping.externalAddress.copy(port.externalAddress, sizeof port.externalAddress - 1);
}

} // namespace

bool QDEV_GetUpnpNatState(int login, QDEV_UPNP_NAT_STATE* state)
{
    if (!state)
        return conclude(kInvalidParameter);
    devices::PortMapping mapping;
    if (!conclude(readPortMapping(login, mapping)))
        return false;
    *state = {};
    describePort(state->ports[0], mapping, mapping.httpPort, mapping.externalHttpPort);
    describePort(state->ports[1], mapping, mapping.rtspPort, mapping.externalRtspPort);
    return true;
}

// The volumes, the clock and the key check belong to the device as a whole, so only the fisheye lens asks for the
// channel, when it is read and when it is written.
bool QDEV_GetDVRConfig(int login, uint32_t command, int channel, void* record, uint32_t size)
{
    if (const auto served = quarn::readDeviceFunction(login, command, channel, record, size))
        return conclude(*served);
    if (command == QDEV_GET_FISHEYE_CFG)
        return conclude(readFisheye(login, channel, record, size));
    if (command == QDEV_GET_CHECK_INFO_CAP)
        return conclude(readKeyCheck(login, record, size));
    if (command == QDEV_GET_TIMECFG)
        return conclude(readClock(login, record, size));
    if (command == QDEV_GET_ALARMHOST_OTHER_STATUS)
        return conclude(quarn::readAssistantStatus(login, record, size));
    if (command == QDEV_GET_UPNP_CFG)
        return conclude(readUpnpConfig(login, record, size));
    const auto read = [&](uint16_t volume) {
        *static_cast<QDEV_AUDIO_VOLUME*>(record) = {size, volume, {}};
        return Refusal();
    };
    return conclude(accessVolume(login, &VolumeRow::getCommand, command, record, size, read));
}

bool QDEV_AlarmHostAssistantControl(int login, uint32_t type, uint32_t number, uint32_t command)
{
    return conclude(quarn::switchAssistant(login, type, number, command));
}

bool QDEV_SetDVRConfig(int login, uint32_t command, int channel, const void* record, uint32_t size)
{
    if (const auto served = quarn::writeDeviceFunction(login, command, channel, record, size))
        return conclude(*served);
    if (command == QDEV_SET_FISHEYE_CFG)
        return conclude(writeFisheye(login, channel, record, size));
    if (command == QDEV_SET_CHECK_INFO)
        return conclude(writeKeyCheck(login, record, size));
    const auto write = [&](uint16_t& volume) -> Refusal {
        const uint16_t wanted = static_cast<const QDEV_AUDIO_VOLUME*>(record)->volume;
        if (wanted > Volumes::kMaxVolume)
            return kInvalidParameter;
        volume = wanted;
        return {};
    };
    return conclude(accessVolume(login, &VolumeRow::setCommand, command, record, size, write));
}

bool QDEV_GetSTDConfig(int login, uint32_t command, QDEV_STD_CONFIG* config)
{
    return conclude(quarn::readStdConfig(login, command, config));
}

int QDEV_SDKChannelToNorvo(int login, int channel, int kind)
{
    constexpr int kVideoChannel = 1;
    constexpr int kNoChannel = -1;
    // The SDK numbers the channels from what it learnt at the login, so it asks nothing of the device.
    const auto device = CDeviceRegistry::Instance()->findByLogin(login);
    Refusal refusal;
    if (!device)
        refusal = kNotLoggedIn;
    else if (kind != kVideoChannel)
        refusal = kNotSupported;
    else if (!device->channel(channel))
        refusal = kUnknownChannel;
    // A simulated device numbers its channels alike in both interfaces.
    return conclude(refusal) ? channel : kNoChannel;
}

bool QDEV_GetDeviceConfig(int login, uint32_t command, uint32_t /*count*/, const void* condition,
                          uint32_t conditionSize, uint32_t* status, void* answer, uint32_t answerSize)
{
    if (command != QDEV_GET_WORK_STATE)
        return conclude(Bedrock::Error::kNotSupported);
    return conclude(quarn::queryWorkState(login, condition, conditionSize, status, answer, answerSize));
}

namespace {

/// The thermal channel of a manual thermometry request, or why there is none.
Refusal thermalChannel(devices::CDevice* device, int channel)
{
    if (!device)
        return kNotLoggedIn;
    const devices::ChannelSpec* spec = device->channel(channel);
    if (!spec)
        return kUnknownChannel;
    if (const Refusal refusal = device->controlFault())
        return refusal;
    return spec->isThermal ? Refusal() : kNotSupported;
}

int startManualThermometry(int login, const void* condition, uint32_t size, QDEV_REMOTE_CONFIG_CALLBACK callback,
                           void* user)
{
    const auto device = CDeviceRegistry::Instance()->findByLogin(login);
    if (!callback || !condition || size != sizeof(QDEV_MANUALTHERM_COND)) {
        conclude(kInvalidParameter);
        return kNoLink;
    }
    const int channel = static_cast<const QDEV_MANUALTHERM_COND*>(condition)->channel;
    if (!conclude(thermalChannel(device.get(), channel)))
        return kNoLink;
    return links.add(std::make_unique<quarn::CManualThermometryLink>(device, channel, callback, user));
}

devices::ManualRule manualRuleOf(const QKIT_MANUAL_THERMOMETRY& record)
{
    devices::ManualRule rule;
    rule.id = record.byRuleID;
    rule.enabled = record.byEnable != 0;
    rule.kind = static_cast<devices::ManualRule::Kind>(record.byRuleType);
    if (record.byRuleType == QKIT_MANUAL_THERMOMETRY::PointRule) {
        rule.outline = {QPointF(record.struPoint.fX, record.struPoint.fY)};
        return rule;
    }
    const uint32_t points = std::min<uint32_t>(record.dwPointNum, QKIT_MANUAL_THERMOMETRY::kMaxPoints);
    for (uint32_t i = 0; i < points; ++i)
        rule.outline.emplace_back(record.struPoints[i].fX, record.struPoints[i].fY);
    return rule;
}

Refusal setManualRule(int login, const QDEV_STD_CONFIG* config)
{
    if (!config || !config->lpCondBuffer || config->dwCondSize != sizeof(int32_t) || !config->lpInBuffer
        || config->dwInSize != sizeof(QKIT_MANUAL_THERMOMETRY))
        return kInvalidParameter;
    int32_t channel = 0;
    std::memcpy(&channel, config->lpCondBuffer, sizeof channel);
    QKIT_MANUAL_THERMOMETRY record;
    std::memcpy(&record, config->lpInBuffer, sizeof record);
    if (record.dwSize != sizeof record)
        return kInvalidParameter;
    const auto device = CDeviceRegistry::Instance()->findByLogin(login);
    if (const Refusal refusal = thermalChannel(device.get(), channel))
        return refusal;
    return device->features(channel)->thermometry.change(
        [rule = manualRuleOf(record)](devices::ThermalRules& rules) { return devices::putManualRule(rules, rule); });
}

Refusal deleteManualRule(int login, const QDEV_STD_CONFIG* control)
{
    if (!control || !control->lpCondBuffer || control->dwCondSize != sizeof(QDEV_MANUALTHERM_COND))
        return kInvalidParameter;
    QDEV_MANUALTHERM_COND condition;
    std::memcpy(&condition, control->lpCondBuffer, sizeof condition);
    const auto device = CDeviceRegistry::Instance()->findByLogin(login);
    if (const Refusal refusal = thermalChannel(device.get(), condition.channel))
        return refusal;
    return device->features(condition.channel)
        ->thermometry.change(
            [id = condition.ruleId](devices::ThermalRules& rules) { return devices::deleteManualRule(rules, id); });
}

} // namespace

int QDEV_StartRemoteConfig(int login, uint32_t command, const void* condition, uint32_t size,
                           QDEV_REMOTE_CONFIG_CALLBACK callback, void* user)
{
    if (command == QDEV_GET_MANUALTHERM_INFO)
        return startManualThermometry(login, condition, size, callback, user);
    const auto device = CDeviceRegistry::Instance()->findByLogin(login);
    if (!conclude(callback ? checkThermometry(device.get(), command, condition, size) : kInvalidParameter))
        return kNoLink;
    return links.add(std::make_unique<quarn::CThermometryLink>(device, callback, user));
}

bool QDEV_SetSTDConfig(int login, uint32_t command, QDEV_STD_CONFIG* config)
{
    if (command == QDEV_SET_MANUALTHERM)
        return conclude(setManualRule(login, config));
    return conclude(quarn::writeStdConfig(login, command, config));
}

bool QDEV_STDControl(int login, uint32_t command, QDEV_STD_CONFIG* control)
{
    return conclude(command == QDEV_DELETE_MANUALTHERM_RULE ? deleteManualRule(login, control) : kNotSupported);
}

bool QDEV_StopRemoteConfig(int link)
{
    return conclude(links.take(link) ? Refusal() : kInvalidParameter);
}

namespace {

struct ExceptionReceiver {
    std::mutex mutex;
    QDEV_EXCEPTION_CALLBACK callback = nullptr;
    void* user = nullptr;
};

ExceptionReceiver& exceptionReceiver()
{
    static ExceptionReceiver receiver;
    return receiver;
}

void reportException(uint32_t type, int login, int handle)
{
    ExceptionReceiver& receiver = exceptionReceiver();
    const std::lock_guard lock(receiver.mutex);
    if (receiver.callback)
        receiver.callback(type, login, handle, receiver.user);
}

class CVoiceComs {
public:
    int reserve()
    {
        const std::lock_guard lock(m_mutex);
        return m_nextHandle++;
    }

    void put(int handle, std::unique_ptr<quarn::CVoiceCom> talk)
    {
        const std::lock_guard lock(m_mutex);
        m_talks.emplace(handle, std::move(talk));
    }

    std::unique_ptr<quarn::CVoiceCom> take(int handle)
    {
        const std::lock_guard lock(m_mutex);
        const auto found = m_talks.find(handle);
        if (found == m_talks.end())
            return nullptr;
        auto talk = std::move(found->second);
        m_talks.erase(found);
        return talk;
    }

private:
    std::mutex m_mutex;
    std::map<int, std::unique_ptr<quarn::CVoiceCom>> m_talks;
    int m_nextHandle = 0;
};

CVoiceComs voiceComs;

} // namespace

int QDEV_StartVoiceCom_V30(int login, uint32_t voiceChannel, bool /*callbackWithRawData*/,
                           QDEV_VOICE_DATA_CALLBACK callback, void* user)
{
    auto device = CDeviceRegistry::Instance()->findByLogin(login);
    if (!device) {
        conclude(kNotLoggedIn);
        return kNoLink;
    }

    const int handle = voiceComs.reserve();
    auto onData = [callback, user, handle](const char* data, uint32_t length, quarn::CVoiceCom::Direction direction) {
        if (callback)
            callback(handle, const_cast<char*>(data), length, static_cast<uint8_t>(direction), user);
    };
    auto onBroken = [login, handle] { reportException(QDEV_EXCEPTION_VOICE, login, handle); };
    auto talk = std::make_unique<quarn::CVoiceCom>(device, static_cast<int>(voiceChannel), onData, onBroken);
    if (!conclude(talk->start()))
        return kNoLink;
    voiceComs.put(handle, std::move(talk));
    return handle;
}

bool QDEV_StopVoiceCom(int voiceHandle)
{
    auto talk = voiceComs.take(voiceHandle);
    if (!talk)
        return conclude(kInvalidParameter);
    talk->stop();
    return conclude({});
}

void QDEV_SetExceptionCallBack(QDEV_EXCEPTION_CALLBACK callback, void* user)
{
    ExceptionReceiver& receiver = exceptionReceiver();
    const std::lock_guard lock(receiver.mutex);
    receiver.callback = callback;
    receiver.user = user;
}
