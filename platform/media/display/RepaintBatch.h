// Repaints all the pictures that arrive within a moment in one go.
#pragma once

#include <functional>

namespace media {

/// Calls `deliver` on the GUI thread a few milliseconds from now, together with everything else handed in
/// meanwhile. A wall of cameras then wakes the GUI thread, its painting and the X server a hundred times a second
/// at most, not once for every frame. For any thread, while the application object exists.
void deliverWithOthers(std::function<void()> deliver);

} // namespace media
