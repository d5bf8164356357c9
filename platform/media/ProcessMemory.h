#pragma once

#include <cstddef>
#include <new>

namespace media {

/// From this size on, every block that malloc, calloc, realloc and posix_memalign give is mapped for itself (see
/// ProcessMemory.cpp), and the C library maps the blocks that it gives itself.
constexpr size_t kSmallestMappedBytes = 16 * 1024;

/// Left to itself, the C library raises the size from which it maps a block of its own to the largest picture freed so
/// far, and from then on keeps pictures in its heaps: the heap of every thread that has ever played a stream holds on
/// to that much, and a process that starts and ends streams for weeks grows with it. A host calls this once, before
/// its first stream, so that a picture that the library maps goes back to the system as soon as it is freed. The
/// library would still take a block of that size from free room in a heap when it finds some there, were the media
/// library not to map each one itself (see `mappedBytes`).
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

/// Memory that the system maps for it alone and takes back the moment it is freed, for the pictures and buffers that
/// streams make by the thousand. The C library would carve a block of that size out of free room in the thread's heap
/// whenever it found some, and once freed it would leave that room in pieces, which the next thread's smaller blocks
/// then hold in memory. Aligned for vector code; null when the system has no memory left.
void* mapMemory(size_t bytes);
/// Frees what `mapMemory` gave; null is ignored. Where the system cannot take the memory back yet, as when that would
/// split a mapping once the process has as many as it may, its pages go back, and it stays counted in `mappedBytes`
/// until a later free succeeds in giving it back too.
void unmapMemory(void* memory);

/// What `mapMemory` holds now, with every block of `kSmallestMappedBytes` or more that malloc, calloc, realloc and
/// posix_memalign gave. The C library's own figures do not count them.
size_t mappedBytes();

/// While one lives on a thread, the last blocks of `kSmallestMappedBytes` or more that the thread frees stay mapped for
/// its next blocks of about their size, instead of each going back to the system and the next being mapped and faulted
/// in anew. A stream's thread frees and takes again blocks of the same few sizes at every key frame: the table of the
/// picture parameters that FFmpeg's parser and decoder each make anew, some 170 KB, and the parser's copy of the frame.
/// Each time the system takes such a block back it stops every other thread of the process to forget it. At most
/// `kKeptBlocks` of at most `kLargestKeptBytes` each are kept; they go back when the last of these on the thread ends,
/// so a stream holds them while it plays and gives them back when it ends or pauses.
class KeptBlocks {
public:
    static constexpr int kKeptBlocks = 2;
    static constexpr size_t kLargestKeptBytes = 1 << 20;

    KeptBlocks();
    ~KeptBlocks();
    KeptBlocks(const KeptBlocks&) = delete;
    KeptBlocks& operator=(const KeptBlocks&) = delete;
};

/// For tests, which may watch or fail them: the calls through which mapped memory goes back to the system and is
/// resized. Null puts back the system's own.
using UnmapCall = int (*)(void* address, size_t length);
using RemapCall = void* (*)(void* address, size_t length, size_t newLength, int flags);
void replaceUnmapCall(UnmapCall call);
void replaceRemapCall(RemapCall call);

/// For a container whose room is such a buffer.
template <class T> struct MappedAllocator {
    using value_type = T;

    MappedAllocator() = default;
    template <class U> MappedAllocator(const MappedAllocator<U>&) {}

    T* allocate(size_t count)
    {
        if (count > size_t(-1) / sizeof(T))
            throw std::bad_array_new_length();
        if (void* memory = mapMemory(count * sizeof(T)))
            return static_cast<T*>(memory);
        throw std::bad_alloc();
    }
    void deallocate(T* memory, size_t) { unmapMemory(memory); }

    template <class U> bool operator==(const MappedAllocator<U>&) const { return true; }
    template <class U> bool operator!=(const MappedAllocator<U>&) const { return false; }
};

} // namespace media
