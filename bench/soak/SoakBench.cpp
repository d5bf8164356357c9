// soak_bench [--minutes N] [--seed N]: the whole program under a random operator, measured at rest once a minute.

#include <floor/CameraClip.h>
#include <program/Soak.h>
#include <support/Environment.h>

#include <QCommandLineParser>

#include <csignal>
#include <cstdio>
#include <thread>

using namespace std::chrono_literals;

namespace bench {
namespace {

using Clock = std::chrono::steady_clock;
using Usage = test::Program::Usage;

constexpr size_t kReferenceMinute = 30;
constexpr double kMostGrowthPercent = 2;
// Streams that were stopped need a moment to hang up, and new ones to fill their buffers.
constexpr auto kCalm = 3s;
// The pools of the program end the threads that a burst of work made once fewer have been needed for a while: the
// device configuration's after 15 to 30 seconds, Qt's after 30 seconds idle. Memory that the last steps' streams and
// helpers freed goes back to the system once the streams have been quiet for a second.
constexpr std::chrono::seconds kPoolsShrink{40};
constexpr auto kLookAgain = 1s;

double growthPercent(const Usage& now, const Usage& reference)
{
    return 100 * (now.megabytes / reference.megabytes - 1);
}

bool staysWithin(const Usage& now, const Usage& reference)
{
    return test::Soak::isLevel(now, reference) && growthPercent(now, reference) <= kMostGrowthPercent;
}

std::vector<Usage> run(test::Soak& soak, int minutes)
{
    std::vector<Usage> usages;
    int actions = 0;
    const auto begin = Clock::now();
    std::puts("minute  actions  threads  descriptors  memory (MB)");
    for (int minute = 1; minute <= minutes; ++minute) {
        const auto end = begin + std::chrono::minutes(minute);
        for (; Clock::now() < end; ++actions)
            soak.act();
        soak.rest();
        std::this_thread::sleep_for(kCalm);

        Usage usage = soak.program().usage();
        std::printf("%6d  %7d  %7d  %11d  %11.1f", minute, actions, usage.threads, usage.descriptors, usage.megabytes);
        // A stream that is still hanging up and a pool after a burst hold their threads, sockets and buffers a little
        // longer; a leak holds them for good.
        if (size_t(minute) > kReferenceMinute && !staysWithin(usage, usages.at(kReferenceMinute - 1))) {
            std::printf("\n        threads: %s\n        descriptors: %s", soak.program().threadNames().c_str(),
                        soak.program().descriptorKinds().c_str());
            const auto raised = Clock::now();
            while (!staysWithin(usage, usages.at(kReferenceMinute - 1)) && Clock::now() < raised + kPoolsShrink) {
                std::this_thread::sleep_for(kLookAgain);
                usage = soak.program().usage();
            }
            const auto waited = std::chrono::duration_cast<std::chrono::seconds>(Clock::now() - raised);
            std::printf("\n        %d s later: %d threads, %d descriptors, %.1f MB", int(waited.count()), usage.threads,
                        usage.descriptors, usage.megabytes);
            if (!test::Soak::isLevel(usage, usages.at(kReferenceMinute - 1)))
                std::printf("\n        threads: %s\n        descriptors: %s", soak.program().threadNames().c_str(),
                            soak.program().descriptorKinds().c_str());
        }
        std::puts("");
        std::fflush(stdout);
        usages.push_back(usage);
        if (size_t(minute) == kReferenceMinute)
            std::printf("        threads: %s\n        descriptors: %s\n", soak.program().threadNames().c_str(),
                        soak.program().descriptorKinds().c_str());

        for (const char* folder : {"records", "snapshots"}) {
            for (const QString& file : soak.program().files(folder))
                QFile::remove(file);
        }
    }
    return usages;
}

bool staysLevel(const std::vector<Usage>& usages)
{
    const size_t minute = std::min(kReferenceMinute, usages.size());
    const Usage& reference = usages.at(minute - 1);
    bool level = true;
    double growth = 0;
    for (size_t later = minute; later < usages.size(); ++later) {
        level = level && test::Soak::isLevel(usages[later], reference);
        growth = std::max(growth, growthPercent(usages[later], reference));
    }
    std::printf("Against minute %zu: threads and descriptors %s, memory up by at most %.1f %% (%.0f %% allowed)\n",
                minute, level ? "level" : "NOT LEVEL", growth, kMostGrowthPercent);
    return level && growth <= kMostGrowthPercent;
}

bool endsCleanly(test::Program& program)
{
    const int exitCode = program.stop(SIGTERM);
    const std::string complaints = program.complaints();
    std::printf("Exit code %d, %s%s\n", exitCode, complaints.empty() ? "no warnings" : "WARNINGS:\n",
                complaints.c_str());
    return exitCode == 0 && complaints.empty();
}

} // namespace
} // namespace bench

int main(int argc, char** argv)
{
    const test::Environment environment(argc, argv);
    const QCommandLineOption minutes("minutes", "How long the soak lasts.", "N", "150");
    const QCommandLineOption seed("seed", "Picks the operator's choices.", "N", "1");
    QCommandLineParser parser;
    parser.addHelpOption();
    parser.addOptions({minutes, seed});
    parser.process(QCoreApplication::arguments());

    try {
        test::Clip clip = bench::cameraClip(bench::k360p);
        clip.hasSound = true;
        test::Soak soak(clip, parser.value(seed).toUInt());
        // Windows build their parts when first shown: that is not growth.
        soak.warmUp();
        const bool level = bench::staysLevel(bench::run(soak, std::max(1, parser.value(minutes).toInt())));
        return bench::endsCleanly(soak.program()) && level ? EXIT_SUCCESS : EXIT_FAILURE;
    } catch (const std::exception& error) {
        std::printf("FAILED: %s\n", error.what());
        return EXIT_FAILURE;
    }
}
