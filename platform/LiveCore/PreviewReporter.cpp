#include "PreviewReporter.h"

#include <Bedrock/MessageLoop.h>

namespace LiveCore {
namespace {

using Bedrock::Error::ErrorCode;

CPreviewObserver::Param withError(CPreviewObserver::Param param, ErrorCode error)
{
    param.errorModule = error.module;
    param.errorCode = error.code;
    return param;
}

} // namespace

void CPreviewReporter::started(const std::string& cameraId, int streamType)
{
    const std::lock_guard lock(m_mutex);
    m_subject.cameraId = cameraId;
    m_subject.streamType = streamType;
    m_phase = Phase::Connecting;
    m_reportedError.reset();
    post(PreviewStarted, m_subject);
}

void CPreviewReporter::switched(int streamType)
{
    const std::lock_guard lock(m_mutex);
    m_subject.streamType = streamType;
}

// A server that accepts and then stays silent has not come back, so only a picture counts as a connection.
void CPreviewReporter::playing()
{
    const std::lock_guard lock(m_mutex);
    if (std::exchange(m_phase, Phase::Playing) == Phase::Playing)
        return;
    m_reportedError.reset();
    post(StreamConnected, m_subject);
    post(PlaySucceeded, m_subject);
}

void CPreviewReporter::failed(ErrorCode error)
{
    const std::lock_guard lock(m_mutex);
    if (std::exchange(m_reportedError, error) == error)
        return;
    if (m_phase == Phase::Playing)
        m_phase = Phase::Reconnecting;
    post(m_phase == Phase::Connecting ? Connecting : StreamException, withError(m_subject, error));
}

void CPreviewReporter::measured(const media::StreamInfo& info)
{
    const bool isPeriod = info.frameRate > 0 && info.frameRate < 1;

    const std::lock_guard lock(m_mutex);
    CPreviewObserver::Param param = m_subject;
    param.streamInfo = {info.size.width(), info.size.height(), info.bytesPerSecond,
                        qRound(isPeriod ? 1 / info.frameRate : info.frameRate), isPeriod};
    post(StreamInfoChanged, std::move(param));
}

void CPreviewReporter::report(NotifyCode code, ErrorCode error, const std::string& text)
{
    const std::lock_guard lock(m_mutex);
    CPreviewObserver::Param param = withError(m_subject, error);
    param.text = text;
    post(code, std::move(param));
}

void CPreviewReporter::post(NotifyCode code, CPreviewObserver::Param param)
{
    param.code = code;
    Bedrock::CMessageLoopForNotify::Instance()->PostTask(
        Bedrock::MakeTask([weakObservers = std::weak_ptr(m_pObservers), param = std::move(param)] {
            if (const auto observers = weakObservers.lock())
                observers->ForEach([&param](CPreviewObserver& observer) { observer.Update(param); });
        }));
}

} // namespace LiveCore
