/*
 * Renders the channel's scene as it stands now and encodes it as JPEG, inside a change of the
 * channel's picture record, whose refusal goes back to the caller.
 */
#include "ChannelPicture.h"

#include "Device.h"
#include "Scene.h"

#include <Bedrock/ErrorPairs.h>

#include <QBuffer>

namespace devices {

Refusal takeChannelPicture(CDevice& device, int channel, std::string& jpeg)
{
    const ChannelSpec* spec = device.channel(channel);
    ChannelFeatures* features = device.features(channel);
    if (!spec || !features)
        return Bedrock::Error::kChannelRemoved;

    return features->stillPictures.change([&](StillPictures& state) -> Refusal {
        ++state.requests;
        CScene scene(*spec, QSize(640, 360));
        QByteArray encoded;
        QBuffer buffer(&encoded);
        buffer.open(QIODevice::WriteOnly);
        if (!scene.film(QDateTime::currentDateTime()).save(&buffer, "JPG", 85))
            return Bedrock::Error::kNotSupported;
        // Reached only after a successful save, so a failed one leaves the caller's `jpeg` as it
        // was.
        jpeg.assign(encoded.constData(), static_cast<std::size_t>(encoded.size()));
        return std::nullopt;
    });
}

} // namespace devices
