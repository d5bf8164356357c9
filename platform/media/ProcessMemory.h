#pragma once

namespace media {

/// Left to itself, the C library raises the size from which it maps a block of its own to the largest picture freed so
/// far, and from then on keeps pictures in its heaps: the heap of every thread that has ever played a stream holds on
/// to that much, and a process that starts and ends streams for weeks grows with it. A host calls this once, before
/// its first stream, so that a picture that the library maps goes back to the system as soon as it is freed. The
/// library still takes a block of that size from free room in a heap when it finds some there.
void returnPicturesToTheSystem();

/// A thread that finds the C library's heaps busy gets a heap of its own, up to eight for each core, and a heap keeps
/// the memory that it once held, free or not, after its thread has ended. Stream threads come and go for weeks, so
/// left to itself the process creeps up by a few megabytes with every new heap until there are hundreds. A host calls
/// this once, before its second thread, so that the heaps stop at as many as the threads that run at once, and the
/// next threads reuse what the earlier ones freed.
///
/// Not fewer: a thread beyond the limit shares a heap, at times the GUI thread's, and holds its lock while it maps a
/// picture or while its low priority keeps it from a processor; meanwhile the GUI thread waits for each block that it
/// allocates.
void limitThreadHeaps();

} // namespace media
