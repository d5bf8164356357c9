// The alarm outputs of a device, such as the relays that drive its sirens, and its own audible warning and light.
// Each keeps whether it is on; a client switches it with a request, which a test can make the device refuse or answer
// slowly.
#pragma once

#include "Feature.h"

#include <chrono>
#include <string>
#include <vector>

namespace devices {

class CDevice;
struct DeviceSpec;

struct AlarmOutputPort {
    /// How the platform knows the output; the same in every run for the same device and number.
    std::string guid;
    std::string name;
    int number = 1;
    bool on = false;
};

/// The audible warning or the light of the device itself, which it switches on for a number of rounds.
struct AlarmSignal {
    bool on = false;
    /// What the last request that reached the device asked for: "start" or "stop", and the number that came with it.
    std::string lastAction;
    int lastValue = 0;
    int requestCount = 0;
};

/// A control request as it reached the device.
struct AlarmOutputRequest {
    std::string outputGuid;
    /// The body, as the client wrote it.
    std::string body;
};

struct AlarmOutputs {
    std::vector<AlarmOutputPort> ports;
    bool hasAudibleWarning = false;
    bool hasLight = false;
    AlarmSignal audibleWarning;
    AlarmSignal light;
    /// Every control request of an output, oldest first.
    std::vector<AlarmOutputRequest> requests;
    /// How long the device takes to answer each request.
    std::chrono::milliseconds answerDelay{0};
};

enum class AlarmSignalKind { AudibleWarning, Light };

/// The address under which the platform reaches the device: its first channel's host, or this machine's for a
/// simulated device.
std::string addressOf(const DeviceSpec& spec);

/// The outputs that the device's description gives it, with GUIDs made from the device's.
AlarmOutputs alarmOutputsOf(const DeviceSpec& spec);

/// The outputs with their states, in the device's order.
Refusal serveAlarmOutputList(const CDevice& device, std::vector<AlarmOutputPort>& ports);
/// The body is {"enable": bool, "alarmOutPort": int}; the output is named by its GUID, and the port number is used
/// only when no GUID is given. An output that the device does not have is refused with `kInvalidParameter`.
Refusal serveAlarmOutputControl(CDevice& device, const std::string& outputGuid, const std::string& body);
/// The action is "start" or "stop"; anything else, or a device without that signal, is refused.
Refusal serveAlarmSignal(CDevice& device, AlarmSignalKind kind, const std::string& action, int value);

} // namespace devices
