// The doors of a simulated device: the access points of an access-control device, and the locks, the electric lock
// and the alarm lamp of a door station. What a client opened stays open until a client closes it.
#pragma once

#include "Feature.h"

#include <chrono>
#include <string>
#include <vector>

namespace devices {

class CDevice;

/// The device categories under which the platform lists access-control devices.
inline constexpr int kAccessControlCategory = 102;
inline constexpr int kAccessGatewayCategory = 19;
/// The device type of a door station with doors.
inline constexpr int kDoorStationType = 603;

/// What a door or a lock is doing. The command texts that set them are those of the platform's door requests.
enum class DoorState { Closed, Open, AlwaysOpen, AlwaysClosed };

/// The command texts, and the state that each sets; an unknown text sets nothing.
bool doorStateOfCommand(const std::string& command, DoorState& state);

struct AccessPoint {
    std::string guid;
    std::string name;
    DoorState state = DoorState::Closed;
};

struct DoorLock {
    /// What the door station reports of the lock: "online" or "offline", or any other text it likes.
    std::string status = "online";
    DoorState state = DoorState::Closed;
};

struct Doors {
    /// The access points of an access-control device, which the platform's door requests name by GUID.
    std::vector<AccessPoint> accessPoints;
    /// Each door request as the device received it, in JSON, oldest first.
    std::vector<std::string> doorRequests;
    /// Each lock request ("resourceNo", "command") as the device received it, in JSON, oldest first.
    std::vector<std::string> lockRequests;
    /// A slow device answers after this delay; a silent one answers nothing within it.
    std::chrono::milliseconds answerDelay{0};
    /// How many requests have begun to take that delay, so that tests know when one is under way.
    int delayedRequests = 0;
    bool silent = false;
    /// When set, the result code that the device reports for every door in place of its own.
    std::string resultCode;

    /// The locks of a door station, by number from 0.
    std::vector<DoorLock> locks;
    /// Whether the station reports the status of its locks, in place of door states.
    bool reportsLockStatus = false;
    /// The door states that the station reports for its IP view: "open", "close", "alwaysOpen", "resume", ...
    std::vector<std::string> reportedDoorStates;
    /// The door commands that its gateway accepts, as its capability lists them.
    std::vector<std::string> gatewayCommands;

    bool electricLockOpen = false;
    bool alarmLampOn = false;
    /// How many times a client switched the electric lock or the alarm lamp.
    int assistantRequests = 0;
    /// Whether the device counts the traffic of its clients, which the camera state shows.
    bool netAppStatistics = true;
};

/// What a door station is when the site makes it: two locks that are online, and the door states that it reports.
void prepareDoorStation(CFeature<Doors>& doors);

/// The outcome of one door of a door request, as the device reports it: module and code joined by "-".
struct DoorResult {
    std::string guid;
    std::string code;
};

/// Carries out a door request {"cmd": ..., "guidList": [...]}: every listed access point takes the command's state.
/// A GUID that the device does not have reports "2-202", a command that it does not know "50-17". `results` stays
/// empty when the device does not answer.
Refusal serveDoorRequest(CDevice& device, const std::string& request, std::vector<DoorResult>& results);
/// Carries out a lock request {"resourceNo": n, "command": ...} of a door station.
Refusal serveLockRequest(CDevice& device, const std::string& request);

} // namespace devices
