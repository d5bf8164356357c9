/*
 * Finds two demonstration cameras by name among a device's channels, and gives one of them battery
 * and connection figures and the other's device a refusal for its work state.
 */
#include "DemonstrationWorkState.h"

#include "Device.h"

#include <Bedrock/ErrorPairs.h>

namespace devices {
namespace {

constexpr char kBatteryCamera[] = "Lakeside";
constexpr char kSilentRecorderCamera[] = "East Fence";
constexpr int kBatteryPercentage = 76;

} // namespace

void adjustDemonstrationWorkState(CDevice& device)
{
    for (const ChannelSpec& channel : device.spec().channels) {
        if (!channel.isSimulated())
            continue;
        if (channel.name == kBatteryCamera) {
            device.workState().adjust([&channel](WorkState& state) {
                // The constructor of `CDevice` has made this entry, so fields not set here keep
                // their defaults.
                ChannelWorkState& work = state.channels[channel.number];
                work.batteryPercentage = kBatteryPercentage;
                work.clients = {{"192.0.2.21", "::"}, {"0.0.0.0", "2001:db8::22"}};
                work.ipChannelConnections = 1;
            });
        } else if (channel.name == kSilentRecorderCamera) {
            // The fault falls on the whole device, not on this channel alone.
            device.workState().failWith(Bedrock::Error::kNotSupported);
        }
    }
}

} // namespace devices
