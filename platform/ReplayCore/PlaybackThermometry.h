// The temperatures that a thermal camera's records hold beside their pictures, handed to a playback's thermometric
// data callback while the playback shows such a record.
#pragma once

#include <array>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>

namespace ReplayCore {

/// What comes with a picture besides it; only the temperatures are handed on.
struct PlaybackAdditionData {
    uint32_t dataType = 0;
    uint32_t reserved0 = 0;
    /// The recorded time of the picture, in milliseconds into the epoch.
    uint64_t timeStamp = 0;
    char* pData = nullptr;
    uint32_t dataLength = 0;
    uint32_t reserved1 = 0;
};

/// Runs on a thread of the playback's own; the data lives only for the call.
using PlaybackThermometricDataFun = void (*)(long port, PlaybackAdditionData* data, void* user);

/// The block of a thermal camera's rules as its stream carries it: the unit, the number of rules, and each rule's
/// kind, temperatures and outline, little-endian.
using ThermometryBlock = std::array<uint8_t, 8540>;

/// The block that the demonstration's thermal cameras recorded at that moment, in seconds into the epoch.
ThermometryBlock recordedThermometry(double seconds);

class CPlaybackThermometryFeed {
public:
    static constexpr auto kInterval = std::chrono::milliseconds(200);
    /// The recorded time of the picture shown, in seconds, while its record holds temperatures; none otherwise.
    using PictureTime = std::function<std::optional<double>()>;

    CPlaybackThermometryFeed(long port, PlaybackThermometricDataFun callback, void* user, PictureTime pictureTime);
    /// When it returns the callback is not running and is never called again. Not for the callback.
    ~CPlaybackThermometryFeed();
    CPlaybackThermometryFeed(const CPlaybackThermometryFeed&) = delete;
    CPlaybackThermometryFeed& operator=(const CPlaybackThermometryFeed&) = delete;

private:
    void run();

    const long m_port;
    const PlaybackThermometricDataFun m_callback;
    void* const m_pUser;
    const PictureTime m_pictureTime;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    bool m_bStopping = false;
    std::thread m_thread;
};

} // namespace ReplayCore
