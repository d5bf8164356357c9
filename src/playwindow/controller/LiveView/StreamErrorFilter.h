// Remembers that a stream has failed, so that the same failure is not reported at every retry.
#pragma once

#include <Bedrock/Error.h>
#include <LiveCore/PreviewObserver.h>

#include <mutex>
#include <optional>

namespace OvixPlayWindow {

/// Any thread may use it.
class CStreamErrorFilter {
public:
    enum class Verdict { Pass, Repeated, Recovered };

    Verdict judge(const LiveCore::CPreviewObserver::Param& notification);
    bool isErrorReported() const;

private:
    mutable std::mutex m_mutex;
    std::optional<Bedrock::Error::ErrorCode> m_reportedError;
};

} // namespace OvixPlayWindow
