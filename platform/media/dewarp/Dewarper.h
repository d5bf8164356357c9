// Dewarps the frames of one view with FFmpeg's v360 filter, on the thread that calls it.
#pragma once

#include "../ffmpeg/Ffmpeg.h"
#include "Dewarp.h"

extern "C" {
#include <libavfilter/avfilter.h>
}

#include <memory>
#include <optional>

namespace media {

class Dewarper {
public:
    Dewarper();
    ~Dewarper();
    Dewarper(const Dewarper&) = delete;
    Dewarper& operator=(const Dewarper&) = delete;

    /// The frame as the view shows it, at that size, valid until the next call; null when the filter fails.
    const AVFrame* apply(const AVFrame& frame, const Dewarp& dewarp, const QSize& size);

private:
    /// What a graph is made for. Compared for every picture, so it is kept as values and not as the filter's text.
    struct Setup {
        QSize picture;
        int format = 0;
        int colorRange = 0;
        Dewarp dewarp;
        QSize size;

        bool operator==(const Setup& other) const
        {
            return picture == other.picture && format == other.format && colorRange == other.colorRange
                   && dewarp == other.dewarp && size == other.size;
        }
    };

    bool prepare(const Setup& setup);
    void reset();

    std::unique_ptr<AVFilterGraph, FreeAndClear<avfilter_graph_free>> m_graph;
    AVFilterContext* m_source = nullptr;
    AVFilterContext* m_sink = nullptr;
    std::optional<Setup> m_setup; // what the graph was made for
    FramePtr m_output{av_frame_alloc()};
};

} // namespace media
