#include "ProcessMemory.h"

#include <malloc.h>

namespace media {

void returnPicturesToTheSystem()
{
    // Setting the size at all also stops the library from moving it.
    constexpr int kSmallestMappedBytes = 128 * 1024;
    mallopt(M_MMAP_THRESHOLD, kSmallestMappedBytes);
}

} // namespace media
