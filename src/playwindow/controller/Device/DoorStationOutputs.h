// The electric lock and the alarm lamp of a door station, switched and read through the device network SDK.
#pragma once

#include <QString>

namespace OvixPlayWindow {

class CDoorStationOutputs {
public:
    /// The outputs, numbered as the device orders their bytes in its status record.
    enum EnumOtherStatus : int { ElectricLock = 0, AlarmLamp = 1 };

    /// Switches the output; an empty text when it did, else the reason, which is also the last error. It waits for
    /// the device, so it is not for the GUI thread.
    static QString Switch(int login, EnumOtherStatus output, bool on);
    /// Whether the output is on. False, with the SDK's reason as the last error, when it cannot be read or reads
    /// neither on nor off.
    static bool GetOtherStatus(int login, EnumOtherStatus output, bool& on);
};

} // namespace OvixPlayWindow
