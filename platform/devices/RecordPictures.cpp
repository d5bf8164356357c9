/*
 * Captures a picture by filming the channel's scene anew at the given moment and saving it. The
 * device, the channel and the recorder are asked first, so a refusal comes before anything is
 * painted or written.
 */
#include "RecordPictures.h"

#include "DeviceRegistry.h"
#include "Scene.h"

#include <Bedrock/ErrorPairs.h>
#include <media/ErrorPair.h>
#include <media/MediaFile.h>

namespace devices {
namespace {

using namespace Bedrock::Error;

} // namespace

Refusal capturePicture(const std::string& deviceGuid, int channel, std::time_t time, const std::string& path,
                       PictureFileFormat format)
{
    const std::shared_ptr<CDevice> device = CDeviceRegistry::Instance()->find(deviceGuid);
    if (!device)
        return kCameraNotFound;
    const ChannelSpec* spec = device->channel(channel);
    if (!spec)
        return kUnknownChannel;
    if (!spec->isSimulated())
        return kNotSupported;
    // The recorder answers as it answers for its records: offline, failing, or without a record of the moment.
    std::vector<Record> holding;
    // A span of one second, both ends included, finds the records that hold this moment.
    if (const Refusal refusal = device->features(channel)->records.search({time, time}, holding))
        return refusal;
    if (holding.empty())
        return kUnreadableFile;

    CScene scene(*spec, {kCaptureWidth, kCaptureHeight});
    // The picture belongs to the scene, which must outlive its use. UTC only fixes the moment, as
    // the scene writes its clock in local time.
    const QImage& picture = scene.film(QDateTime::fromSecsSinceEpoch(time, Qt::UTC));
    const std::error_code error = media::savePicture(
        picture, path, format == PictureFileFormat::Bmp ? media::PictureFormat::Bmp : media::PictureFormat::Jpeg);
    if (error)
        return media::toErrorPair(error);
    return std::nullopt;
}

} // namespace devices
