#include "PlayerFixture.h"

#include <media/session/StreamThreads.h>
#include <media/sound/Loudspeaker.h>
#include <support/Footprint.h>
#include <video/RtspServer.h>

#include <algorithm>
#include <condition_variable>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <future>
#include <thread>
#include <utility>

#include <sys/mman.h>
#include <unistd.h>

using namespace std::chrono_literals;

namespace media {
namespace {

using MediaLifetime = PlayerFixture;

TEST_F(MediaLifetime, AThousandStartsAndStopsLeaveNothingBehind)
{
    const test::Clip clip = test::stillClip(test::quarters({64, 48}), VideoCodec::H264, 200);
    const test::RtspServer server({{"main", clip}});
    play(clip);

    // Most are stopped at once, wherever they happen to be; some play and record first.
    const auto startAndStop = [&](int times) {
        for (int i = 0; i < times; ++i) {
            play(i % 5 == 0 ? server.address("main") : kScriptedAddress);
            if (i % 21 == 0) {
                ASSERT_FALSE(player.startRecording(pathOf("record.mkv")));
                ASSERT_TRUE(waitFor(Kind::Playing));
            }
            QCoreApplication::processEvents();
        }
        player.stop();
        waitForStoppedPlayers();
        test::settle();
    };

    // Under load the heap takes several hundred starts to reach its steady size; what a leak adds grows with each.
    startAndStop(1000);
    const test::Footprint before;
    startAndStop(1000);
    before.expectNoGrowth();
    EXPECT_TRUE(window->children().isEmpty());
}

// Jobs get their threads a little after they are launched; one cancelled before it has its thread is waited for too.
TEST(MediaStreamThreads, WaitsForEveryCancelledJobAlsoThoseYetToStart)
{
    constexpr int kJobs = 200;
    std::atomic<int> ended = 0;
    for (int i = 0; i < kJobs; ++i) {
        auto interrupt = std::make_shared<Interrupt>();
        interrupt->cancel();
        StreamThreads::instance().launch(interrupt, [&ended] { ++ended; });
    }
    StreamThreads::instance().joinCancelled();
    EXPECT_EQ(ended, kJobs);
}

// What the GUI thread hands over is freed, captures and all, on another thread; what another thread hands over, at
// once.
TEST(MediaStreamThreads, FreesOffTheGuiThreadWhatTheGuiThreadHandsOver)
{
    StreamThreads::instance().launch(std::make_shared<Interrupt>(), [] {});
    const auto handOver = [](std::atomic<std::thread::id>& freedOn) {
        std::shared_ptr<int> held(new int, [&freedOn](const int* value) {
            freedOn = std::this_thread::get_id();
            delete value;
        });
        StreamThreads::instance().freeOffGuiThread([held = std::move(held)]() mutable { held.reset(); });
    };

    std::atomic<std::thread::id> freedOn;
    handOver(freedOn);
    ASSERT_TRUE(test::waitUntil([&] { return freedOn.load() != std::thread::id(); }));
    EXPECT_NE(freedOn.load(), std::this_thread::get_id());

    std::atomic<std::thread::id> freedElsewhere;
    std::thread::id other;
    std::thread([&] {
        other = std::this_thread::get_id();
        handOver(freedElsewhere);
        EXPECT_EQ(freedElsewhere.load(), other);
    }).join();
}

// A thread keeps the small blocks that it frees for its own next allocations until it ends: what the GUI thread
// hands over must go back to the heap that it came from, for the threads that allocate there.
TEST(MediaStreamThreads, GivesWhatItFreesForTheGuiThreadBackToTheHeapThatItCameFrom)
{
#if defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)
    GTEST_SKIP() << "The sanitizers allocate in heaps of their own.";
#endif
#endif
    StreamThreads::instance().launch(std::make_shared<Interrupt>(), [] {});
    // A size that little else allocates, of which the C library keeps seven for each thread.
    constexpr size_t kBytes = 1000;
    constexpr size_t kKept = 7;
    constexpr auto kPatience = std::chrono::seconds(20);

    std::promise<std::vector<void*>> allocated;
    std::promise<void> handedOver;
    std::atomic<bool> isBack = false;
    std::thread owner([&] {
        std::vector<void*> blocks(kKept);
        for (void*& block : blocks)
            block = std::malloc(kBytes);
        allocated.set_value(blocks);
        handedOver.get_future().wait();

        std::vector<void*> later;
        for (const auto giveUp = std::chrono::steady_clock::now() + kPatience;
             !isBack && std::chrono::steady_clock::now() < giveUp;) {
            later.push_back(std::malloc(kBytes));
            // The room of a block that the heap has again, in pieces or whole, also under a block at another place.
            const auto* taken = static_cast<const char*>(later.back());
            isBack = std::any_of(blocks.begin(), blocks.end(), [taken](const void* block) {
                const auto* freed = static_cast<const char*>(block);
                return taken < freed + kBytes && freed < taken + kBytes;
            });
            if (!isBack)
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        for (void* block : later)
            std::free(block);
    });

    std::vector<void*> blocks = allocated.get_future().get();
    std::atomic<bool> isFreed = false;
    StreamThreads::instance().freeOffGuiThread([blocks, &isFreed] {
        for (void* block : blocks)
            std::free(block);
        isFreed = true;
    });
    ASSERT_TRUE(test::waitUntil([&] { return isFreed.load(); }));
    handedOver.set_value();
    owner.join();
    EXPECT_TRUE(isBack);
}

// Blocks that a thread of its own has allocated, filled and freed, each followed closely in memory by one that it
// keeps, so that the C library keeps them as free memory of that thread's heap, in its memory, until its heaps are
// trimmed. A freed block with nothing in use after it would join the free room at the heap's end, of which the library
// leaves the first 128 KiB alone when it trims; and a heap that an ended thread left may be given more free room at
// any time by other threads freeing what that thread allocated, so only the blocks seen to be followed are watched.
// The thread keeps its heap to itself until the end.
class FreedBlocks {
public:
    FreedBlocks()
    {
        std::promise<void> freed;
        m_thread = std::thread([this, &freed] {
            std::vector<void*> blocks(2 * kBlocks);
            for (void*& block : blocks) {
                block = std::malloc(kBlockBytes);
                std::memset(block, 1, kBlockBytes);
            }
            for (int i = 0; i < 2 * kBlocks; i += 2) {
                const auto start = reinterpret_cast<uintptr_t>(blocks[i]);
                const auto next = reinterpret_cast<uintptr_t>(blocks[i + 1]);
                if (next > start && next - start < 2 * kBlockBytes) {
                    // A whole page of the block, clear of the library's own notes at its start.
                    const uintptr_t page = start + kPage - 1;
                    m_pages.push_back(reinterpret_cast<void*>(page - page % kPage + kPage));
                }
                std::free(std::exchange(blocks[i], nullptr));
            }
            freed.set_value();
            std::unique_lock lock(m_mutex);
            m_toEnd.wait(lock, [this] { return m_isToEnd; });
            for (void* block : blocks)
                std::free(block);
        });
        freed.get_future().wait();
    }

    ~FreedBlocks()
    {
        {
            const std::lock_guard lock(m_mutex);
            m_isToEnd = true;
        }
        m_toEnd.notify_one();
        m_thread.join();
    }

    bool areInMemory() const
    {
        return std::any_of(m_pages.begin(), m_pages.end(), [](void* page) {
            unsigned char resident = 0;
            return mincore(page, kPage, &resident) == 0 && (resident & 1) != 0;
        });
    }

private:
    static constexpr int kBlocks = 16;
    static constexpr size_t kBlockBytes = 12 * 1024; // below the size from which a block is mapped of its own
    static inline const uintptr_t kPage = uintptr_t(sysconf(_SC_PAGESIZE));

    std::vector<void*> m_pages;
    std::thread m_thread;
    std::mutex m_mutex;
    std::condition_variable m_toEnd;
    bool m_isToEnd = false;
};

// A stream frees much of what it took to connect and to reach its first picture only after its thread has started.
// Once it plays, what the process has freed goes back to the system, as it does once streams end.
TEST_F(MediaLifetime, GivesFreedMemoryBackOnceAStreamHasBegunToPlay)
{
#if defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)
    GTEST_SKIP() << "The sanitizers keep freed memory in heaps of their own, which the C library does not trim.";
#endif
#endif
    const FreedBlocks freed;
    ASSERT_TRUE(freed.areInMemory());

    play(test::stillClip(test::quarters()));
    ASSERT_TRUE(waitFor(Kind::Playing));
    EXPECT_TRUE(test::waitUntil([&] { return !freed.areInMemory(); }));
}

// A stream whose camera has stopped answering can take seconds to hang up once stopped; one that begins to play
// meanwhile does not wait for it.
TEST_F(MediaLifetime, GivesFreedMemoryBackOnceAStreamHasBegunToPlayWhileAnotherIsStillStopping)
{
#if defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)
    GTEST_SKIP() << "The sanitizers keep freed memory in heaps of their own, which the C library does not trim.";
#endif
#endif
    std::promise<void> release;
    std::atomic<bool> hanging = false;
    serve(test::colourClip(Qt::red), [&hanging, released = release.get_future().share()](int, Packet&) {
        hanging = true;
        released.wait();
        return std::error_code();
    });
    Player stopping;
    stopping.start(kScriptedAddress, 0, nullptr);
    ASSERT_TRUE(test::waitUntil([&] { return hanging.load(); }));
    stopping.stop();

    const FreedBlocks freed;
    ASSERT_TRUE(freed.areInMemory());
    play(test::stillClip(test::quarters()));
    ASSERT_TRUE(waitFor(Kind::Playing));
    EXPECT_TRUE(test::waitUntil([&] { return !freed.areInMemory(); }));
    release.set_value();
    waitForStoppedPlayers();
}

TEST_F(MediaLifetime, StopsWithoutWaitingForASourceThatHangs)
{
    std::promise<void> release;
    std::atomic<bool> hanging = false;
    play(test::colourClip(Qt::red), [&](int, Packet&) {
        hanging = true;
        release.get_future().wait();
        return std::error_code();
    });
    ASSERT_TRUE(test::waitUntil([&] { return hanging.load(); }));

    player.stop();
    release.set_value();
    waitForStoppedPlayers();
    EXPECT_TRUE(events(Kind::Playing).empty());
    EXPECT_TRUE(events(Kind::Failed).empty());
}

TEST_F(MediaLifetime, StopWaitsForARunningListenerWhichMayCallThePlayer)
{
    play(test::colourClip(Qt::red));
    std::atomic<bool> inside = false;
    player.start(kScriptedAddress, 0, [&](const PlayerEvent&) {
        inside = true;
        while (player.isStarted())
            std::this_thread::yield();
        std::this_thread::sleep_for(50ms);
        inside = false;
    });
    ASSERT_TRUE(test::waitUntil([&] { return inside.load(); }));
    player.stop();
    EXPECT_FALSE(inside);

    player.start(kScriptedAddress, window->winId(), [&](const PlayerEvent&) { player.stop(); });
    EXPECT_TRUE(test::waitUntil([&] { return !player.isStarted() && window->children().isEmpty(); }));
}

TEST_F(MediaLifetime, OutlivesItsWindow)
{
    play(test::stillClip(test::quarters(), VideoCodec::H264, 1000));
    for (int round = 0; round < 50; ++round) {
        const WId id = window->winId();
        delete std::exchange(window, new QWidget(&frame));
        ASSERT_TRUE(waitForMoreFrames(2));

        player.start(kScriptedAddress, id, nullptr);
        window->show();
        play(kScriptedAddress);
        ASSERT_TRUE(waitForMoreFrames(1 + round % 3));
    }
    EXPECT_TRUE(waitForQuarters());
}

TEST_F(MediaLifetime, StartsFromAnotherThread)
{
    play(test::stillClip(test::quarters()));
    player.stop();
    std::thread([&, id = window->winId()] { player.start(kScriptedAddress, id, nullptr); }).join();
    EXPECT_TRUE(waitForQuarters());
}

TEST_F(MediaLifetime, PassesOnASourcesOwnErrorAndTakesSoundAloneForSilence)
{
    const auto own = std::make_error_code(std::errc::device_or_resource_busy);
    test::Clip clip = test::colourClip(Qt::red);
    play(clip, [own](int, Packet&) { return own; });
    ASSERT_TRUE(waitFor(Kind::Failed));
    EXPECT_EQ(events(Kind::Failed).front().error, own);

    clip.hasSound = true;
    options.silenceTimeout = 200ms;
    play(clip, [](int, Packet& packet) {
        packet.data.clear();
        return std::error_code();
    });
    ASSERT_TRUE(waitFor(Kind::Failed));
    EXPECT_EQ(events(Kind::Failed).front().error, Error::StreamSilent);
}

TEST_F(MediaLifetime, SoundFollowsItsSwitchAndTheVolume)
{
    test::Clip clip = test::colourClip(Qt::red);
    EXPECT_EQ(player.openSound(), Error::NotPlaying);
    play(clip);
    ASSERT_TRUE(waitFor(Kind::Playing));
    EXPECT_EQ(player.openSound(), Error::NoSound);

    std::atomic<int> level = 0;
    const auto waitForLevel = [&](int wanted) {
        return test::waitUntil([&] { return std::abs(level - wanted) < 200; });
    };
    player.setSoundHook([&](const std::vector<int16_t>& samples) { level = samples.empty() ? 0 : samples.back(); });
    clip.hasSound = true;
    play(clip);
    ASSERT_TRUE(waitFor(Kind::Playing));
    ASSERT_FALSE(player.openSound());
    EXPECT_TRUE(waitForLevel(8000));
    player.setVolume(0.25);
    EXPECT_TRUE(waitForLevel(2000));

    player.closeSound();
    level = 0;
    ASSERT_TRUE(waitForMoreFrames(3));
    EXPECT_EQ(level, 0);
}

TEST_F(MediaLifetime, SoundReachesTheSoundCard)
{
    // ALSA takes its cards from the home folder; this one writes what it plays to a file.
    const std::string played = pathOf("played.raw");
    std::ofstream(pathOf(".asoundrc")) << "pcm.!default { type file slave.pcm null file \"" << played
                                       << "\" hint { show on description Recorder } }";
    test::Clip clip = test::colourClip(Qt::red);
    clip.hasSound = true;
    play(clip);
    ASSERT_TRUE(waitFor(Kind::Playing));
    ASSERT_FALSE(player.openSound());

    const auto isHeard = [&] {
        int16_t last = 0;
        std::ifstream(played).seekg(-2, std::ios::end).read(reinterpret_cast<char*>(&last), sizeof last);
        return std::abs(last - 8000) < 200;
    };
    // ALSA opens its library hundreds of times, which takes the thread sanitizer long.
    EXPECT_TRUE(test::waitUntil(isHeard, 4 * test::kPatience));
}

// A stream's thread makes, feeds and releases a loudspeaker, which lives on the GUI thread. The thread goes on running,
// and tells how far it has come by a relaxed flag, which orders nothing. And the GUI thread is busy, as under load,
// while the loudspeaker's opening is posted, so that it takes that in the same pass, without waking: the thread
// sanitizer then sees only the order that the loudspeaker itself gives.
TEST(MediaLoudspeaker, IsMadeFedAndReleasedOnAStreamsThread)
{
    enum Step { Starting, Made, Fed, Released, Ended };
    std::atomic<Step> step{Starting};
    const auto reach = [&step](Step next) { step.store(next, std::memory_order_relaxed); };
    const auto spinUntil = [&step](Step wanted) {
        while (step.load(std::memory_order_relaxed) != wanted)
            std::this_thread::yield();
    };

    QObject busy;
    QMetaObject::invokeMethod(
        &busy, [&] { spinUntil(Made); }, Qt::QueuedConnection);
    std::thread stream([&] {
        Loudspeaker::Pointer loudspeaker = Loudspeaker::create();
        loudspeaker->play(std::vector<int16_t>(kOutputSampleRate / 10, 1000));
        reach(Made);
        spinUntil(Fed);
        loudspeaker->play(std::vector<int16_t>(kOutputSampleRate / 10, 2000));
        loudspeaker.reset();
        reach(Released);
        spinUntil(Ended);
    });

    QCoreApplication::sendPostedEvents();
    reach(Fed);
    spinUntil(Released);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    reach(Ended);
    stream.join();
}

} // namespace
} // namespace media
