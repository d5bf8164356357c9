// Keeps what the pages were showing, in memory between start and stop and in the local database between runs.
#pragma once

#include <Bedrock/Singleton.h>

#include <string>
#include <vector>

struct CameraWorkState {
    std::string cameraGuid;
    /// Screen * 1000 + the window's place on it.
    int position = 0;
};

struct GroupWorkState {
    std::string groupGuid;
    /// The dwell time in seconds, then the positions of the cycling windows.
    std::vector<int> values;
};

struct ViewWorkState {
    std::string viewGuid;
    int screen = 0;
    /// 0 for a view that does not cycle.
    int dwellSeconds = 0;
};

/// Only SaveWorkState changes what is stored. The lists keep their order and may name a GUID twice.
class CMainViewWorkStateMgr : public Bedrock::CSingleton<CMainViewWorkStateMgr> {
public:
    void Init() { LoadWorkState(); }

    std::string GetLayoutState() const { return m_layoutText; }
    void SetLayoutState(const std::string& text) { m_layoutText = text; }
    std::string GetCycleTimeState() const { return m_cycleTimeText; }
    void SetCycleTimeState(const std::string& text) { m_cycleTimeText = text; }

    void AddCameraWorkState(std::string cameraGuid, int position);
    /// Removes the first entry of the camera.
    void RemoveCameraWorkState(const std::string& cameraGuid);
    std::vector<CameraWorkState> GetCameraWorkStates() const { return m_cameras; }

    /// An entry without values is not kept.
    void AddGroupWorkState(std::string groupGuid, const std::vector<int>& values);
    /// Removes the first entry of the group.
    void RemoveGroupWorkState(const std::string& groupGuid);
    bool HasGroupWorkState(const std::string& groupGuid) const;
    std::vector<GroupWorkState> GetGroupWorkStates() const { return m_groups; }

    void AddViewWorkState(std::string viewGuid, int screen, int dwellSeconds);
    std::vector<ViewWorkState> GetViewWorkStates() const { return m_views; }

    /// Empties the three lists.
    void ClearWorkState();
    /// Stores all of it or, giving false, leaves the stored state as it was.
    bool SaveWorkState() const;
    /// Replaces the three lists; what cannot be read is skipped.
    void LoadWorkState();

private:
    void loadTexts();

    std::vector<CameraWorkState> m_cameras;
    std::vector<GroupWorkState> m_groups;
    std::string m_layoutText;
    std::vector<ViewWorkState> m_views;
    std::string m_cycleTimeText;
};
