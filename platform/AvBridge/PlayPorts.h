// The numbers of the players of the process. A preview and a playback never share one, so that what is kept by
// number, such as the panoramic view of a picture, belongs to one player.
#pragma once

namespace AvBridge {

/// A number that no player of the process had before; from any thread.
int NextPlayPort();

} // namespace AvBridge
