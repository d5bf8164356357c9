// Writes down what every page shows, so that the next start can show it again.
#pragma once

class QModelIndex;

namespace WatchDeckPlugin {

class CMainViewMulit;
class CScreenSet;

class CWorkStateSaver {
public:
    explicit CWorkStateSaver(const CScreenSet& screens) : m_screens(screens) {}

    void SaveWorkState() const;
    /// Notes the views and cameras of the open pages in memory; what is stored stays as it is.
    void SaveLiveViewState() const;

private:
    void SaveLayoutState() const;
    void SaveCycleTimeState() const;
    void SaveViewCycleState(const CMainViewMulit& page, const QModelIndex& view, int screen) const;
    /// The cycles of groups too: over the page's windows, or in single windows.
    void SaveGroupLiveViewState(int screen) const;
    void SaveFullScreenState() const;

    const CScreenSet& m_screens;
};

} // namespace WatchDeckPlugin
