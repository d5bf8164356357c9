// The short waits of stepping a playback one picture on, which the GUI thread can afford.
#pragma once

#include <Bedrock/ErrorPairs.h>
#include <ReplayCore/PlaybackCamera.h>

namespace OvixPlayWindow {

/// The player has no picture to step to yet, or is busy fetching the record that it starts in.
inline constexpr Bedrock::Error::ErrorCode kFrameNotReady{Bedrock::Error::kPlayerModule, 31};

/// Waits a few milliseconds at a time while the playback fetches the record that it starts in. The records may take
/// seconds to come, and the GUI thread is not held that long: false, with kFrameNotReady as the last error, when they
/// have not come in time.
bool WaitWhileStarting(const ReplayCore::CBasePlayback& playback);
/// Steps one picture on, trying again a few times while the player has none ready; false, with the last error, when
/// it could not.
bool StepFrame(ReplayCore::CBasePlayback& playback);

} // namespace OvixPlayWindow
