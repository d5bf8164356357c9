// The names of the files that recorders keep: folders named after what comes from outside, such as a camera's name
// in a site file, and record files named after the moment they begin.
#pragma once

#include <ctime>
#include <string>

namespace devices {

/// One file name that stays in its folder whatever the name holds: letters, digits, spaces, '-' and '_' stay, and
/// every other byte becomes '%' and two hex digits, so that two names never share a file. Never empty, never
/// "." or "..", never hidden.
std::string safeFileName(const std::string& name);

/// Such as "20260314T120000Z.mkv", in UTC, so that the names sort by time.
std::string recordFileName(std::time_t begin);
/// -1 for a name that recordFileName does not make.
std::time_t recordFileBegin(const std::string& fileName);

} // namespace devices
