#pragma once

namespace media {

/// Left to itself, the C library raises the size from which it maps a block of its own to the largest picture freed so
/// far, and from then on keeps pictures in its heaps: the heap of every thread that has ever played a stream holds on
/// to that much, and a process that starts and ends streams for weeks grows with it. A host calls this once, before
/// its first stream, so that a freed picture goes back to the system at once.
void returnPicturesToTheSystem();

} // namespace media
