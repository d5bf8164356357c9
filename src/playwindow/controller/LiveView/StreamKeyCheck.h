// Asks a device whether it takes a stream key. The key itself does not leave this machine: the device is sent a
// digest of it, salted with a challenge made for the one request.
#pragma once

#include <string>

namespace OvixPlayWindow {

/// True only when the device checks keys and refuses this one. A device that cannot be asked, or does not check,
/// counts as taking it.
bool IsStreamKeyRefused(int login, const std::string& key);

} // namespace OvixPlayWindow
