// The work states that set some cameras of the demonstration site apart from the others.
#pragma once

namespace devices {

class CDevice;

/// One camera runs on a battery and has computers connected to it; the recorder of another cannot report its state.
/// Other devices, and channels that are not simulated, are left as they are.
void adjustDemonstrationWorkState(CDevice& device);

} // namespace devices
