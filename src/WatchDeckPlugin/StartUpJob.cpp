#include "StartUpJob.h"

#include <Bedrock/Logger.h>

namespace WatchDeckPlugin {

CStartUpJob::CStartUpJob(const char* name, std::function<void()> work) : m_name(name)
{
    LOG_INFO("%s async start.", name);
    m_result = std::async(std::launch::async, std::move(work));
}

bool CStartUpJob::Wait()
{
    try {
        m_result.get();
        return true;
    } catch (const std::exception& error) {
        LOG_ERROR("%s failed, [%s].", m_name, error.what());
    } catch (...) {
        LOG_ERROR("%s failed for an unknown reason.", m_name);
    }
    return false;
}

} // namespace WatchDeckPlugin
