// Whether a benchmark's figures stayed within their limits: each run is labelled, and the program's exit code tells
// of them all, so that a script can fail on a slower build.
#pragma once

#include <support/Environment.h>
#include <support/Xvfb.h>

#include <QSize>

#include <benchmark/benchmark.h>

#include <cstdlib>

namespace bench {

inline bool allWithinLimits = true;

inline void judge(benchmark::State& state, bool withinLimits)
{
    state.SetLabel(withinLimits ? "within the limits" : "OVER A LIMIT");
    allWithinLimits = allWithinLimits && withinLimits;
}

inline void giveUp(benchmark::State& state, const char* reason)
{
    state.SkipWithError(reason);
    allWithinLimits = false;
}

/// Runs the benchmarks asked for on an X server of their own with a screen of that size; fails when one of them has
/// gone over a limit or given up.
inline int runWithinLimits(int argc, char** argv, const QSize& screen)
{
    benchmark::Initialize(&argc, argv);
    const test::Xvfb server(screen);
    qputenv("DISPLAY", server.display());
    const test::Environment environment(argc, argv, "xcb");
    benchmark::RunSpecifiedBenchmarks();
    return allWithinLimits ? EXIT_SUCCESS : EXIT_FAILURE;
}

} // namespace bench
