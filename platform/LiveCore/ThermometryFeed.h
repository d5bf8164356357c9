// Hands a thermal camera's rule temperatures to a preview's thermometric data callback, five times a second, for as
// long as it lives.
#pragma once

#include "ThermometricData.h"

#include <condition_variable>
#include <mutex>
#include <thread>

namespace LiveCore {

/// Seconds into the epoch, by the clock that the simulated pictures follow.
double nowInSeconds();

class CThermometryFeed {
public:
    static constexpr auto kInterval = std::chrono::milliseconds(200);

    CThermometryFeed(long port, ThermometricDataFun callback, void* user);
    /// When it returns the callback is not running and is never called again. Not for the callback.
    ~CThermometryFeed();

    /// The frame that the simulated thermal cameras send at that time; it is the same for each, as their scene is.
    static THERMOMETRY_FRAME SceneFrame(double seconds);

private:
    void run();

    const long m_port;
    const ThermometricDataFun m_callback;
    void* const m_pUser;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    bool m_bStopping = false;
    std::thread m_thread;
};

} // namespace LiveCore
