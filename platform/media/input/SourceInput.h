// The input behind an address of a registered scheme.
#pragma once

#include "../PacketSource.h"
#include "Input.h"

namespace media {

// `video` dereferences parameters that only a successful `open` creates, so it must not be called
// earlier. A null source is accepted and makes `open` return `NotFound`.
class SourceInput final : public Input {
public:
    SourceInput(std::unique_ptr<PacketSource> source, const Interrupt& interrupt);

    std::error_code open() override;
    std::error_code read(InputPacket& packet) override;
    const AVCodecParameters& video() const override { return *m_video; }
    const AVCodecParameters* sound() const override { return m_sound.get(); }

private:
    const std::unique_ptr<PacketSource> m_source;
    const Interrupt& m_interrupt;
    ParametersPtr m_video;
    // Stays null when the source's format has no sound.
    ParametersPtr m_sound;
};

} // namespace media
