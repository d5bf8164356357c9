#include "ClipSource.h"

#include <media/ProcessMemory.h>
#include <media/ffmpeg/Decoder.h>
#include <media/ffmpeg/Ffmpeg.h>
#include <media/ffmpeg/Scaler.h>
#include <media/input/SourceInput.h>
#include <video/Clip.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <vector>

#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>

namespace media {
namespace {

#if defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)
#define SANITIZER_ALLOCATES
#endif
#endif

#ifdef SANITIZER_ALLOCATES
#define SKIP_WHERE_THE_SANITIZER_ALLOCATES() GTEST_SKIP() << "the sanitizer allocates every block itself"
#else
#define SKIP_WHERE_THE_SANITIZER_ALLOCATES() (void)0
#endif

const size_t kPage = size_t(sysconf(_SC_PAGESIZE));

// Whether the page at that address belongs to any of the process's mappings.
bool isMapped(const void* address)
{
    const auto page = uintptr_t(sysconf(_SC_PAGESIZE));
    const auto start = reinterpret_cast<uintptr_t>(address) / page * page;
    unsigned char resident = 0;
    return mincore(reinterpret_cast<void*>(start), page, &resident) == 0;
}

// Free room in this thread's heap, more than any of the blocks below takes, which the C library would carve them out
// of. The last block stays, so that the room does not join the heap's end, which the library gives back.
class FreeRoom {
public:
    FreeRoom()
    {
        for (void*& block : m_blocks)
            block = std::malloc(kBlockBytes);
        for (size_t i = 0; i + 1 < m_blocks.size(); ++i)
            std::free(std::exchange(m_blocks[i], nullptr));
    }
    FreeRoom(const FreeRoom&) = delete;
    FreeRoom& operator=(const FreeRoom&) = delete;
    ~FreeRoom() { std::free(m_blocks.back()); }

private:
    static constexpr size_t kBlockBytes = kSmallestMappedBytes * 3 / 4;
    std::array<void*, 513> m_blocks{};
};

// The largest blocks that a stream makes over and over, its decoded pictures, the views' pictures and the recorder's
// copy of the picture group, are mapped each for itself and leave no room behind in a heap once they are freed.
TEST(MediaMemory, AStreamsPicturesAndBuffersGoBackToTheSystemOnceFreed)
{
    const FreeRoom room;

    Interrupt interrupt;
    SourceInput input(std::make_unique<ClipSource>(test::stillClip(test::quarters({640, 360}))), interrupt);
    ASSERT_FALSE(input.open());
    auto decoder = std::make_unique<Decoder>(input.video());
    ASSERT_TRUE(decoder->isOpen());
    FramePtr decoded(av_frame_alloc());
    InputPacket packet;
    while (!decoded->data[0]) {
        ASSERT_FALSE(input.read(packet));
        decoder->decode(packet.data.get(), [&](const AVFrame& frame) {
            if (!decoded->data[0])
                ASSERT_GE(av_frame_ref(decoded.get(), &frame), 0);
        });
    }
    const uint8_t* plane = decoded->data[0];

    QImage shown;
    ASSERT_TRUE(Scaler().scale(*decoded, {}, {640, 360}, shown));
    EXPECT_TRUE(test::showsQuarters(shown));
    const uchar* pixels = shown.constBits();

    std::vector<uint8_t, MappedAllocator<uint8_t>> backlog(512 * 1024, 1);
    const uint8_t* bytes = backlog.data();
    ASSERT_TRUE(isMapped(plane) && isMapped(pixels) && isMapped(bytes));

    shown = QImage();
    EXPECT_FALSE(isMapped(pixels)) << "the view's picture";
    // The decoder keeps its pictures' room for the next ones until it ends, and a picture that is still shown
    // keeps its own.
    decoder.reset();
    EXPECT_TRUE(isMapped(plane));
    decoded.reset();
    EXPECT_FALSE(isMapped(plane)) << "the decoded picture";
    decltype(backlog)().swap(backlog);
    EXPECT_FALSE(isMapped(bytes)) << "the recorder's copy";
}

// Every other block of 16 KiB or more too: a decoder's state, its tables and its growing buffers, which a stream makes
// anew each time it starts, the packets of key frames, and Qt's pictures. The C library would carve them out of free
// room in a heap as well.
TEST(MediaMemory, LargeBlocksGoBackToTheSystemOnceFreed)
{
    SKIP_WHERE_THE_SANITIZER_ALLOCATES();
    const FreeRoom room;
    const size_t mappedBefore = mappedBytes();

    CodecPtr context(avcodec_alloc_context3(avcodec_find_decoder(AV_CODEC_ID_H264)));
    ASSERT_TRUE(context && context->priv_data);
    const void* state = context->priv_data;
    context.reset();
    EXPECT_FALSE(isMapped(state)) << "the decoder's state";

    void* packet = std::malloc(kSmallestMappedBytes);
    ASSERT_TRUE(packet);
    std::memset(packet, 1, kSmallestMappedBytes);
    std::free(packet);
    EXPECT_FALSE(isMapped(packet)) << "a key frame's packet";

    void* aligned = nullptr;
    ASSERT_EQ(posix_memalign(&aligned, 4096, 300'000), 0);
    EXPECT_EQ(reinterpret_cast<uintptr_t>(aligned) % 4096, 0U);
    EXPECT_GE(malloc_usable_size(aligned), 300'000U);
    std::free(aligned);
    EXPECT_FALSE(isMapped(aligned)) << "posix_memalign";

    auto* zeroes = static_cast<unsigned char*>(std::calloc(1000, 1000));
    ASSERT_TRUE(zeroes);
    EXPECT_TRUE(std::all_of(zeroes, zeroes + 1'000'000, [](unsigned char byte) { return byte == 0; }));
    std::free(zeroes);
    EXPECT_FALSE(isMapped(zeroes)) << "calloc";

    // A block that grows past the size leaves the heap with its bytes, one that grows further moves as a mapping, and
    // one that shrinks below the size goes back into the heap.
    constexpr size_t kSmall = 10'000, kLarge = 200'000, kGrown = 3'000'000, kShrunk = 1'000;
    auto* bytes = static_cast<unsigned char*>(std::malloc(kSmall));
    ASSERT_TRUE(bytes);
    for (size_t i = 0; i < kSmall; ++i)
        bytes[i] = static_cast<unsigned char>(i % 251);
    const auto holdsItsBytes = [&bytes](size_t count) {
        for (size_t i = 0; i < count; ++i) {
            if (bytes[i] != static_cast<unsigned char>(i % 251))
                return false;
        }
        return true;
    };
    std::vector<const void*> leftBehind;
    for (const size_t size : {kLarge, kGrown, kShrunk}) {
        bytes = static_cast<unsigned char*>(std::realloc(bytes, size));
        ASSERT_TRUE(bytes) << size;
        EXPECT_TRUE(holdsItsBytes(std::min(size, kSmall))) << size;
        EXPECT_GE(malloc_usable_size(bytes), size);
        if (size >= kLarge)
            leftBehind.push_back(bytes);
    }
    std::free(bytes);
    for (const void* block : leftBehind)
        EXPECT_FALSE(isMapped(block)) << "realloc";

    // Where all cases run in one process, a thread of an earlier one, such as the freer of its player, may give blocks
    // back meanwhile: the count may be lower, never higher.
    EXPECT_LE(mappedBytes(), mappedBefore);
}

bool isResident(const void* address)
{
    unsigned char resident = 0;
    return mincore(const_cast<void*>(address), kPage, &resident) == 0 && (resident & 1);
}

bool isZero(const void* block, size_t bytes)
{
    const auto* begin = static_cast<const unsigned char*>(block);
    return std::all_of(begin, begin + bytes, [](unsigned char byte) { return byte == 0; });
}

// The table of picture parameters that FFmpeg's parser and decoder each make anew for every key frame.
constexpr size_t kTableBytes = 174'000;

// While a stream plays, the blocks that its thread freed last are taken again for blocks that fit them, and only for
// those; the oldest goes back to make room for a new size, and all go back when the stream ends.
TEST(MediaMemory, AThreadThatKeepsBlocksTakesThemAgainUntilItEnds)
{
    SKIP_WHERE_THE_SANITIZER_ALLOCATES();
    struct Case {
        const char* name;
        size_t bytes;
        size_t alignment; // 0 for malloc, 1 for calloc
        bool isTheTable;
    };
    const Case cases[] = {
        {"malloc of the same size", kTableBytes, 0, true},
        {"calloc of the same size", kTableBytes, 1, true},
        {"malloc of a little less", kTableBytes - 10'000, 0, true},
        {"malloc of a page more", kTableBytes + kPage, 0, false},
        {"malloc of half", kTableBytes / 2, 0, false},
        {"posix_memalign on pages", kTableBytes, kPage, false},
    };
    const size_t mappedBefore = mappedBytes();
    for (const Case& test : cases) {
        void* table = nullptr;
        {
            const KeptBlocks kept;
            table = std::malloc(kTableBytes);
            ASSERT_TRUE(table) << test.name;
            std::memset(table, 1, kTableBytes);
            std::free(table);
            EXPECT_TRUE(isMapped(table)) << test.name;

            void* block = nullptr;
            if (test.alignment == 0)
                block = std::malloc(test.bytes);
            else if (test.alignment == 1)
                block = std::calloc(1, test.bytes);
            else
                ASSERT_EQ(posix_memalign(&block, test.alignment, test.bytes), 0) << test.name;
            ASSERT_TRUE(block) << test.name;
            EXPECT_EQ(block == table, test.isTheTable) << test.name;
            EXPECT_GE(malloc_usable_size(block), test.bytes) << test.name;
            if (test.alignment > 1)
                EXPECT_EQ(reinterpret_cast<uintptr_t>(block) % test.alignment, 0U) << test.name;
            if (test.alignment == 1)
                EXPECT_TRUE(isZero(block, test.bytes)) << test.name;
            std::memset(block, 1, test.bytes);
            std::free(block);
        }
        EXPECT_FALSE(isMapped(table)) << test.name;
        // Lower where a thread of an earlier case gives blocks back meanwhile, as above.
        EXPECT_LE(mappedBytes(), mappedBefore) << test.name;
    }

    // Blocks of a new size: two of them take the places of the old ones.
    const KeptBlocks kept;
    void* table = std::malloc(kTableBytes);
    void* first = std::malloc(2 * kTableBytes);
    void* second = std::malloc(2 * kTableBytes);
    ASSERT_TRUE(table && first && second);
    for (void* block : {table, first, second})
        std::free(block);
    EXPECT_FALSE(isMapped(table));
    EXPECT_TRUE(isMapped(first) && isMapped(second));
    // The one freed last first, while its pages are warm.
    EXPECT_EQ(std::malloc(2 * kTableBytes), second);
    EXPECT_EQ(std::malloc(2 * kTableBytes), first);
    std::free(first);
    std::free(second);
}

// Unmaps that the system is asked for, counted, and refused for the mapping that holds one block.
std::atomic<int> unmapCalls{0};
std::atomic<const void*> refusedBlock{nullptr};

int watchedUnmap(void* address, size_t length)
{
    unmapCalls.fetch_add(1);
    const void* refused = refusedBlock.load();
    if (refused >= address && refused < static_cast<char*>(address) + length) {
        errno = ENOMEM;
        return -1;
    }
    return munmap(address, length);
}

class WatchedUnmaps {
public:
    WatchedUnmaps() { replaceUnmapCall(watchedUnmap); }
    WatchedUnmaps(const WatchedUnmaps&) = delete;
    WatchedUnmaps& operator=(const WatchedUnmaps&) = delete;
    ~WatchedUnmaps()
    {
        replaceUnmapCall(nullptr);
        refusedBlock = nullptr;
    }
};

// A stream that plays a key frame every few pictures, its parameters in each, maps nothing anew for its key frames
// once it keeps what it frees. Its buffers grow to their size over the first two.
TEST(MediaMemory, AStreamThatKeepsBlocksMapsNothingAnewForItsKeyFrames)
{
    SKIP_WHERE_THE_SANITIZER_ALLOCATES();
    constexpr int kGrowing = 2;
    constexpr int kKeyFrames = 6;
    for (const bool keeping : {false, true}) {
        std::optional<KeptBlocks> kept;
        if (keeping)
            kept.emplace();
        Interrupt interrupt;
        SourceInput input(std::make_unique<ClipSource>(test::stillClip(test::quarters({640, 360}))), interrupt);
        ASSERT_FALSE(input.open());
        Decoder decoder(input.video());
        ASSERT_TRUE(decoder.isOpen());
        const WatchedUnmaps watched;
        InputPacket packet;
        int keyFrames = 0;
        while (keyFrames <= kKeyFrames) {
            ASSERT_FALSE(input.read(packet));
            keyFrames += packet.isKeyFrame();
            if (keyFrames == kGrowing + 1 && packet.isKeyFrame())
                unmapCalls = 0;
            decoder.decode(packet.data.get(), [](const AVFrame&) {});
        }
        if (keeping)
            EXPECT_EQ(unmapCalls, 0);
        else
            ASSERT_GE(unmapCalls, kKeyFrames - kGrowing) << "the decoder makes its tables anew at each key frame";
    }
}

// Where the system will not take a mapping back yet, as when that would split one once the process has as many as it
// may, its pages go back at once, it stays counted, and it goes back itself with a later free.
TEST(MediaMemory, AMappingThatTheSystemKeepsStaysCountedUntilItGoesBack)
{
    struct Kind {
        const char* name;
        void* (*allocate)(size_t);
        void (*release)(void*);
    };
    std::vector<Kind> kinds{{"mapMemory", mapMemory, unmapMemory}};
#ifndef SANITIZER_ALLOCATES
    kinds.push_back({"malloc", std::malloc, std::free});
#endif
    constexpr size_t kBytes = 64 * 1024;
    for (const Kind& kind : kinds) {
        const size_t mappedBefore = mappedBytes();
        const WatchedUnmaps watched;
        auto* block = static_cast<char*>(kind.allocate(kBytes));
        ASSERT_TRUE(block) << kind.name;
        std::memset(block, 1, kBytes);
        const char* lastPage = block + kBytes - 1;
        refusedBlock = block;
        kind.release(block);
        EXPECT_TRUE(isMapped(block)) << kind.name;
        EXPECT_FALSE(isResident(lastPage)) << kind.name << ": its pages";
        EXPECT_GT(mappedBytes(), mappedBefore + kBytes - 1) << kind.name << ": still counted";

        refusedBlock = nullptr;
        kind.release(kind.allocate(kBytes));
        EXPECT_FALSE(isMapped(block)) << kind.name;
        EXPECT_EQ(mappedBytes(), mappedBefore) << kind.name;
    }
}

std::atomic<int> remapCalls{0};

void* countedRemap(void* address, size_t length, size_t newLength, int flags)
{
    remapCalls.fetch_add(1);
    return mremap(address, length, newLength, flags);
}

// A large block that grows or shrinks within its pages stays as it is: resizing a mapping holds up every other thread
// that faults in memory meanwhile.
TEST(MediaMemory, ABlockResizedWithinItsPagesStaysWhereItIs)
{
    SKIP_WHERE_THE_SANITIZER_ALLOCATES();
    constexpr size_t kBytes = 100'000;
    struct Case {
        const char* name;
        ptrdiff_t change; // from the usable size
        bool remaps;
    };
    const Case cases[] = {
        {"to its usable size", 0, false},
        {"by less than a page", -ptrdiff_t(kPage) + 1, false},
        {"into a page more", 1, true},
        {"by a page", -ptrdiff_t(kPage), true},
    };
    replaceRemapCall(countedRemap);
    for (const Case& test : cases) {
        auto* block = static_cast<unsigned char*>(std::malloc(kBytes));
        ASSERT_TRUE(block) << test.name;
        for (size_t i = 0; i < kBytes; ++i)
            block[i] = static_cast<unsigned char>(i % 251);
        const size_t bytes = size_t(ptrdiff_t(malloc_usable_size(block)) + test.change);
        remapCalls = 0;
        auto* resized = static_cast<unsigned char*>(std::realloc(block, bytes));
        ASSERT_TRUE(resized) << test.name;
        EXPECT_EQ(remapCalls, test.remaps ? 1 : 0) << test.name;
        if (!test.remaps)
            EXPECT_EQ(resized, block) << test.name;
        EXPECT_GE(malloc_usable_size(resized), bytes) << test.name;
        for (size_t i = 0; i < std::min(bytes, kBytes); ++i)
            ASSERT_EQ(resized[i], static_cast<unsigned char>(i % 251)) << test.name << " at " << i;
        std::free(resized);
    }
    replaceRemapCall(nullptr);
}

} // namespace
} // namespace media
