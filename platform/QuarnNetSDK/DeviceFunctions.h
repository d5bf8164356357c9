// The SDK's configuration commands of a play window's device functions, served by the simulated devices.
#pragma once

#include "DeviceFunctionRecords.h"

#include <devices/Feature.h>

#include <optional>

namespace quarn {

/// Empty when the command is none of these functions'; else whether the device carried it out.
std::optional<devices::Refusal> readDeviceFunction(int login, uint32_t command, int channel, void* record,
                                                   uint32_t size);
std::optional<devices::Refusal> writeDeviceFunction(int login, uint32_t command, int channel, const void* record,
                                                    uint32_t size);

devices::Refusal readStdConfig(int login, uint32_t command, QDEV_STD_CONFIG* config);
devices::Refusal writeStdConfig(int login, uint32_t command, const QDEV_STD_CONFIG* config);

} // namespace quarn
