#include "DeviceFunctions.h"

#include <Bedrock/ErrorPairs.h>
#include <devices/DeviceRegistry.h>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace quarn {
namespace {

using namespace Bedrock::Error;
using devices::ChannelFeatures;
using devices::Refusal;

/// The features of the channel, or why there are none.
template <class Access> Refusal onChannel(int login, int channel, Access access)
{
    const auto device = devices::CDeviceRegistry::Instance()->findByLogin(login);
    if (!device)
        return kNotLoggedIn;
    ChannelFeatures* features = device->features(channel);
    if (!features)
        return kUnknownChannel;
    return access(*features);
}

template <class Record> Refusal checkSize(const void* record, uint32_t size)
{
    return record && size == sizeof(Record) ? Refusal() : Refusal(kInvalidParameter);
}

Refusal readTracking(int login, int channel, void* record, uint32_t size)
{
    if (const Refusal refusal = checkSize<QDEV_TRACK_CFG>(record, size))
        return refusal;
    return onChannel(login, channel, [&](ChannelFeatures& features) {
        return features.tracking.change([&](devices::Tracking& tracking) -> Refusal {
            if (!tracking.supported)
                return kNotSupported;
            *static_cast<QDEV_TRACK_CFG*>(record) = {size, tracking.enabled, {}};
            return {};
        });
    });
}

Refusal writeTracking(int login, int channel, const void* record, uint32_t size)
{
    if (const Refusal refusal = checkSize<QDEV_TRACK_CFG>(record, size))
        return refusal;
    const auto& wanted = *static_cast<const QDEV_TRACK_CFG*>(record);
    return onChannel(login, channel, [&](ChannelFeatures& features) {
        const bool multiplierSet = features.lens.state().multiplier == 1;
        return features.tracking.change([&](devices::Tracking& tracking) -> Refusal {
            if (!tracking.supported)
                return kNotSupported;
            if (wanted.enable && tracking.needsMultiplier && !multiplierSet)
                return kMultiplierNotSet;
            tracking.enabled = wanted.enable != 0;
            ++tracking.writes;
            return {};
        });
    });
}

Refusal readMultiplier(int login, int channel, void* record, uint32_t size)
{
    if (const Refusal refusal = checkSize<QDEV_LENS_MULTIPLIER>(record, size))
        return refusal;
    return onChannel(login, channel, [&](ChannelFeatures& features) {
        return features.lens.change([&](devices::LensMultiplier& lens) {
            if (lens.readFault)
                return lens.readFault;
            auto& multiplier = *static_cast<QDEV_LENS_MULTIPLIER*>(record);
            std::copy(lens.rest.begin(), lens.rest.end(), multiplier.reserved);
            multiplier.multiplier = lens.multiplier;
            return Refusal();
        });
    });
}

Refusal writeMultiplier(int login, int channel, const void* record, uint32_t size)
{
    if (const Refusal refusal = checkSize<QDEV_LENS_MULTIPLIER>(record, size))
        return refusal;
    const auto& wanted = *static_cast<const QDEV_LENS_MULTIPLIER*>(record);
    return onChannel(login, channel, [&](ChannelFeatures& features) {
        return features.lens.change([&](devices::LensMultiplier& lens) {
            std::copy(std::begin(wanted.reserved), std::end(wanted.reserved), lens.rest.begin());
            lens.multiplier = wanted.multiplier;
            ++lens.writes;
            return Refusal();
        });
    });
}

Refusal readZeroZoom(int login, int channel, void* record, uint32_t size)
{
    if (const Refusal refusal = checkSize<QDEV_ZERO_ZOOM_CFG>(record, size))
        return refusal;
    return onChannel(login, channel, [&](ChannelFeatures& features) {
        return features.zeroChannel.change([&](devices::ZeroChannelZoom& zoom) -> Refusal {
            if (zoom.grid <= 0)
                return kNotSupported;
            auto& config = *static_cast<QDEV_ZERO_ZOOM_CFG*>(record);
            config.head = zoom.head;
            config.x = zoom.x;
            config.y = zoom.y;
            config.state = zoom.state;
            config.previewNumber = zoom.previewNumber;
            std::copy(zoom.rest.begin(), zoom.rest.end(), config.reserved);
            return {};
        });
    });
}

Refusal writeZeroZoom(int login, int channel, const void* record, uint32_t size)
{
    if (const Refusal refusal = checkSize<QDEV_ZERO_ZOOM_CFG>(record, size))
        return refusal;
    const auto& wanted = *static_cast<const QDEV_ZERO_ZOOM_CFG*>(record);
    return onChannel(login, channel, [&](ChannelFeatures& features) {
        return features.zeroChannel.change([&](devices::ZeroChannelZoom& zoom) -> Refusal {
            if (zoom.grid <= 0)
                return kNotSupported;
            if (!std::isfinite(wanted.x) || !std::isfinite(wanted.y))
                return kInvalidParameter;
            zoom.head = wanted.head;
            std::copy(std::begin(wanted.reserved), std::end(wanted.reserved), zoom.rest.begin());
            zoom.x = wanted.x;
            zoom.y = wanted.y;
            zoom.state = wanted.state == QDEV_ZERO_ZOOM_CFG::ZoomedIn ? QDEV_ZERO_ZOOM_CFG::ZoomedIn
                                                                      : QDEV_ZERO_ZOOM_CFG::ShowsGrid;
            return {};
        });
    });
}

Refusal thermalChannel(const QDEV_STD_CONFIG* config, int& channel)
{
    if (!config || !config->lpCondBuffer || config->dwCondSize != sizeof(int32_t))
        return kInvalidParameter;
    int32_t number = 0;
    std::memcpy(&number, config->lpCondBuffer, sizeof number);
    channel = number;
    return {};
}

} // namespace

