#include "PreviewITask.h"

#include <Bedrock/ErrorPairs.h>
#include <ovixzentor/StreamKinds.h>

namespace LiveCore {

void CPreviewITask::SetParam(ovixzentor::ITask* task)
{
    SetParamWithAnalyzeChannel(task, nullptr);
}

void CPreviewITask::SetParamWithAnalyzeChannel(ovixzentor::ITask* task, ovixzentor::IAnalyzeChannel* channel)
{
    m_pTask = task;
    m_pChannel = task ? channel : nullptr;
}

bool CPreviewITask::StartPreview(WId window, int streamType, PollingType /*polling*/, bool /*flag*/)
{
    const ovixzentor::ITask* task = m_pTask;
    if (!task)
        return Bedrock::Error::Fail(Bedrock::Error::kNoCamera);
    const ovixzentor::IElement* channel = m_pChannel;
    const ovixzentor::IElement& source = channel ? *channel : static_cast<const ovixzentor::IElement&>(*task);
    const int type = streamType == ovixzentor::Stream::StoredStream ? ovixzentor::Stream::MainStream : streamType;
    start(window, {task->getGUID(), task->getName(), source.getDeviceGUID(), source.getChannelNo(), {}},
          {type, ovixzentor::Stream::Tcp});
    return true;
}

} // namespace LiveCore
