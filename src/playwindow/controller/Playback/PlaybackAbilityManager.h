// The process-wide view of the playbacks: one player at a time may play in reverse, and two questions about a
// camera's channel.
#pragma once

#include <OvixGUIToolkit/core/UiSingleton.h>

#include <vector>

namespace ReplayCore {
class CBasePlayback;
}

namespace ovixzentor {
class ICamera;
}

namespace OvixPlayWindow {

/// For the GUI thread. Players are known by their address and never used; a player leaves the list before it goes.
class CPlaybackAbilityManager : public OvixGUIToolkit::CUiSingleton<CPlaybackAbilityManager> {
public:
    void AddReversePlayback(const ReplayCore::CBasePlayback* player);
    void RemoveReversePlayback(const ReplayCore::CBasePlayback* player);
    bool HasReversePlayback() const { return !m_reversePlayers.empty(); }
    bool IsReversePlayback(const ReplayCore::CBasePlayback* player) const;

    /// Whether a camera with this kind of access may join a synchronous playback.
    static bool IsSupportSynchronousPlayback(int accessKind);
    /// Asks the device; blocks for as long as that takes.
    static bool IsSupportPanoramicView(const ovixzentor::ICamera* camera);

private:
    std::vector<const ReplayCore::CBasePlayback*> m_reversePlayers;
};

} // namespace OvixPlayWindow
