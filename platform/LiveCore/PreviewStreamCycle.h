// Cameras taking turns in one or more windows: the queue, the page shown now and the dwell time. A timer around it
// moves it on.
#pragma once

#include "PreviewICamera.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace LiveCore {

/// Each step shows the next cameras of the queue, one for each window, wrapping round at the end; with more cameras
/// than windows the pages turn. A null entry of the queue keeps its place and is passed over. The previews are the
/// windows' own and are borrowed.
class CPreviewStreamCycle {
public:
    /// Shows a camera in window `window` with the stream type, or empties that window for null.
    using ShowFun = std::function<void(std::size_t window, ovixzentor::ICamera* camera, int streamType)>;

    CPreviewStreamCycle() = default;
    ~CPreviewStreamCycle();
    CPreviewStreamCycle(const CPreviewStreamCycle&) = delete;
    CPreviewStreamCycle& operator=(const CPreviewStreamCycle&) = delete;

    /// Windows, stream types and previews go together, one of each for every window. Refused while cycling.
    bool SetParams(const std::vector<WId>& windows, const std::vector<int>& streamTypes,
                   const std::vector<CPreviewICamera*>& previews, const std::vector<ovixzentor::ICamera*>& cameras,
                   unsigned cycleTime);
    /// With a show function the pages go through it, and the previews, which may then be none, are not touched.
    void SetShowFunction(ShowFun show) { m_show = std::move(show); }
    /// False when the queue holds no camera. The first page comes with the first step.
    bool StartCycle();
    /// Stops the windows' previews; the queue stays until `Clear`.
    void StopCycle();
    bool IsCycle() const { return m_bCycling; }
    void Clear();

    /// Both show a page while cycling, and answer false otherwise.
    bool NextCycle();
    bool PrevCycle();

    unsigned GetCycleTime() const { return m_cycleTime; }
    void SetCycleTime(unsigned seconds) { m_cycleTime = seconds; }
    /// One for each window; the windows showing a camera switch to theirs.
    bool SetStreamTypes(const std::vector<int>& streamTypes);

    /// Null entries included, in queue order.
    bool GetICameraQue(std::vector<ovixzentor::ICamera*>& cameras) const;
    bool IsInICameraQue(const ovixzentor::ICamera* camera) const;
    /// At the position, or at the end past it; the page shown stays.
    bool InsertCamera(ovixzentor::ICamera* camera, unsigned position);
    /// Every entry of the camera goes, and a window showing it stops; the next step goes on from there.
    bool RemoveCamera(const ovixzentor::ICamera* camera);
    /// Shows the camera in the window until the next step.
    bool TemporaryPreview(ovixzentor::ICamera* camera, WId window, int streamType);

    /// The cameras shown by the current page, by window; null for a window left empty.
    std::vector<ovixzentor::ICamera*> GetShownCameras() const;

private:
    std::size_t playableCount() const;
    void showPage(const std::vector<std::size_t>& entries);
    void showIn(std::size_t window, ovixzentor::ICamera* camera);

    std::vector<WId> m_windows;
    std::vector<int> m_streamTypes;
    std::vector<CPreviewICamera*> m_previews;
    std::vector<ovixzentor::ICamera*> m_queue;
    std::vector<std::size_t> m_page; // queue entries shown, by window
    std::vector<ovixzentor::ICamera*> m_shown;
    ShowFun m_show;
    unsigned m_cycleTime = 0;
    bool m_bCycling = false;
};

} // namespace LiveCore
