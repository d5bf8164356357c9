// A tour through a list of stored views: the views, the position and the dwell time. A timer around it moves it on.
#pragma once

#include "PreviewICamera.h"
#include "ViewCyclePlugin.h"

#include <ovixzentor/IView.h>

#include <cstdint>
#include <set>
#include <string>
#include <vector>

namespace LiveCore {

/// The views are borrowed; their owner keeps them until `Clear`. The position starts before the first view, so that
/// the first step shows it.
class CViewCycle {
public:
    CViewCycle() = default;
    ~CViewCycle();
    CViewCycle(const CViewCycle&) = delete;
    CViewCycle& operator=(const CViewCycle&) = delete;

    /// With `ownerShowsViews` the cycle only keeps the position and its owner shows each view; otherwise each step
    /// shows the view's cameras in the windows itself, as the plug-in answers for it. Refused while cycling, without
    /// views, with a null view, or when windows and previews differ in number.
    bool SetParams(const std::vector<WId>& windows, const std::vector<CPreviewICamera*>& previews,
                   const std::vector<ovixzentor::IView*>& views, bool ownerShowsViews, unsigned cycleTime,
                   CViewCyclePlugin* plugin);
    /// False without views.
    bool StartCycle();
    /// The views and the time stay until `Clear`.
    void StopCycle();
    bool IsCycle() const { return m_bCycling; }

    /// Both wrap around, and move only while cycling.
    bool NextCycle();
    bool PrevCycle();
    /// Empty unless cycling at a view.
    std::string GetCurrentViewID() const;

    unsigned GetCycleTime() const { return m_cycleTime; }
    void SetCycleTime(unsigned seconds) { m_cycleTime = seconds; }

    /// Inserts at the position, or at the end past it; the current view stays current.
    bool AddView(ovixzentor::IView* view, uint64_t position);
    /// Matches by GUID, for the caller's object may be another than the one given here. The next step goes on from
    /// where the removed view stood.
    bool RemoveView(const ovixzentor::IView* view);
    /// The camera leaves every cycled view from now on; true when one of them showed it.
    bool RemoveCamera(const ovixzentor::ICamera* camera);
    void Clear();

private:
    void show();
    void stopPreviews();

    std::vector<WId> m_windows;
    std::vector<CPreviewICamera*> m_previews;
    std::vector<ovixzentor::IView*> m_views;
    std::set<std::string> m_removedCameras;
    CViewCyclePlugin* m_pPlugin = nullptr;
    unsigned m_cycleTime = 0;
    int64_t m_position = -1;
    bool m_bOwnerShowsViews = true;
    bool m_bCycling = false;
};

} // namespace LiveCore
