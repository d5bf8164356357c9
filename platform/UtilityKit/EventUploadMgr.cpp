#include "EventUploadMgr.h"

#include <Bedrock/Logger.h>

namespace utilkitlib {

bool CEventUploadMgr::isEnablebUpLoad(bool /*reloadSetting*/) const
{
    const std::lock_guard<std::mutex> lock(m_mutex);
    return static_cast<bool>(m_service);
}

bool CEventUploadMgr::uploadEvent(EventKey key, const Values& values) const
{
    Service service;
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        service = m_service;
    }
    if (!service) {
        LOG_DEBUG("Usage upload is off; dropped event [%d] with [%zu] values.", static_cast<int>(key), values.size());
        return false;
    }
    return service(key, values);
}

void CEventUploadMgr::attachService(Service service)
{
    const std::lock_guard<std::mutex> lock(m_mutex);
    m_service = std::move(service);
}

} // namespace utilkitlib
