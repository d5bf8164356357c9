#include <program/Soak.h>

#include <gtest/gtest.h>

#include <csignal>
#include <string>

namespace test {
namespace {

// The long soak is a benchmark. This one is for the sanitizers; --gtest_random_seed picks another course.
TEST(Soak, AShortOneLeavesNothingBehind)
{
    Clip clip = colourClip(Qt::darkCyan, {160, 90});
    clip.hasSound = true;
    Soak soak(clip, unsigned(GTEST_FLAG_GET(random_seed)));
    Program& program = soak.program();
    const Program::Usage before = program.usage();
    const std::string threadsBefore = program.threadNames();
    const std::string descriptorsBefore = program.descriptorKinds();

    soak.doEverything();
    soak.rest();
    Program::Usage now;
    const auto counts = [&] {
        return "threads and descriptors to level (at the start " + std::to_string(before.threads) + " and "
               + std::to_string(before.descriptors) + ", lately " + std::to_string(now.threads) + " and "
               + std::to_string(now.descriptors) + "; the threads at the start " + threadsBefore + ", lately "
               + program.threadNames() + "; the descriptors at the start " + descriptorsBefore + ", lately "
               + program.descriptorKinds() + ")";
    };
    // The pools make threads while a busy machine keeps their work waiting, and end them once fewer have been
    // needed for a while: those of the program's own after some 15 to 30 seconds, Qt's after 30 seconds idle.
    try {
        program.await("threads and descriptors to level", [&] {
            now = program.usage();
            return Soak::isLevel(now, before);
        });
    } catch (const std::exception&) {
        ADD_FAILURE() << "waited in vain for " << counts();
        throw;
    }
    EXPECT_EQ(program.stop(SIGTERM), 0);
    EXPECT_EQ(program.complaints(), "");
}

} // namespace
} // namespace test
