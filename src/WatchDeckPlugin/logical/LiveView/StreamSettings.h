// Reads and changes which stream a camera, or every camera of a group, plays. The host stores the settings.
#pragma once

#include <optional>
#include <vector>

namespace ovixzentor {
class ICamera;
}

namespace WatchDeckPlugin {

/// Each `Choose` answers whether the running live views now differ from the setting.
class CCameraStreamSettings {
public:
    explicit CCameraStreamSettings(ovixzentor::ICamera& camera) : m_camera(camera) {}

    bool ChooseStreamType(int type) const;
    bool ChooseVideoLevel(int level) const;
    bool ChooseAutoChange() const;

private:
    bool SetCameraStreamType(int type) const;

    ovixzentor::ICamera& m_camera;
};

class CGroupStreamSettings {
public:
    /// What the group's stream menu can offer to all of its cameras.
    enum class Mode { StreamTypes = 0, VideoLevels = 1, NoChoice = 2, Mixed = 3 };

    struct State {
        /// The first camera's.
        int value;
        bool allSame;
        bool allAuto;
        bool anyAuto;
    };

    explicit CGroupStreamSettings(std::vector<ovixzentor::ICamera*> cameras) : m_cameras(std::move(cameras)) {}

    Mode GetGroupStreamMode() const;
    /// Both leave zero channels out, and are empty when no camera remains. A camera that changes its stream by itself
    /// has no stream type in common with the others.
    std::optional<State> GetGroupStreamTypeState() const;
    std::optional<State> GetGroupVideoLevelState() const;

    bool ChooseStreamType(int type) const;
    bool ChooseVideoLevel(int level) const;
    bool ChooseAutoChange() const;

private:
    void SetGroupStreamType(int type) const;
    void SetGroupVideoLevel(int level) const;
    void SetGroupAutoChangeStreamType(bool on) const;
    std::vector<ovixzentor::ICamera*> adjustableCameras() const;

    std::vector<ovixzentor::ICamera*> m_cameras;
};

} // namespace WatchDeckPlugin
