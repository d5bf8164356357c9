/*
 * Adds the C library's blocks in use to the media code's mapped bytes.
 */
#include "Footprint.h"

#include <media/ProcessMemory.h>

#include <malloc.h>

namespace test {

size_t Footprint::heapBytes()
{
    const struct mallinfo2 heap = mallinfo2();
    return heap.uordblks + heap.hblkhd + media::mappedBytes();
}

} // namespace test
