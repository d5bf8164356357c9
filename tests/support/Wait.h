// Waiting for a condition while the event loop runs.
#pragma once

#include <chrono>
#include <functional>

namespace test {

/// Long enough for a busy machine under the sanitizers; only a failing test waits this long.
constexpr std::chrono::seconds kPatience{20};

[[nodiscard]] bool waitUntil(const std::function<bool()>& condition, std::chrono::milliseconds timeout = kPatience);

/// Delivers everything that waits in the notify loop and in the GUI thread's queue, deferred deletions included.
void settle();

} // namespace test
