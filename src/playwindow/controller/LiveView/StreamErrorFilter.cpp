#include "StreamErrorFilter.h"

#include <utility>

namespace OvixPlayWindow {

CStreamErrorFilter::Verdict CStreamErrorFilter::judge(const LiveCore::CPreviewObserver::Param& notification)
{
    const Bedrock::Error::ErrorCode error{notification.errorModule, notification.errorCode};
    const std::lock_guard lock(m_mutex);
    switch (notification.code) {
    case LiveCore::PreviewStopped:
    case LiveCore::ErrorCleared:
        m_reportedError.reset();
        break;
    case LiveCore::StreamConnected:
        if (std::exchange(m_reportedError, std::nullopt))
            return Verdict::Recovered;
        break;
    case LiveCore::StreamException:
        if (m_reportedError && (error.code == 0 || error == *m_reportedError))
            return Verdict::Repeated;
        m_reportedError = error;
        break;
    case LiveCore::Connecting:
        if (!m_reportedError)
            m_reportedError = error;
        break;
    default:
        break;
    }
    return Verdict::Pass;
}

bool CStreamErrorFilter::isErrorReported() const
{
    const std::lock_guard lock(m_mutex);
    return m_reportedError.has_value();
}

} // namespace OvixPlayWindow
