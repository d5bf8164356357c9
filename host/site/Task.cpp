#include "Task.h"

#include "Camera.h"
#include "StableGuid.h"

#include <devices/DeviceRegistry.h>

namespace host {

using namespace ovixzentor;

template <class Interface>
CTaskElement<Interface>::CTaskElement(const CCamera& camera, StrGUID guid, std::string name)
    : m_groupGuid(camera.getGroupGUID()), m_guid(std::move(guid)), m_elementGuid(elementGuidFor(m_guid)),
      m_deviceGuid(camera.getDeviceGUID()), m_name(std::move(name)), m_channelNo(camera.getChannelNo())
{
}

template <class Interface> bool CTaskElement<Interface>::isDeviceOnline() const
{
    const auto device = devices::CDeviceRegistry::Instance()->find(m_deviceGuid);
    return device && device->isOnline();
}

template <class Interface> UserID CTaskElement<Interface>::getUserID(int /*loginKind*/) const
{
    return devices::CDeviceRegistry::Instance()->login(m_deviceGuid);
}

template <class Interface> CameraDeviceData CTaskElement<Interface>::getDeviceParam() const
{
    const TaskDevice runner = device();
    CameraDeviceData data;
    data.deviceName = runner.deviceName;
    data.deviceCategory = runner.deviceCategory;
    return data;
}

template <class Interface> TaskDevice CTaskElement<Interface>::device() const
{
    TaskDevice device;
    if (const auto registered = devices::CDeviceRegistry::Instance()->find(m_deviceGuid)) {
        device.deviceName = registered->spec().name;
        device.deviceCategory = registered->spec().category;
    }
    return device;
}

template class CTaskElement<ITask>;
template class CTaskElement<IAnalyzeChannel>;

CTask::CTask(const CCamera& camera, const TaskDescription& description)
    : CTaskElement(camera, taskGuidFor(camera.getGUID(), description.name), description.name)
{
}

// A task's one channel is named after it.
CAnalyzeChannel::CAnalyzeChannel(const CCamera& camera, const CTask& task)
    : CTaskElement(camera, analyzeChannelGuidFor(task.getGUID()), task.getName() + " 1"), m_taskGuid(task.getGUID())
{
}

} // namespace host
