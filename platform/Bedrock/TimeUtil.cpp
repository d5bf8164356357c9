#include "TimeUtil.h"

namespace Bedrock::TimeUtil {

std::string TimeT2StrShortDatetime(std::time_t time)
{
    std::tm local{};
    if (!localtime_r(&time, &local))
        return {};
    char text[32];
    return {text, std::strftime(text, sizeof text, "%Y%m%d%H%M%S", &local)};
}

} // namespace Bedrock::TimeUtil
