// What the process holds at one moment, so that a test can see whether anything was left behind since.
#pragma once

#include "Threads.h"
#include "Wait.h"

#include <gtest/gtest.h>

namespace test {

class Footprint {
public:
    void expectNoGrowth() const
    {
        EXPECT_TRUE(waitUntil([this] { return threadCount() <= m_threads; }));
        EXPECT_LE(descriptorCount(), m_descriptors);
        EXPECT_LT(heapBytes(), m_heapBytes + kHeapNoiseBytes);
    }

private:
    static constexpr size_t kHeapNoiseBytes = 200'000;

    static size_t descriptorCount() { return std::distance(std::filesystem::directory_iterator("/proc/self/fd"), {}); }
    // What the C library gives out, with what is mapped for blocks of their own.
    static size_t heapBytes();

    const size_t m_threads = threadCount();
    const size_t m_descriptors = descriptorCount();
    const size_t m_heapBytes = heapBytes();
};

} // namespace test
