// One connection to a simulated channel: it films the scene and encodes it in real time.
#pragma once

#include "Device.h"
#include "Scene.h"
#include "ZeroChannelScene.h"

#include <media/Encoder.h>
#include <media/PacketSource.h>

namespace devices {

/// Where a channel's dome looks at that moment: where its head has turned, or at the target while it tracks.
DomePosition viewOfDome(const ChannelFeatures& features, const QDateTime& time);

class CSimulatedStream : public media::PacketSource {
public:
    /// `device` is null for one that the site does not have.
    CSimulatedStream(std::shared_ptr<const CDevice> device, int channel, int streamType);

    std::error_code open(media::SourceFormat& format, const media::Interrupt& interrupt) override;
    std::error_code read(media::Packet& packet, const media::Interrupt& interrupt) override;

private:
    Refusal refusal() const;
    std::error_code readPicture(media::Packet& packet, const media::Interrupt& interrupt);
    const QImage& filmAt(const QDateTime& now);

    const std::shared_ptr<const CDevice> m_pDevice;
    const ChannelSpec* const m_pChannel;
    const ChannelFeatures* const m_pFeatures;
    const int m_streamType;

    unsigned m_epoch = 0;
    media::Clock::time_point m_start;
    int64_t m_nextFrame = 0;
    std::optional<CScene> m_scene;
    std::unique_ptr<CZeroChannelScene> m_zeroChannelScene;
    std::optional<media::VideoEncoder> m_encoder;
    std::optional<media::Packet> m_dueSound;
};

} // namespace devices