std::optional<Refusal> readDeviceFunction(int login, uint32_t command, int channel, void* record, uint32_t size)
{
    switch (command) {
    case QDEV_GET_TRACK_CFG:
        return readTracking(login, channel, record, size);
    case QDEV_GET_LENS_MULTIPLIER:
        return readMultiplier(login, channel, record, size);
    case QDEV_GET_ZERO_ZOOM_CFG:
        return readZeroZoom(login, channel, record, size);
    default:
        return std::nullopt;
    }
}

std::optional<Refusal> writeDeviceFunction(int login, uint32_t command, int channel, const void* record, uint32_t size)
{
    switch (command) {
    case QDEV_SET_TRACK_CFG:
        return writeTracking(login, channel, record, size);
    case QDEV_SET_LENS_MULTIPLIER:
        return writeMultiplier(login, channel, record, size);
    case QDEV_SET_ZERO_ZOOM_CFG:
        return writeZeroZoom(login, channel, record, size);
    default:
        return std::nullopt;
    }
}

Refusal readStdConfig(int login, uint32_t command, QDEV_STD_CONFIG* config)
{
    if (command != QDEV_GET_THERMAL_STD_CFG)
        return kNotSupported;
    int channel = 0;
    if (const Refusal refusal = thermalChannel(config, channel))
        return refusal;
    if (!config->lpOutBuffer || config->dwOutSize != kThermalStdConfigSize)
        return kInvalidParameter;
    return onChannel(login, channel, [&](ChannelFeatures& features) {
        return features.thermal.change([&](devices::ThermalConfig& thermal) {
            ++thermal.reads;
            thermal.lastChannel = channel;
            std::memcpy(config->lpOutBuffer, thermal.block.data(), thermal.block.size());
            return Refusal();
        });
    });
}

Refusal writeStdConfig(int login, uint32_t command, const QDEV_STD_CONFIG* config)
{
    if (command != QDEV_SET_THERMAL_STD_CFG)
        return kNotSupported;
    int channel = 0;
    if (const Refusal refusal = thermalChannel(config, channel))
        return refusal;
    if (!config->lpInBuffer || config->dwInSize != kThermalStdConfigSize)
        return kInvalidParameter;
    return onChannel(login, channel, [&](ChannelFeatures& features) {
        return features.thermal.change([&](devices::ThermalConfig& thermal) {
            ++thermal.writes;
            thermal.lastChannel = channel;
            std::memcpy(thermal.block.data(), config->lpInBuffer, thermal.block.size());
            return Refusal();
        });
    });
}

} // namespace quarn
