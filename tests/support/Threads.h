// Lets a test see whether threads are left behind.
#pragma once

#include <filesystem>

namespace test {

/// A thread may still be counted for a moment after it was joined, so wait for the number to fall.
inline std::size_t threadCount()
{
    return std::distance(std::filesystem::directory_iterator("/proc/self/task"), {});
}

} // namespace test
