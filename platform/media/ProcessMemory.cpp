#include "ProcessMemory.h"

#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <mutex>

namespace media {
namespace {

std::atomic<size_t> mappedBytesNow{0};

int systemUnmap(void* address, size_t length)
{
    return munmap(address, length);
}

void* systemRemap(void* address, size_t length, size_t newLength, int flags)
{
    return mremap(address, length, newLength, flags);
}

std::atomic<UnmapCall> unmapCall{systemUnmap};
std::atomic<RemapCall> remapCall{systemRemap};

size_t pageBytes()
{
    static const size_t page = size_t(sysconf(_SC_PAGESIZE));
    return page;
}

// A mapping that the system would not take back yet. Taking back part of a larger mapping, which the system makes of
// neighbours that it mapped alike, splits it, and that fails once the process has as many mappings as it may.
struct Unreturned {
    size_t length;
    Unreturned* next;
};

std::mutex unreturnedMutex;
Unreturned* unreturned = nullptr;
std::atomic<bool> anyUnreturned{false};

void keepUnreturned(void* mapping, size_t length)
{
    // Letting go of its pages splits nothing; the first holds the list.
    const size_t page = pageBytes();
    if (length > page)
        madvise(static_cast<char*>(mapping) + page, length - page, MADV_DONTNEED);
    auto* entry = static_cast<Unreturned*>(mapping);
    const std::lock_guard lock(unreturnedMutex);
    *entry = {length, unreturned};
    unreturned = entry;
    anyUnreturned.store(true, std::memory_order_relaxed);
}

bool unmapNow(void* mapping, size_t length)
{
    if (unmapCall.load(std::memory_order_relaxed)(mapping, length) != 0)
        return false;
    mappedBytesNow.fetch_sub(length, std::memory_order_relaxed);
    return true;
}

// One at a time, after a mapping has gone back: each that goes back makes room for the next.
void retryUnreturned()
{
    if (!anyUnreturned.load(std::memory_order_relaxed))
        return;
    std::unique_lock lock(unreturnedMutex);
    Unreturned* entry = unreturned;
    if (!entry)
        return;
    unreturned = entry->next;
    anyUnreturned.store(unreturned != nullptr, std::memory_order_relaxed);
    lock.unlock();
    if (!unmapNow(entry, entry->length))
        keepUnreturned(entry, entry->length);
}

// The mapping stays counted until the system has taken it back.
void giveBack(void* mapping, size_t length)
{
    if (unmapNow(mapping, length))
        retryUnreturned();
    else
        keepUnreturned(mapping, length);
}

} // namespace

void replaceUnmapCall(UnmapCall call)
{
    unmapCall.store(call ? call : systemUnmap, std::memory_order_relaxed);
}

void replaceRemapCall(RemapCall call)
{
    remapCall.store(call ? call : systemRemap, std::memory_order_relaxed);
}

void returnPicturesToTheSystem()
{
    // Setting the size at all also stops the library from moving it.
    mallopt(M_MMAP_THRESHOLD, int(kSmallestMappedBytes));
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
    mappedBytesNow.fetch_add(length, std::memory_order_relaxed);
    return static_cast<char*>(mapping) + kAlignment;
}

void unmapMemory(void* memory)
{
    if (!memory)
        return;
    void* mapping = static_cast<char*>(memory) - kAlignment;
    giveBack(mapping, *static_cast<const size_t*>(mapping));
}

size_t mappedBytes()
{
    return mappedBytesNow.load(std::memory_order_relaxed);
}

} // namespace media

// The C library maps a block of 128 KiB or more only when it finds no free room for it in the thread's heap, and a
// smaller one never. A thread that starts where an earlier one ended carves its blocks out of that room: a stream's
// decoder state, 765 KB for H.264 and some twenty tables of 16 to 64 KiB beside it, its and its parser's buffers,
// which grow, the packets of key frames, and the pictures of Qt and of the simulated cameras. Sixteen streams that
// start anew take some 13 MB of such blocks each time, each time from other places in the heaps' free room, which was
// given back to the system when they were last quiet: what the heaps hold resident then moves by megabytes from one
// quiet moment to the next, and what the thread's small blocks hold around them stays resident once they are freed.
// Below, every block of 16 KiB or more gets a mapping of its own from the start, and goes back to the system the
// moment it is freed. The functions below take the C library's place for the whole process, its own calls included,
// wherever the media library comes before it in the program's list of libraries, as in the host and the media tests;
// smaller blocks go on to the C library's own.
//
// The sanitizers allocate for the whole process by themselves, so they keep their own.
#if defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer) || __has_feature(memory_sanitizer)
#define WATCHDECK_ALLOCATOR_OF_ITS_OWN
#endif
#endif

