// The least that showing a clip can cost: FFmpeg alone, on one thread, with nothing of ours in between.
#pragma once

#include <video/Clip.h>

#include <chrono>
#include <ctime>

namespace bench {

double cpuSeconds(clockid_t clock);

/// CPU seconds for decoding one picture of an H.264 clip and scaling it to the window with the engine's filter, when
/// one thread does this for the pictures of all cameras, each camera with a decoder of its own, in the order in which
/// they arrive.
double floorPerFrame(const test::Clip& clip, const QSize& window, int cameras);

/// The same work for as many cameras at once, each on a thread of its own that takes a picture when the camera
/// would send it: what a machine charges for running many decoders side by side, with nothing of ours in between.
double plainThreadsPerFrame(const test::Clip& clip, const QSize& window, int cameras, std::chrono::seconds duration);

} // namespace bench
