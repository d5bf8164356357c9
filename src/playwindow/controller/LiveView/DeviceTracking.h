// The automatic tracking of a dome, switched over the device SDK with nothing but the login and the channel, so that
// any thread may do it.
#pragma once

#include <functional>

namespace OvixPlayWindow {

enum TrackState : int { TrackUnknown = 0, TrackOff = 1, TrackOn = 2 };

/// The state of the channel's tracking, or TrackUnknown when the device cannot tell.
int ReadTrackState(int login, int channel);

/// Switches the tracking over and answers the new state, or TrackUnknown on failure. A dome that will only track
/// once its lens multiplier is set asks through `confirmMultiplier` whether to set it.
int ToggleTracking(int login, int channel, const std::function<bool()>& confirmMultiplier);

} // namespace OvixPlayWindow
