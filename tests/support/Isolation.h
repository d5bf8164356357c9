// Gives each test of a program the process as a test of its own would find it.
#pragma once

#include <gtest/gtest.h>

#include <functional>

namespace test {

/// The tests of one program share a process and run in any order. After each test, this puts back what the process
/// holds for all of them: once the work that the test left in the background has ended, the operator's rights, reserves
/// and operation log, the notices on the screen, the files in the data folder and the log, after whatever the program's
/// own resets put back.
class Isolation : public testing::EmptyTestEventListener {
public:
    void OnTestEnd(const testing::TestInfo& test) override;
};

/// Adds a reset for a layer that only some programs link; the last added runs first. Meant for the initialiser of a
/// static object: `const bool registered = (test::resetAfterEachTest(...), true);`.
void resetAfterEachTest(std::function<void()> reset);

} // namespace test
