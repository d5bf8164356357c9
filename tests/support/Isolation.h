// Gives each test of a program the process as a test of its own would find it.
#pragma once

#include <gtest/gtest.h>

namespace test {

/// The tests of one program share a process and run in any order. After each test, this puts back what the process
/// holds for all of them: the operator's rights, reserves and operation log, the notices on the screen, the files in
/// the data folder and the log.
class Isolation : public testing::EmptyTestEventListener {
public:
    void OnTestEnd(const testing::TestInfo& test) override;
};

} // namespace test
