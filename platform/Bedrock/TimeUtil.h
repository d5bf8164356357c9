// Times as text.
#pragma once

#include <ctime>
#include <string>

namespace Bedrock::TimeUtil {

/// The local time as it stands in file names: 20240131235959.
std::string TimeT2StrShortDatetime(std::time_t time);

} // namespace Bedrock::TimeUtil
