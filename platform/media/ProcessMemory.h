#pragma once

namespace media {

/// Left to itself, the C library raises the size from which it maps a block of its own to the largest picture freed so
/// far, and from then on keeps pictures in its heaps: the heap of every thread that has ever played a stream holds on
/// to that much, and a process that starts and ends streams for weeks grows with it. A host calls this once, before
/// its first stream, so that a freed picture goes back to the system at once.
void returnPicturesToTheSystem();

/// A thread that finds the C library's heaps busy gets a heap of its own, up to eight for each core, and a heap keeps
/// the memory that it once held, free or not, after its thread has ended. Stream threads come and go for weeks, so
/// left to itself the process creeps up by a few megabytes with every new heap until there are hundreds. A host calls
/// this once, before its second thread, so that a few heaps serve all threads and the next threads reuse what the
/// earlier ones freed.
void limitThreadHeaps();

/// The C library keeps the smallest freed blocks aside in quick lists, and sorts all of them back into its heap before
/// it hands out a block of a kilobyte or more. A stream reader allocates such a block for every network packet, so with
/// many streams on a few heaps most packets pay for sorting what the other threads freed. A host calls this once,
/// before its first stream, so that small blocks go back into the heap as they are freed.
void freeSmallBlocksAtOnce();

} // namespace media
