#include "ProcessMemory.h"

#include <malloc.h>
#include <sys/mman.h>

#include <cstdint>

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

namespace {

// The length of the mapping lies in front of the memory given out, as far as keeps that aligned.
constexpr size_t kAlignment = 64;
static_assert(kAlignment >= sizeof(size_t));

} // namespace

void* mapMemory(size_t bytes)
{
    if (bytes > SIZE_MAX - kAlignment)
        return nullptr;
    const size_t length = bytes + kAlignment;
    void* mapping = mmap(nullptr, length, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (mapping == MAP_FAILED)
        return nullptr;
    *static_cast<size_t*>(mapping) = length;
    return static_cast<char*>(mapping) + kAlignment;
}

void unmapMemory(void* memory)
{
    if (!memory)
        return;
    void* mapping = static_cast<char*>(memory) - kAlignment;
    munmap(mapping, *static_cast<const size_t*>(mapping));
}

} // namespace media
