// File names made from names that come from outside, such as a camera's name in a site file.
#pragma once

#include <string>

namespace devices {

/// One file name that stays in its folder whatever the name holds: letters, digits, spaces, '-' and '_' stay, and
/// every other byte becomes '%' and two hex digits, so that two names never share a file. Never empty, never
/// "." or "..", never hidden.
std::string safeFileName(const std::string& name);

} // namespace devices
