#include "GuidUtil.h"

#include "StringUtil.h"

#include <random>

namespace Bedrock::GuidUtil {

std::string CreateGuid()
{
    thread_local std::random_device random;
    return StringUtil::FormatString("%08X%08X%08X%08X", random(), random(), random(), random());
}

} // namespace Bedrock::GuidUtil
