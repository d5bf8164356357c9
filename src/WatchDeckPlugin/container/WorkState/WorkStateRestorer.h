// Checks the saved work and rebuilds one page from it. What no longer exists is left out.
#pragma once

#include <optional>

namespace WatchDeckPlugin {

class CScreenSet;

/// Opening a view runs the event loop, in which the screen may be closed, so each step looks its page up anew.
class CWorkStateRestorer {
public:
    CWorkStateRestorer(const CScreenSet& screens, int screen) : m_screens(screens), m_screen(screen) {}

    void RestoreState() const;

private:
    bool CheckRestoreInfo() const;
    bool CheckRestoreLayoutInfo() const;
    bool CheckRestoreViewLiveViewInfo() const;
    bool CheckGroupLiveViewInfo() const;

    void RestoreFullScreenState() const;
    /// False when the custom division in which the cameras were placed is gone.
    bool RestoreLayoutState() const;
    void RestoreViewLiveViewState() const;
    /// The cameras of single windows, then the cycles of groups.
    void RestoreGroupLiveViewState() const;
    void RestoreGroupCycles() const;
    void RestoreCycleTimeState() const;

    std::optional<int> savedSplitType() const;

    const CScreenSet& m_screens;
    const int m_screen;
};

} // namespace WatchDeckPlugin
