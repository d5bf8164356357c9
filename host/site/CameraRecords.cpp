#include "CameraRecords.h"

#include <QUrl>

namespace host {
namespace {

constexpr int kRtspPort = 554;
constexpr char kSimulatedAddress[] = "rtsp://operator@127.0.0.1";
constexpr char kVersion[] = "V1.0";
// A door station is a video intercom with doors.
constexpr int kDoorStationType = 603;
constexpr int kIntercomCategory = 15;

ovixzentor::CameraDeviceData deviceDataOf(const CameraDescription& camera, const ovixzentor::StrGUID& deviceGuid)
{
    const QUrl url(camera.isSimulated() ? kSimulatedAddress : QString::fromStdString(camera.mainAddress));

    ovixzentor::CameraDeviceData device;
    device.deviceName = camera.name;
    // Of a camera that is only a stream address nothing is known but its stream: no head, lens, sensor or talk to
    // offer.
    if (!camera.isSimulated())
        device.deviceCategory = ovixzentor::Device::UnknownDevice;
    device.linkKind = camera.throughCloud  ? ovixzentor::Device::CloudLink
                      : camera.viaPlatform ? ovixzentor::Device::PlatformLink
                                           : ovixzentor::Device::DirectLink;
    // The host keeps the registration protocol in step with the link, as it does when a record is amended.
    if (camera.viaPlatform && !camera.throughCloud)
        device.registerProtocol = ovixzentor::Device::PlatformProtocol;
    device.cloudAccess = camera.throughCloud ? ovixzentor::Device::ThroughCloud : ovixzentor::Device::NoCloudAccess;
    device.serialNumber = deviceGuid;
    device.version = kVersion;
    device.address = url.host().toStdString();
    device.port = static_cast<uint16_t>(url.port(kRtspPort));
    device.userName = url.userName().toStdString();
    device.password = url.password().toStdString();
    device.talkChannelCount = camera.isSimulated() ? 1 : 0;
    return device;
}

} // namespace

CameraRecords recordsOf(const CameraDescription& camera, const ovixzentor::StrGUID& deviceGuid)
{
    CameraRecords records;
    records.device = deviceDataOf(camera, deviceGuid);
    records.channel.sdkChannel = camera.number;
    records.ability.manualThermometry = camera.isThermal;
    records.ability.panoramicLinkage = camera.panoramicLinkage;
    records.ability.sensorControl = camera.isIoTGateway;
    records.ability.audibleOutput = camera.alarmOutputs.audibleWarning;
    records.ability.lightOutput = camera.alarmOutputs.light;
    records.ability.cancelAlarm = camera.detector;
    records.device.classCode = camera.deviceClass;
    if (camera.zeroChannelGrid > 0)
        records.channel.channelKind = ovixzentor::Channel::ZeroChannel;
    if (camera.isDoorStation) {
        records.device.deviceType = kDoorStationType;
        records.device.deviceCategory = kIntercomCategory;
    }
    if (camera.panoramicLinkage)
        records.device.deviceType = ovixzentor::Device::PanoramicDevice;
    records.stream.displayMask = ovixzentor::Stream::kMainAndSubDisplayMask;
    return records;
}

} // namespace host
