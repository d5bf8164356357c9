// The least that showing a clip can cost: FFmpeg alone, on one thread, with nothing of ours in between.
#pragma once

#include <video/Clip.h>

#include <ctime>

namespace bench {

double cpuSeconds(clockid_t clock);

/// CPU seconds for decoding one picture of an H.264 clip and scaling it to the window with the engine's filter.
double floorPerFrame(const test::Clip& clip, const QSize& window);

} // namespace bench
