#include "EventUploadMgr.h"

#include <Bedrock/Logger.h>

namespace utilkitlib {

bool CEventUploadMgr::uploadEvent(EventKey key, const std::map<std::string, std::string>& values) const
{
    LOG_DEBUG("Usage upload is off; dropped event [%d] with [%zu] values.", static_cast<int>(key), values.size());
    return false;
}

} // namespace utilkitlib
