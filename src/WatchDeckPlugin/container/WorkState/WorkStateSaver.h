// Writes down what every page shows, so that the next start can show it again.
#pragma once

namespace WatchDeckPlugin {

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
    void SaveGroupLiveViewState(int screen) const;
    void SaveFullScreenState() const;

    const CScreenSet& m_screens;
};

} // namespace WatchDeckPlugin
