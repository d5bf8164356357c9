#include "Recorder.h"

#include <Bedrock/ErrorPairs.h>
#include <UtilityKit/Handover.h>
#include <devices/DeviceRegistry.h>

namespace ReplayCore {

std::optional<CRecorder> CRecorder::find(const std::string& deviceGuid, int channel, Bedrock::Error::ErrorCode& error)
{
    std::shared_ptr<devices::CDevice> device = devices::CDeviceRegistry::Instance()->find(deviceGuid);
    if (!device) {
        error = Bedrock::Error::kCameraNotFound;
        return std::nullopt;
    }
    devices::ChannelFeatures* features = device->features(channel);
    if (!features) {
        error = Bedrock::Error::kUnknownChannel;
        return std::nullopt;
    }
    return CRecorder(std::move(device), features->records);
}

void runOnWorker(std::function<void()> work)
{
    // Qt's own pool, so that the threads that have used Qt end with the application.
    utilkitlib::StartOnQtPool(std::move(work));
}

} // namespace ReplayCore
