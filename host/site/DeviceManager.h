// Shows the registered devices to the plug-in.
#pragma once

#include <ovixzentor/IAbstractDeviceManager.h>

namespace host {

class CDeviceManager : public ovixzentor::IAbstractDeviceManager {
public:
    std::shared_ptr<ovixzentor::IAbstractDevice> createDeviceCopy(const ovixzentor::StrGUID& deviceGUID) const override;
};

} // namespace host
