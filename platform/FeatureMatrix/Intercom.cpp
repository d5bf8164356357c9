/*
 * Fetches a device's door data by its login and reduces it to the lock, door state and
 * network-application records. The four queries share `askDoors`, which looks up the device, waits
 * out its answer delay and reports errors, and they differ in the lambda that they pass. That
 * lambda both fills the record and returns a verdict, so a device can be refused after its data
 * was read.
 */
#include "Intercom.h"

#include <Bedrock/ErrorPairs.h>
#include <devices/DeviceRegistry.h>

#include <thread>

namespace FeatureMatrix {
namespace {

using devices::Doors;
using devices::Refusal;

/// Reads the device's doors and hands them to `take`, which refuses what the device cannot tell.
template <class Take> bool askDoors(int& errorCode, int login, Take take)
{
    Refusal refusal;
    const auto device = devices::CDeviceRegistry::Instance()->findByLogin(login);
    Doors doors;
    if (!device)
        refusal = Bedrock::Error::kNotLoggedIn;
    else
        refusal = device->doors().fetch(doors);
    // A refused fetch skips the wait, and `device` is not null here, since a missing one has set
    // the refusal. The request is counted before the sleep, so the count already includes one that
    // is still waiting.
    if (!refusal && doors.answerDelay.count() > 0) {
        device->doors().adjust([](Doors& d) { ++d.delayedRequests; });
        std::this_thread::sleep_for(doors.answerDelay);
    }
    if (!refusal)
        refusal = take(doors);
    if (refusal) {
        errorCode = refusal->code;
        Bedrock::Error::SetLastError(*refusal);
        return false;
    }
    errorCode = 0;
    return true;
}

/// Only a door station, which has locks, answers the intercom documents.
Refusal stationOnly(const Doors& doors)
{
    return doors.locks.empty() ? Refusal(Bedrock::Error::kNotSupported) : Refusal();
}

} // namespace

bool IntercomDeviceWorkStatusAbility::GetIntercomDeviceWorkStatusAbility(IntercomDeviceWorkStatusAbility& ability,
                                                                         int& errorCode, int login, int /*channel*/)
{
    return askDoors(errorCode, login, [&](const Doors& doors) {
        ability.lockStatus = doors.reportsLockStatus ? 1 : 0;
        // The field is written before this verdict, so a device without locks changes the record
        // and still yields false.
        return stationOnly(doors);
    });
}

bool IntercomDeviceIpViewAbility::GetIntercomDeviceIpViewAbility(IntercomDeviceIpViewAbility& ability, int& errorCode,
                                                                 int login, int /*channel*/)
{
    return askDoors(errorCode, login, [&](const Doors& doors) {
        ability.doorStates = doors.reportedDoorStates;
        return stationOnly(doors);
    });
}

bool IntercomDeviceWorkStatus::GetIntercomDeviceWorkStatus(IntercomDeviceWorkStatus& status, int& errorCode, int login,
                                                           int /*channel*/)
{
    return askDoors(errorCode, login, [&](const Doors& doors) {
        // Cleared first, so three locks give three texts on a second call too, not six.
        status.lockStatus.clear();
        for (const devices::DoorLock& lock : doors.locks)
            status.lockStatus.push_back(lock.status);
        return stationOnly(doors);
    });
}

bool NetAppAbility::GetNetAppAbility(NetAppAbility& ability, int& errorCode, int login, const std::string& /*extra*/)
{
    return askDoors(errorCode, login, [&](const Doors& doors) {
        ability.supported = true;
        ability.trafficStatistics = doors.netAppStatistics;
        // An empty refusal accepts a device without locks too.
        return Refusal();
    });
}

} // namespace FeatureMatrix
