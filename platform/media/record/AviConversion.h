// Copies a video file into an AVI file, which knows no time stamps but only a fixed frame rate.
#pragma once

#include "../ffmpeg/Muxer.h"
#include "../input/DemuxInput.h"

#include <chrono>
#include <memory>

namespace media {

class Silence;

/// A gap in the recording stays a gap: the last picture stands, and the sound is silent, as long as it lasted.
class AviConversion {
public:
    AviConversion(std::string source, const Interrupt& interrupt);
    ~AviConversion();

    std::error_code writeTo(const std::string& path);

private:
    std::error_code measureFrameRate();
    std::error_code writeHeader(const FileInput& input);
    std::error_code writeVideo(PacketPtr packet);
    std::error_code writeSound(PacketPtr packet);
    std::error_code writeSilenceUntil(std::chrono::microseconds due);
    std::chrono::microseconds soundDuration(const AVPacket& packet) const;

    const std::string m_source;
    const Interrupt& m_interrupt;
    Muxer m_muxer;
    FilterPtr m_toStartCodes;
    AVRational m_frameDuration{1, 25};
    std::optional<int64_t> m_frameOffset;
    int64_t m_lastFrame = -1;
    std::unique_ptr<Silence> m_silence;
    bool m_keepsGaps = true;
    std::chrono::microseconds m_soundWritten{0};
};

} // namespace media
