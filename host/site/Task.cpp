#include "Task.h"

#include "Camera.h"
#include "StableGuid.h"

namespace host {

using namespace ovixzentor;

namespace {

template <class Element> typename CSiteElement<Element>::Keys keysOf(const CCamera& camera, const StrGUID& guid)
{
    return {camera.getGroupGUID(), guid, elementGuidFor(guid), camera.getDeviceGUID()};
}

} // namespace

CTask::CTask(const CCamera& camera, const TaskDescription& description)
    : CSiteElement(keysOf<ITask>(camera, taskGuidFor(camera.getGUID(), description.name)), description.name,
                   camera.getChannelNo())
{
}

TaskDevice CTask::getDeviceName() const
{
    const auto [name, category] = device();
    return {name, category};
}

TaskDownloadParam CTask::getResourceRecord() const
{
    return {getGroupGUID(), getLocalName(), getGUID(), getName()};
}

// A task's one channel is named after it.
CAnalyzeChannel::CAnalyzeChannel(const CCamera& camera, const CTask& task)
    : CSiteElement(keysOf<IAnalyzeChannel>(camera, analyzeChannelGuidFor(task.getGUID())), task.getName() + " 1",
                   camera.getChannelNo()),
      m_taskGuid(task.getGUID())
{
}

} // namespace host
