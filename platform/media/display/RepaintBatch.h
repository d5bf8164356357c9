// Repaints all the pictures that arrive within a moment in one go.
#pragma once

#include <memory>

namespace media {

class Canvas;

/// Tells the canvas on the GUI thread, a few milliseconds from now and together with every other canvas that has a
/// new picture meanwhile, that it has one. A wall of cameras then wakes the GUI thread, its painting and the X server
/// a hundred times a second at most, not once for every frame. For any thread, while the application object exists.
///
/// While pictures keep coming, a stream's thread hands over nothing that the GUI thread then frees: a small block
/// that one thread allocates and another frees is kept by the C library for the second thread's next allocations,
/// and what the GUI thread keeps for long would then lie among the memory of the streams, holding it.
void gatherWake(std::weak_ptr<Canvas> canvas);

} // namespace media
