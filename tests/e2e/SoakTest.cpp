#include <program/Soak.h>

#include <gtest/gtest.h>

#include <csignal>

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

    soak.doEverything();
    soak.rest();
    program.await("threads and descriptors to level", [&] { return Soak::isLevel(program.usage(), before); });
    EXPECT_EQ(program.stop(SIGTERM), 0);
    EXPECT_EQ(program.complaints(), "");
}

} // namespace
} // namespace test
