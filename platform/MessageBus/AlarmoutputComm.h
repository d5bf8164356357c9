// Lists the alarm outputs of a device with their states, and switches one of them.
#pragma once

#include <JSONStruct/Devices/AlarmOutputMessages.h>

#include <string>

namespace msgbus {

/// Both wait for the device, so they are not for the GUI thread. False leaves the reason as the last error.
class CAlarmoutputComm {
public:
    static bool requestSingleDeviceAlarmoutput(protocol::AlarmOutputInfoData& answer, const std::string& deviceGuid);
    /// The record goes out as it stands. One built in code has read no keys, so its own validate() would turn it
    /// down for a missing "enable"; the device is the judge of what it is sent.
    static bool requestControl(const std::string& deviceGuid, const std::string& alarmOutputGuid,
                               const protocol::AlarmOutputControl& control);
};

} // namespace msgbus
