// Answers the work-state query from the state that a simulated device keeps.
#pragma once

#include "DeviceWorkState.h"

#include <devices/Feature.h>

namespace quarn {

devices::Refusal queryWorkState(int login, const void* condition, uint32_t conditionSize, uint32_t* status,
                                void* answer, uint32_t answerSize);

} // namespace quarn
