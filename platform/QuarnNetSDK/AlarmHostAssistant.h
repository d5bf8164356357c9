// The electric lock and the alarm lamp of a door station, which the SDK reaches as the station's assistant outputs.
#pragma once

#include <devices/Feature.h>

#include <cstdint>

namespace quarn {

devices::Refusal switchAssistant(int login, uint32_t type, uint32_t number, uint32_t command);
devices::Refusal readAssistantStatus(int login, void* record, uint32_t size);

} // namespace quarn
