// The least that showing a clip can cost: FFmpeg alone, on one thread, with nothing of ours in between.
#pragma once

#include <video/Clip.h>

#include <chrono>
#include <ctime>
#include <functional>
#include <vector>

namespace bench {

double cpuSeconds(clockid_t clock);

/// Runs each job on a thread of its own that the engine prepares as it prepares a stream's, and waits for them all.
/// A stream's thread has a low priority, and a busy machine charges such a thread more for the same work than the
/// thread that runs the benchmark: what the engine is compared with is measured the same way.
void runAsStreams(std::vector<std::function<void()>> jobs);

/// The job's result, from a thread prepared as a stream's.
template <class Job> auto runAsStream(Job job) -> decltype(job())
{
    decltype(job()) result{};
    runAsStreams({[&] { result = job(); }});
    return result;
}

/// Calls the job with the numbers 0, 1, 2... at a camera's pace, on the calling thread, for that long; returns how
/// often it was called.
int64_t runPaced(std::chrono::seconds duration, const std::function<void(int64_t number)>& job);

/// How the floor scales a picture to its window: with the filter that the engine picks for that size, or with
/// bilinear interpolation, the plain choice of someone who just wants the picture to fit.
enum class Filter { Engine, Bilinear };

/// CPU seconds for decoding one picture of an H.264 clip and scaling it to the window in one pass, when one thread
/// does this for the pictures of all cameras, each camera with a decoder of its own, in the order in which they arrive.
double floorPerFrame(const test::Clip& clip, const QSize& window, int cameras, Filter filter = Filter::Engine);

/// The same work for as many cameras at once, each on a thread of its own that takes a picture when the camera
/// would send it: what a machine charges for running many decoders side by side, with nothing of ours in between.
double plainThreadsPerFrame(const test::Clip& clip, const QSize& window, int cameras, std::chrono::seconds duration,
                            Filter filter = Filter::Engine);

} // namespace bench
