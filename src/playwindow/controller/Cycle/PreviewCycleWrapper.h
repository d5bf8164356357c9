// Runs a camera cycle in one or more windows: moves the stream cycle on every dwell period, and pauses it.
#pragma once

#include <LiveCore/CycleClock.h>
#include <LiveCore/PreviewStreamCycle.h>

#include <QObject>

namespace OvixPlayWindow {

class CPreviewCycleWrapper : public QObject {
    Q_OBJECT

public:
    CPreviewCycleWrapper();
    ~CPreviewCycleWrapper() override;

    bool SetParams(const std::vector<WId>& windows, const std::vector<int>& streamTypes,
                   const std::vector<LiveCore::CPreviewICamera*>& previews,
                   const std::vector<ovixzentor::ICamera*>& cameras, unsigned cycleTime)
    {
        return m_streamCycle.SetParams(windows, streamTypes, previews, cameras, cycleTime);
    }
    void SetShowFunction(LiveCore::CPreviewStreamCycle::ShowFun show)
    {
        m_streamCycle.SetShowFunction(std::move(show));
    }
    /// Shows the first cameras at once.
    bool StartCycle();
    void StopCycle();
    void Clear() { m_streamCycle.Clear(); }
    bool IsCycle() const { return m_streamCycle.IsCycle(); }
    bool IsPause() const { return m_bPause; }
    /// False unless cycling; asking for the state that holds already succeeds.
    bool Pause(bool pause);
    /// A step gives the new cameras a full period, unless paused.
    bool NextCycle();
    bool PrevCycle();

    /// Restarts the period with the new time unless paused.
    void SetCycleTime(unsigned seconds);
    unsigned GetCycleTime() const { return m_streamCycle.GetCycleTime(); }
    bool SetStreamTypes(const std::vector<int>& streamTypes) { return m_streamCycle.SetStreamTypes(streamTypes); }

    bool GetICameraQue(std::vector<ovixzentor::ICamera*>& cameras) const
    {
        return m_streamCycle.GetICameraQue(cameras);
    }
    bool IsInICameraQue(const ovixzentor::ICamera* camera) const { return m_streamCycle.IsInICameraQue(camera); }
    bool InsertCamera(ovixzentor::ICamera* camera, unsigned position)
    {
        return m_streamCycle.InsertCamera(camera, position);
    }
    bool RemoveCamera(const ovixzentor::ICamera* camera) { return m_streamCycle.RemoveCamera(camera); }
    bool TemporaryPreview(ovixzentor::ICamera* camera, WId window, int streamType)
    {
        return m_streamCycle.TemporaryPreview(camera, window, streamType);
    }
    std::vector<ovixzentor::ICamera*> GetShownCameras() const { return m_streamCycle.GetShownCameras(); }

    /// For tests: the dwell timer.
    const LiveCore::CCycleTimer& timer() const { return *m_pTimer; }

signals:
    /// After every page that a step showed.
    void SignalCycleStepped();

private:
    void OnTimer();
    void startTimer();

    LiveCore::CCycleTimer* m_pTimer;
    LiveCore::CPreviewStreamCycle m_streamCycle;
    bool m_bPause = false;
};

} // namespace OvixPlayWindow