#if defined(__GLIBC__) && !defined(WATCHDECK_ALLOCATOR_OF_ITS_OWN)

extern "C" {
void* __libc_malloc(size_t bytes);
void* __libc_calloc(size_t count, size_t bytes);
void* __libc_memalign(size_t alignment, size_t bytes);
void* __libc_realloc(void* memory, size_t bytes);
void __libc_free(void* memory);
}

namespace {

using media::kSmallestMappedBytes;
using media::pageBytes;

// Laid out as the C library lays out a block that it maps, so that its malloc_usable_size reads it and its free, if
// it ever saw one, would unmap it: in front of the block, the size of the whole from the block's header to the end of
// the mapping, with a bit that says it is mapped, and before that where the header lies in the mapping. The library
// never sets the bit of another thread's heap on a block that it maps itself, and that bit tells ours apart.
struct BlockHeader {
    size_t offsetInMapping;
    size_t sizeAndBits;
};
static_assert(sizeof(BlockHeader) == 2 * sizeof(size_t));

constexpr size_t kMappedBit = 0x2;
constexpr size_t kOursBits = kMappedBit | 0x4;
constexpr size_t kBits = 0x7;

BlockHeader* headerOf(void* block)
{
    return static_cast<BlockHeader*>(block) - 1;
}

bool isOurs(void* block)
{
    return block && (headerOf(block)->sizeAndBits & kBits) == kOursBits;
}

bool isMappedByTheLibrary(void* block)
{
    return (headerOf(block)->sizeAndBits & kBits) == kMappedBit;
}

// Room for the header and the bytes asked for, from the start of the mapping, in whole pages; 0 when it cannot be.
size_t mappingLength(size_t offset, size_t bytes)
{
    const size_t page = pageBytes();
    if (bytes > SIZE_MAX - offset - sizeof(BlockHeader) - page)
        return 0;
    return (offset + sizeof(BlockHeader) + bytes + page - 1) / page * page;
}

// The mapping begins on a page, so the block is aligned once its header ends on the alignment.
size_t headerOffset(size_t alignment)
{
    return std::max(alignment, sizeof(BlockHeader)) - sizeof(BlockHeader);
}

void* mapBlock(size_t offset, size_t bytes)
{
    const size_t length = mappingLength(offset, bytes);
    void* mapping =
        length ? mmap(nullptr, length, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0) : MAP_FAILED;
    if (mapping == MAP_FAILED)
        return nullptr;
    auto* header = reinterpret_cast<BlockHeader*>(static_cast<char*>(mapping) + offset);
    *header = {offset, (length - offset) | kOursBits};
    media::mappedBytesNow.fetch_add(length, std::memory_order_relaxed);
    return header + 1;
}

size_t lengthOf(const BlockHeader& header)
{
    return header.offsetInMapping + (header.sizeAndBits & ~kBits);
}

void unmapBlock(void* block)
{
    BlockHeader* header = headerOf(block);
    media::giveBack(reinterpret_cast<char*>(header) - header->offsetInMapping, lengthOf(*header));
}

// What the thread keeps of the blocks that it freed, the one freed last first. Plain data, set up with the thread and
// reached without a call: the allocator runs before and after anything that could make it.
struct Kept {
    int holders;
    BlockHeader* blocks[media::KeptBlocks::kKeptBlocks];
};
thread_local Kept kept __attribute__((tls_model("initial-exec"))) = {};

// A kept block into which the one asked for fits with at most a quarter to spare.
void* takeKept(size_t offset, size_t bytes)
{
    if (kept.holders == 0)
        return nullptr;
    const size_t length = mappingLength(offset, bytes);
    for (BlockHeader*& header : kept.blocks) {
        if (!header || header->offsetInMapping != offset)
            continue;
        const size_t keptLength = lengthOf(*header);
        if (keptLength >= length && keptLength - length <= length / 4)
            return std::exchange(header, nullptr) + 1;
    }
    return nullptr;
}

bool keep(void* block)
{
    BlockHeader* header = headerOf(block);
    if (kept.holders == 0 || lengthOf(*header) > media::KeptBlocks::kLargestKeptBytes)
        return false;
    // The first free place, or else the place of the block kept longest, which goes back.
    auto* place = std::find(std::begin(kept.blocks), std::end(kept.blocks), nullptr);
    if (place == std::end(kept.blocks)) {
        --place;
        unmapBlock(*place + 1);
    }
    std::move_backward(std::begin(kept.blocks), place, place + 1);
    kept.blocks[0] = header;
    return true;
}

void releaseBlock(void* block)
{
    if (!keep(block))
        unmapBlock(block);
}

void* newBlock(size_t alignment, size_t bytes)
{
    const size_t offset = headerOffset(alignment);
    void* block = takeKept(offset, bytes);
    return block ? block : mapBlock(offset, bytes);
}

void* remapBlock(void* block, size_t bytes)
{
    BlockHeader* header = headerOf(block);
    const size_t offset = header->offsetInMapping;
    const size_t oldLength = lengthOf(*header);
    const size_t newLength = mappingLength(offset, bytes);
    // Resizing a mapping holds the process's map of its memory against every other thread that faults in a page.
    if (newLength == oldLength)
        return block;
    void* mapping = newLength ? media::remapCall.load(std::memory_order_relaxed)(
                        reinterpret_cast<char*>(header) - offset, oldLength, newLength, MREMAP_MAYMOVE)
                              : MAP_FAILED;
    if (mapping == MAP_FAILED)
        return nullptr;
    header = reinterpret_cast<BlockHeader*>(static_cast<char*>(mapping) + offset);
    header->sizeAndBits = (newLength - offset) | kOursBits;
    media::mappedBytesNow.fetch_add(newLength - oldLength, std::memory_order_relaxed);
    return header + 1;
}

// Moves a block into a new one of the other kind; null, and the block left as it was, when there is none.
void* moveBlock(void* block, size_t bytes, void* (*allocate)(size_t), void (*release)(void*))
{
    void* moved = allocate(bytes);
    if (moved) {
        std::memcpy(moved, block, std::min(bytes, malloc_usable_size(block)));
        release(block);
    }
    return moved;
}

constexpr size_t kMallocAlignment = alignof(std::max_align_t);

void* mapAligned(size_t bytes)
{
    return newBlock(kMallocAlignment, bytes);
}

} // namespace

