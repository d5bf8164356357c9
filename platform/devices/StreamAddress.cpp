/*
 * Picks the address under which the media engine opens a channel's stream. A channel that is not
 * simulated gets its own main or sub address, while unknown devices, channels and stream types get
 * one whose scheme leads back into this program. That scheme is registered when the first such
 * address is built, and connectTo later takes the address apart again to make the packet source.
 */
#include "StreamAddress.h"

#include "DeviceRegistry.h"
#include "SimulatedStream.h"

#include <ovixzentor/StreamKinds.h>

#include <QStringList>

namespace devices {
namespace {

using namespace ovixzentor::Stream;

constexpr char kScheme[] = "simulated";

// simulated://<channel>/<stream type>/<device GUID>
enum AddressSection { ChannelSection = 2, StreamSection, GuidSection };

std::unique_ptr<media::PacketSource> connectTo(const std::string& address)
{
    const QString text = QString::fromStdString(address);
    // Splitting at "/" leaves "simulated:" as section 0 and an empty section 1, hence the channel
    // is section 2. Text that is no number reads as 0.
    const auto number = [&text](int section) { return text.section('/', section, section).toInt(); };
    // Without an end section this takes the rest of the address, so a GUID that itself holds a
    // slash survives.
    const std::string guid = text.section('/', GuidSection).toStdString();
    return std::make_unique<CSimulatedStream>(CDeviceRegistry::Instance()->find(guid), number(ChannelSection),
                                              number(StreamSection));
}

std::string simulatedAddress(const std::string& deviceGuid, int channel, int streamType)
{
    static std::once_flag registered;
    std::call_once(registered, [] { media::registerScheme(kScheme, connectTo); });
    return std::string(kScheme) + "://" + std::to_string(channel) + '/' + std::to_string(streamType) + '/' + deviceGuid;
}

} // namespace

std::string streamAddress(const std::string& deviceGuid, int channel, int streamType)
{
    const auto device = CDeviceRegistry::Instance()->find(deviceGuid);
    const ChannelSpec* spec = device ? device->channel(channel) : nullptr;
    if (!spec || spec->isSimulated() || (streamType != MainStream && streamType != SubStream))
        return simulatedAddress(deviceGuid, channel, streamType);
    // A sub-stream without an address of its own falls back to the main one.
    return streamType == SubStream && !spec->subAddress.empty() ? spec->subAddress : spec->mainAddress;
}

} // namespace devices
