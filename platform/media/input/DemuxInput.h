// The inputs that FFmpeg opens itself: network addresses and files.
#pragma once

#include "Input.h"

#include <ctime>
#include <optional>

namespace media {

// Shared reading for inputs that FFmpeg demuxes. A derived `open` calls `openUrl` and then
// `chooseTracks`; `video` dereferences the chosen stream, so it needs an `open` that succeeded.
class DemuxInput : public Input {
public:
    ~DemuxInput() override;

    std::error_code read(InputPacket& packet) override;
    const AVCodecParameters& video() const override { return *m_video->codecpar; }
    const AVCodecParameters* sound() const override { return m_sound ? m_sound->codecpar : nullptr; }

protected:
    DemuxInput(const Interrupt& interrupt, Error errorAtEnd);

    /// Returns FFmpeg's result.
    int openUrl(const std::string& url, Dictionary&& options);
    // Takes the first stream of each kind whose codec is known; only missing video is an error.
    std::error_code chooseTracks();
    AVFormatContext& format() const { return *m_format; }

private:
    static int shouldInterrupt(void* self);
    const AVStream* firstStream(AVMediaType type) const;

    const Interrupt& m_interrupt;
    const Error m_errorAtEnd;
    // Empty until the destructor sets it. From then on FFmpeg's waits end at this time and no
    // longer by the interrupt.
    std::optional<Clock::time_point> m_closingDeadline;
    DemuxerPtr m_format;
    // Both streams belong to `m_format` and die with it.
    const AVStream* m_video = nullptr;
    const AVStream* m_sound = nullptr;
};

class NetworkInput final : public DemuxInput {
public:
    NetworkInput(std::string address, Transport transport, const Interrupt& interrupt);

    std::error_code open() override;

private:
    const std::string m_address;
    const Transport m_transport;
};

class FileInput final : public DemuxInput {
public:
    FileInput(std::string path, const Interrupt& interrupt);

    std::error_code open() override;

    /// What the file's header says, if it does.
    std::optional<std::time_t> beginTime() const;
    // None when FFmpeg merely estimated it from the bit rate.
    std::optional<std::chrono::microseconds> duration() const;

private:
    const std::string m_path;
};

} // namespace media
