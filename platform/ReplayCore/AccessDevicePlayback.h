// Plays a span of a camera's records as the access-control device that the camera is linked to asks for it.
#pragma once

#include "PlaybackCamera.h"
#include "SearchFile.h"

#include <QObject>

#include <atomic>

#include <ctime>

namespace ovixzentor {
class ICamera;
}

namespace ReplayCore {

/// For one thread, whose event loop the start goes on in: the records of the span are searched on a worker, and
/// they play from its begin once found. The playback reports through its observers.
class CAccessDevicePlaybackCamera : private CSearchObserver {
public:
    CAccessDevicePlaybackCamera();
    ~CAccessDevicePlaybackCamera() override;

    /// Stops what plays, then searches. False, with the last error, for a null camera, an empty span or a search
    /// that does not start; a search that finds nothing leaves the playback stopped.
    bool startPlaybackForAccessDeviceByTime(const ovixzentor::ICamera* camera, std::time_t begin, std::time_t end,
                                            WId window);
    void stopPlaybackForAccessDevice();

    CBasePlayback& playback() { return m_playback; }

private:
    void Update(const CSearchObserver::Param& param) override;
    void play(unsigned generation);

    CSearchFileCamera m_search;
    CPlaybackCamera m_playback;
    QObject m_owner; // the found records are played on its thread
    const ovixzentor::ICamera* m_pCamera = nullptr;
    WId m_window = 0;
    std::time_t m_begin = 0;
    /// Moves on with each start and stop, so that a search that is no longer wanted plays nothing.
    std::atomic_uint m_generation = 0;
};

} // namespace ReplayCore
