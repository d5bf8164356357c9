// The client's own view of the site's devices, for widgets that work with devices apart from the host's tree.
#pragma once

#include <ovixzentor/IAbstractDeviceManager.h>

namespace desksharedcore {

/// Copies are values that stay valid after their device has gone; a gone device then reads as offline. Observers of
/// a device are kept for the whole process, by the device's GUID, so that any copy reaches them. Every operation may
/// be called from any thread.
class CDeviceManagerDelegate : public ovixzentor::IAbstractDeviceManager {
public:
    std::shared_ptr<ovixzentor::IAbstractDevice> createDeviceCopy(const ovixzentor::StrGUID& deviceGUID) const override;
    bool createAllAlarmOutputCopys(std::vector<std::shared_ptr<ovixzentor::IAbstractAlarmOutput>>& outputs,
                                   const ovixzentor::StrGUID& deviceGUID) const override;
    std::shared_ptr<ovixzentor::IAbstractAlarmOutput>
    createAlarmOutputCopy(const ovixzentor::StrGUID& deviceGUID, const ovixzentor::StrGUID& outputGUID,
                          const std::string& resourceType) const override;

    /// The resource type under which alarm outputs are named.
    static constexpr const char* kAlarmOutputType = "alarmOutput";

    /// Tells the device's observers, on the calling thread.
    static void notifyDevice(const ovixzentor::IAbstractDeviceObserver::Param& param);
};

} // namespace desksharedcore
