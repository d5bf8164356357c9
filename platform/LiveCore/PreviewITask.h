// The preview of one of the host's analysis tasks, whole or through one of its analysis channels.
#pragma once

#include "BasePreview.h"
#include "PreviewICamera.h"

#include <ovixzentor/ITask.h>

#include <atomic>

namespace LiveCore {

class CPreviewITask : public CBasePreview {
public:
    /// Binds the task of the next start; null unbinds the task and its channel.
    void SetParam(ovixzentor::ITask* task);
    /// Binds a task to play through one of its analysis channels.
    void SetParamWithAnalyzeChannel(ovixzentor::ITask* task, ovixzentor::IAnalyzeChannel* channel);
    ovixzentor::ITask* GetPreviewTask() const { return m_pTask; }
    ovixzentor::IAnalyzeChannel* GetAnalyzeChannel() const { return m_pChannel; }

    /// Fails only without a task; the rest is told as for a camera. The notifications name the task, also when a
    /// channel plays. `StoredStream` plays the main stream, which the analysis works on.
    bool StartPreview(WId window, int streamType, PollingType polling, bool flag);

private:
    std::atomic<ovixzentor::ITask*> m_pTask = nullptr;
    std::atomic<ovixzentor::IAnalyzeChannel*> m_pChannel = nullptr;
};

} // namespace LiveCore
