// The players of the live previews by their ports, so that a fisheye window finds the stream that it dewarps.
#pragma once

#include <functional>

namespace media {
class Player;
}

namespace dewarppane {

/// For the preview that owns the player, while it plays.
void registerPort(int port, media::Player* player);
/// Takes away the views that fisheye windows added. When it returns the player is not used again through the port.
void unregisterPort(int port);

/// Runs `work` with the port's player under the registry's lock; false for an unknown port.
bool withPlayer(int port, const std::function<void(media::Player&)>& work);

} // namespace dewarppane
