#include "InnerTask.h"

#include <typeinfo>

namespace utility_kit {

CInnerTask::CInnerTask(std::uint32_t threadCount) : CInnerTask(threadCount, threadCount > 1) {}

CInnerTask::CInnerTask(std::uint32_t threadCount, bool stealable, std::uint32_t queueLimit, const std::string& key,
                       bool runQueuedOnStop)
    : m_settings{threadCount, stealable, key, runQueuedOnStop, queueLimit}
{
}

std::string CInnerTask::effectiveKey() const
{
    return m_settings.key.empty() ? typeid(*this).name() : m_settings.key;
}

} // namespace utility_kit
