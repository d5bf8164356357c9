// Identifiers that are unique without asking anybody.
#pragma once

#include <string>

namespace Bedrock::GuidUtil {

/// 32 random hexadecimal digits in upper case. The text holds no "-" or "_", which stored lists use as separators.
std::string CreateGuid();

} // namespace Bedrock::GuidUtil
