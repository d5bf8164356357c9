// Decodes a stream's sound while it is switched on, and sends it to the loudspeaker.
#pragma once

#include "../PlayerTypes.h"
#include "../ffmpeg/Decoder.h"
#include "Loudspeaker.h"

#include <optional>

namespace media {

class SoundTrack {
public:
    // For the player, on any thread.
    std::error_code open();
    void close();
    bool isOpen() const;
    /// With `hookWhileClosed` the hook hears the sound also while it is switched off.
    void configure(double volume, SoundHook hook, bool hookWhileClosed = false);

    // For the stream's thread.
    void beginConnection(const AVCodecParameters* parameters);
    void play(const AVPacket& packet);

private:
    std::vector<int16_t> resample(const AVFrame& frame);

    mutable std::mutex m_mutex;
    std::optional<Decoder> m_decoder;
    ResamplerPtr m_resampler;
    Loudspeaker::Pointer m_loudspeaker;
    SoundHook m_hook;
    double m_volume = 1;
    bool m_connected = false;
    bool m_open = false;
    bool m_hookWhileClosed = false;
};

} // namespace media
