// The code by which a device names the kind of an alarm.
#pragma once

#include <cstdint>

namespace ovixzentor::Alarm {

// The alarm listener holds the table of codes.
using AlarmType = int32_t;

} // namespace ovixzentor::Alarm
