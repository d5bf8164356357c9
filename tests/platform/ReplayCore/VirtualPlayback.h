// A camera's playback on a virtual clock, so that minutes of records, or a sixteenth of real speed, take no real time.
#pragma once

#include "ReplayFixture.h"

#include <Bedrock/ErrorPairs.h>
#include <media/playback/PlaybackClock.h>

// Puts the virtual clock in place for the lifetime of one playback; the order of set-up and
// tear-down is what matters here.
class VirtualPlayback : public ReplayFixture {
protected:
    VirtualPlayback()
    {
        // Set before the playback is constructed, so that it never starts out on another clock.
        ReplayCore::usePlaybackClock(clock);
        playback = std::make_unique<ReplayCore::CPlaybackCamera>(false);
        playback->RegisterObserver(&heard);
    }

    ~VirtualPlayback() override
    {
        // A test may already have reset the playback.
        if (playback)
            playback->AsyncUnregisterObserver(&heard);
        // The playback goes before its clock is withdrawn, and before heard is destroyed.
        playback.reset();
        ReplayCore::usePlaybackClock(nullptr);
    }

    /// Records that follow each other, a few minutes back.
    std::vector<ReplayCore::CPlaybackFile*> consecutive(size_t count)
    {
        const std::time_t end = now() - 5 * 60;
        // Asks for a minute per record and 30 seconds more: a count of 3 spans 210 seconds.
        std::vector<ReplayCore::CPlaybackFile*> files = search(end - 60 * static_cast<std::time_t>(count) - 30, end);
        EXPECT_GE(files.size(), count);
        // Only ever shortens the list; growing it would add null pointers, which the loop below
        // would dereference.
        files.resize(std::min(files.size(), count));
        for (size_t i = 1; i < files.size(); ++i)
            EXPECT_EQ(files[i - 1]->GetFileEndTime(), files[i]->GetFileBegTime());
        return files;
    }

    // Without which, the fixture's own playback is watched. The time must match to the second.
    [[nodiscard]] bool showsTime(std::time_t time, ReplayCore::CBasePlayback* which = nullptr)
    {
        ReplayCore::CBasePlayback* shown = which ? which : playback.get();
        return test::waitUntil([&] { return shown->GetOSDTime() == time; });
    }

    static Bedrock::Error::ErrorCode errorOf(const ReplayCore::CPlaybackObserver::Param& param)
    {
        return {param.errorModule, param.errorCode};
    }

    const std::shared_ptr<media::VirtualPlaybackClock> clock = std::make_shared<media::VirtualPlaybackClock>();
    std::unique_ptr<ReplayCore::CPlaybackCamera> playback;
    Heard<ReplayCore::CPlaybackObserver> heard;
};
