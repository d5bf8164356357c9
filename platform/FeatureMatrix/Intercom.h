// What a door station can do and how its locks are: the intercom documents of the capability library, and the
// network-application ability that says whether the device counts its clients' traffic.
#pragma once

#include <string>
#include <vector>

namespace FeatureMatrix {

/// Each query fails with the code of the error pair in `errorCode` and the pair as the last error; it waits for the
/// device, so it is not for the GUI thread.

struct IntercomDeviceWorkStatusAbility {
    explicit IntercomDeviceWorkStatusAbility(const std::string& document = {}) : source(document) {}
    std::string source;
    /// Non-zero when the station reports the status of its locks, in place of door states.
    int lockStatus = 0;

    static bool GetIntercomDeviceWorkStatusAbility(IntercomDeviceWorkStatusAbility& ability, int& errorCode, int login,
                                                   int channel);
};

struct IntercomDeviceIpViewAbility {
    explicit IntercomDeviceIpViewAbility(const std::string& document = {}) : source(document) {}
    std::string source;
    /// The door states that the station reports: "open", "close", "normalOpen", "alwaysOpen", "alwaysClose",
    /// "resume".
    std::vector<std::string> doorStates;

    static bool GetIntercomDeviceIpViewAbility(IntercomDeviceIpViewAbility& ability, int& errorCode, int login,
                                               int channel);
};

struct IntercomDeviceWorkStatus {
    explicit IntercomDeviceWorkStatus(const std::string& document = {}) : source(document) {}
    std::string source;
    /// One status text for each lock, from the first: "online", "offline", or what else the station reports.
    std::vector<std::string> lockStatus;

    static bool GetIntercomDeviceWorkStatus(IntercomDeviceWorkStatus& status, int& errorCode, int login, int channel);
};

struct NetAppAbility {
    explicit NetAppAbility(const std::string& document = {}) : source(document) {}
    std::string source;
    bool supported = false;
    /// Whether the device counts the bit rate of each client that it serves.
    bool trafficStatistics = false;

    static bool GetNetAppAbility(NetAppAbility& ability, int& errorCode, int login, const std::string& extra);
};

} // namespace FeatureMatrix
