// Tells a preview's observers what happens, and spares them the repetitions of a stream that is being retried.
#pragma once

#include "PreviewObserver.h"

#include <Bedrock/ObserverList.h>
#include <media/PlayerTypes.h>

#include <memory>
#include <optional>

namespace LiveCore {

/// Any thread may report; the observers hear of it later, on the notification thread.
class CPreviewReporter {
public:
    Bedrock::CObserverList<CPreviewObserver>& observers() { return *m_pObservers; }

    void started(const std::string& cameraId, int streamType);
    void switched(int streamType);
    void playing();
    void failed(Bedrock::Error::ErrorCode error);
    void measured(const media::StreamInfo& info);
    void report(NotifyCode code, Bedrock::Error::ErrorCode error = Bedrock::Error::kNoError,
                const std::string& text = {});

private:
    enum class Phase { Connecting, Playing, Reconnecting };

    void post(NotifyCode code, CPreviewObserver::Param param);

    const std::shared_ptr<Bedrock::CObserverList<CPreviewObserver>> m_pObservers =
        std::make_shared<Bedrock::CObserverList<CPreviewObserver>>();

    std::mutex m_mutex;
    CPreviewObserver::Param m_subject;
    Phase m_phase = Phase::Connecting;
    std::optional<Bedrock::Error::ErrorCode> m_reportedError;
};

} // namespace LiveCore
