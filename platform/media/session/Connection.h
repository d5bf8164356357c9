// Reads one open input to its end, and hands its packets to the picture, the sound and the recording.
#pragma once

#include "../ffmpeg/Decoder.h"
#include "FrameDropper.h"
#include "StreamMeter.h"

namespace media {

class Session;

class Connection {
public:
    Connection(Session& session, Input& input);

    /// Returns why it ended.
    std::error_code play();
    bool hasPlayed() const { return m_hasPlayed; }

private:
    std::error_code read(InputPacket& packet);
    void waitUntilDue(const InputPacket& packet);
    void handle(const InputPacket& packet);
    void decodeVideo(const AVPacket* packet);
    void announcePicture();
    void report(const std::optional<Recording>& aborted);

    Session& m_session;
    Input& m_input;
    Decoder m_decoder;
    FrameDropper m_dropper;
    StreamMeter m_meter;
    Clock::duration m_waitedForVideo{};
    std::optional<Clock::time_point> m_fileZero; // when a file's time 0 is due
    bool m_hasKeyFrame = false;
    bool m_hasPlayed = false;
};

} // namespace media