namespace media {

KeptBlocks::KeptBlocks()
{
    ++kept.holders;
}

KeptBlocks::~KeptBlocks()
{
    if (--kept.holders > 0)
        return;
    for (BlockHeader*& header : kept.blocks) {
        if (header)
            unmapBlock(std::exchange(header, nullptr) + 1);
    }
}

} // namespace media

// Where the system gives no more mappings, as once the process has as many as it may, a large block comes from a heap
// as before.
extern "C" void* malloc(size_t bytes) noexcept
{
    void* block = bytes >= kSmallestMappedBytes ? mapAligned(bytes) : nullptr;
    return block ? block : __libc_malloc(bytes);
}

extern "C" void* calloc(size_t count, size_t bytes) noexcept
{
    size_t total = 0;
    const bool large = !__builtin_mul_overflow(count, bytes, &total) && total >= kSmallestMappedBytes;
    void* block = large ? takeKept(headerOffset(kMallocAlignment), total) : nullptr;
    if (block)
        return std::memset(block, 0, total);
    // A new mapping is zeroed already.
    block = large ? mapBlock(headerOffset(kMallocAlignment), total) : nullptr;
    return block ? block : __libc_calloc(count, bytes);
}

extern "C" int posix_memalign(void** memory, size_t alignment, size_t bytes) noexcept
{
    if (alignment == 0 || alignment % sizeof(void*) != 0 || (alignment & (alignment - 1)) != 0)
        return EINVAL;
    const bool large = bytes >= kSmallestMappedBytes && alignment <= pageBytes();
    void* block = large ? newBlock(alignment, bytes) : nullptr;
    if (!block)
        block = __libc_memalign(alignment, bytes);
    if (!block)
        return ENOMEM;
    *memory = block;
    return 0;
}

extern "C" void* realloc(void* memory, size_t bytes) noexcept
{
    if (!memory)
        return malloc(bytes);
    const bool large = bytes >= kSmallestMappedBytes;
    if (isOurs(memory)) {
        if (bytes == 0) {
            releaseBlock(memory);
            return nullptr;
        }
        void* moved = large ? remapBlock(memory, bytes) : nullptr;
        // Small again: back into a heap, aligned as malloc aligns, as the library's own realloc would.
        return moved ? moved : moveBlock(memory, bytes, __libc_malloc, releaseBlock);
    }
    // The library moves the blocks that it mapped itself by remapping them too.
    void* moved = large && !isMappedByTheLibrary(memory) ? moveBlock(memory, bytes, mapAligned, __libc_free) : nullptr;
    return moved ? moved : __libc_realloc(memory, bytes);
}

extern "C" void free(void* memory) noexcept
{
    if (isOurs(memory))
        releaseBlock(memory);
    else
        __libc_free(memory);
}

#else

namespace media {

// The sanitizers' allocators keep freed memory for a while by themselves.
KeptBlocks::KeptBlocks() = default;
KeptBlocks::~KeptBlocks() = default;

} // namespace media

#endif
