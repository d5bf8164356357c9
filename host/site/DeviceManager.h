// Shows the registered devices to the plug-in.
#pragma once

#include <ovixzentor/IAbstractDeviceManager.h>

namespace host {

// Implements the plug-in's device interface without data members of its own: each method is const
// and hands its GUIDs on to a delegate shared by all instances. Instances are therefore
// interchangeable, and creating another one registers nothing.
class CDeviceManager : public ovixzentor::IAbstractDeviceManager {
public:
    std::shared_ptr<ovixzentor::IAbstractDevice> createDeviceCopy(const ovixzentor::StrGUID& deviceGUID) const override;
    bool createAllAlarmOutputCopys(std::vector<std::shared_ptr<ovixzentor::IAbstractAlarmOutput>>& outputs,
                                   const ovixzentor::StrGUID& deviceGUID) const override;
    std::shared_ptr<ovixzentor::IAbstractAlarmOutput>
    createAlarmOutputCopy(const ovixzentor::StrGUID& deviceGUID, const ovixzentor::StrGUID& outputGUID,
                          const std::string& resourceType) const override;
};

} // namespace host
