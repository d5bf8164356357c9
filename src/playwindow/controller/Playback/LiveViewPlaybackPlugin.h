// Where a play window may learn the times that its instant playback covers. A host need not give one.
#pragma once

#include <algorithm>
#include <cstdint>

class CLiveViewPlaybackPlugin {
public:
    virtual ~CLiveViewPlaybackPlugin() = default;

    // Seconds since 1970.
    virtual std::int64_t GetPlayableStart() const = 0;
    virtual std::int64_t GetPlayableEnd() const = 0;
    virtual std::int64_t GetPlaybackReferenceTime() const = 0;
};

// What a playback searches and where it starts, in seconds since 1970.
struct PlaybackSpan {
    std::int64_t searchBegin = 0;
    std::int64_t searchEnd = 0;
    std::int64_t playFrom = 0;
};

// A playback of `offset` seconds (negative: back) from the plug-in's reference time searches from the start of what
// is playable, or from where it plays if that lies before, up to the end of what is playable.
inline PlaybackSpan PlaybackSpanOf(const CLiveViewPlaybackPlugin& plugin, int offset)
{
    PlaybackSpan span;
    span.playFrom = plugin.GetPlaybackReferenceTime() + offset;
    span.searchBegin = std::min(plugin.GetPlayableStart(), span.playFrom);
    span.searchEnd = plugin.GetPlayableEnd();
    return span;
}
