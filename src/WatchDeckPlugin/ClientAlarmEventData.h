// The record in which the host reports an alarm; it is valid only during postMainViewAlarmMessage.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace WatchDeckPlugin {

/// Values of iAlarmState. Any other value ends the alarm too.
namespace AlarmState {
inline constexpr std::int32_t kStart = 0;
inline constexpr std::int32_t kEnd = 1;
/// Starts an alarm that will report no end of its own.
inline constexpr std::int32_t kPulse = 2;
} // namespace AlarmState

/// The "Aux" fields are the host's own and are carried unchanged.
struct ClientAlarmEventData {
    std::string strAux1;
    std::string strSourceGUID;
    std::int32_t iEventKind = 0;
    std::string strAux2;
    std::string strAux3;
    std::int32_t iAux4 = 0;
    std::string strAux5;
    std::int32_t iAlarmType = 0;
    std::int32_t iAux6 = 0;
    std::int32_t iAlarmState = AlarmState::kStart;
    std::string strAuxText;
    std::int64_t llAux7 = 0;
    std::vector<std::string> vecLinkedGUIDs;
};

} // namespace WatchDeckPlugin
