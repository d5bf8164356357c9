#include "ProcessMemory.h"

#include <malloc.h>

namespace media {

void returnPicturesToTheSystem()
{
    // Setting the size at all also stops the library from moving it.
    constexpr int kSmallestMappedBytes = 128 * 1024;
    mallopt(M_MMAP_THRESHOLD, kSmallestMappedBytes);
}

void limitThreadHeaps()
{
    // Measured: a page of sixteen windows that switches its cameras for a thousand steps makes 53.
    constexpr int kHeaps = 64;
    mallopt(M_ARENA_MAX, kHeaps);
    // The library's quick lists of small blocks stay on: they take a block that the GUI thread frees for a stream's
    // thread, such as the stream's finished event, without waiting for the lock of that thread's heap.
}

} // namespace media
