/*
 * Serves a simulated channel as a live source of encoded packets. open() checks that the channel
 * may be streamed and sets up scene and encoder, which read() needs. After that, each picture
 * waits for its moment on the clock, is filmed and encoded, and leaves its sound behind for the
 * next read(). The device's state is looked at again for every picture, so a fault also ends a
 * running stream.
 */
#include "SimulatedStream.h"

#include "Chime.h"
#include "ZeroChannelScene.h"

#include <Bedrock/ErrorPairs.h>
#include <media/ErrorPair.h>
#include <ovixzentor/StreamKinds.h>

namespace devices {
namespace {

using namespace Bedrock::Error;
using namespace ovixzentor::Stream;

constexpr int kFrameRate = 16;
// Exactly 62500 microseconds. A rate that does not divide a million would be rounded here and make
// the stream drift.
constexpr std::chrono::microseconds kFramePeriod = std::chrono::microseconds(std::chrono::seconds(1)) / kFrameRate;
constexpr QSize kMainSize{1280, 720};
constexpr QSize kSubSize{640, 360};
constexpr int kKeyFrameInterval = 2 * kFrameRate;
constexpr int kSamplesPerFrame = media::kSourceSampleRate / kFrameRate;

} // namespace

// Channel and features are looked up through the member, since the parameter has already been
// moved from; this relies on m_pDevice being declared first.
CSimulatedStream::CSimulatedStream(std::shared_ptr<const CDevice> device, int channel, int streamType)
    : m_pDevice(std::move(device)), m_pChannel(m_pDevice ? m_pDevice->channel(channel) : nullptr),
      m_pFeatures(m_pDevice ? m_pDevice->features(channel) : nullptr), m_streamType(streamType)
{
}

Refusal CSimulatedStream::refusal() const
{
    // The null checks come before the uses of each pointer, and a fault of the whole device hides
    // one of the channel. An empty result means that nothing stands in the way.
    if (!m_pDevice)
        return kDeviceOffline;
    if (const Refusal fault = m_pDevice->fault())
        return fault;
    if (!m_pChannel || !m_pFeatures)
        return kUnknownChannel;
    if (m_streamType != MainStream && m_streamType != SubStream)
        return kNotSupported;
    return m_pFeatures->streams.fault();
}

std::error_code CSimulatedStream::open(media::SourceFormat& format, const media::Interrupt&)
{
    if (const Refusal error = refusal())
        return media::fromErrorPair(*error);

    format = {media::VideoCodec::H264, m_pChannel->hasSound};
    const QSize size = m_streamType == MainStream ? kMainSize : kSubSize;
    m_epoch = m_pFeatures->streams.state().epoch;
    m_scene.emplace(*m_pChannel, size);
    if (m_pChannel->zeroChannelGrid > 0)
        m_zeroChannelScene = std::make_unique<CZeroChannelScene>(*m_pChannel, size);
    m_encoder.emplace(media::VideoFormat{format.codec, size, kFrameRate},
                      media::VideoEncoder::Options{kKeyFrameInterval});
    // Taken last, so that the time spent on setting up does not count as missed frames.
    m_start = media::Clock::now();
    return {};
}

std::error_code CSimulatedStream::read(media::Packet& packet, const media::Interrupt& interrupt)
{
    if (!m_dueSound)
        return readPicture(packet, interrupt);
    // The exchange empties the member, so that the next call makes a picture again.
    packet = *std::exchange(m_dueSound, {});
    return {};
}

std::error_code CSimulatedStream::readPicture(media::Packet& packet, const media::Interrupt& interrupt)
{
    // On a busy machine frames are left out, so that the picture never falls behind the clock.
    const int64_t frame = std::max(m_nextFrame, (media::Clock::now() - m_start) / kFramePeriod);
    // With frame 10 next and one second gone, 16 is taken and 10 to 15 are left out; after 600 ms
    // it is still 10, due at 625 ms.
    const std::chrono::microseconds time = frame * kFramePeriod;
    m_nextFrame = frame + 1;
    if (!interrupt.sleepUntil(m_start + time))
        return media::Error::Cancelled;

    // Checked after the wait, so that the answer fits the moment of filming.
    if (const Refusal error = refusal())
        return media::fromErrorPair(*error);
    if (m_pFeatures->streams.state().epoch != m_epoch)
        return media::Error::StreamLost;

    // Only the picture follows the device's clock; packet times count from m_start and do not jump
    // when that clock is set.
    const QDateTime now = QDateTime::currentDateTimeUtc().addSecs(m_pDevice->clock().state().offset.count());
    const QImage& filmed = filmAt(now);
    std::optional<media::Packet> picture = m_encoder->encode(filmed, time);
    if (!picture)
        return media::Error::Unsupported;

    packet = std::move(*picture);
    if (m_pChannel->hasSound)
        m_dueSound = media::encodeSound(chime(frame * kSamplesPerFrame, kSamplesPerFrame), time);
    return {};
}

const QImage& CSimulatedStream::filmAt(const QDateTime& now)
{
    if (m_zeroChannelScene)
        return m_zeroChannelScene->film(now, m_pFeatures->zeroChannel.state().zoomedPicture());
    if (m_pChannel->ptz != PtzKind::Dome)
        return m_scene->film(now);
    return m_scene->film(now, viewOfDome(*m_pFeatures, now));
}

// The head moves by Dome::Clock, but the target by the given time, which must be the one the scene
// is filmed with. Tracking replaces only the pan; the rest of the view stays the head's.
DomePosition viewOfDome(const ChannelFeatures& features, const QDateTime& time)
{
    DomePosition view = features.dome.state().positionAt(Dome::Clock::now());
    // A dome that tracks keeps the target in the middle of its picture.
    if (features.tracking.state().enabled)
        view.pan = CScene::targetPan(time);
    return view;
}

} // namespace devices
