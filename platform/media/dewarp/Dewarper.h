// Dewarps the frames of one view with FFmpeg's v360 filter, on the thread that calls it.
#pragma once

#include "../ffmpeg/Ffmpeg.h"
#include "Dewarp.h"

extern "C" {
#include <libavfilter/avfilter.h>
}

#include <memory>
#include <string>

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
    bool prepare(const AVFrame& frame, const std::string& options);
    void reset();

    std::unique_ptr<AVFilterGraph, FreeAndClear<avfilter_graph_free>> m_graph;
    AVFilterContext* m_source = nullptr;
    AVFilterContext* m_sink = nullptr;
    std::string m_setup; // what the graph was made for
    FramePtr m_output{av_frame_alloc()};
};

} // namespace media
