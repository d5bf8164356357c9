#include "AlarmHostAssistant.h"

#include "QuarnNetSDK.h"

#include <Bedrock/ErrorPairs.h>
#include <devices/DeviceRegistry.h>

#include <thread>

namespace quarn {

using namespace Bedrock::Error;
using devices::Doors;
using devices::Refusal;

Refusal switchAssistant(int login, uint32_t type, uint32_t number, uint32_t command)
{
    const auto device = devices::CDeviceRegistry::Instance()->findByLogin(login);
    if (!device)
        return kNotLoggedIn;
    if ((type != QDEV_ASSISTANT_ELECTRIC_LOCK && type != QDEV_ASSISTANT_ALARM_LAMP) || number != 1 || command > 1)
        return kInvalidParameter;
    if (const auto delay = device->doors().state().answerDelay; delay.count() > 0) {
        device->doors().adjust([](Doors& doors) { ++doors.delayedRequests; });
        std::this_thread::sleep_for(delay);
    }
    return device->doors().change([&](Doors& doors) -> Refusal {
        // Only a door station, which has locks, has these outputs.
        if (doors.locks.empty())
            return kNotSupported;
        ++doors.assistantRequests;
        (type == QDEV_ASSISTANT_ELECTRIC_LOCK ? doors.electricLockOpen : doors.alarmLampOn) = command == 1;
        return {};
    });
}

Refusal readAssistantStatus(int login, void* record, uint32_t size)
{
    const auto device = devices::CDeviceRegistry::Instance()->findByLogin(login);
    if (!device)
        return kNotLoggedIn;
    if (!record || size != sizeof(QDEV_ALARMHOST_OTHER_STATUS))
        return kInvalidParameter;
    Doors doors;
    if (const Refusal refusal = device->doors().fetch(doors))
        return refusal;
    if (doors.locks.empty())
        return kNotSupported;
    auto& status = *static_cast<QDEV_ALARMHOST_OTHER_STATUS*>(record);
    status = {size, {}, {}};
    status.outputs[QDEV_ALARMHOST_OTHER_STATUS::ElectricLock] = doors.electricLockOpen;
    status.outputs[QDEV_ALARMHOST_OTHER_STATUS::AlarmLamp] = doors.alarmLampOn;
    return {};
}

} // namespace quarn
