/*
 * Sizes the share of processors from the measured load: widening takes effect at once, narrowing
 * only after a run of looks that all needed less. The free functions supply the processor sets and
 * the thread times that the load is worked out from.
 */
#include "ProcessorShare.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

namespace media {

ProcessorShare::ProcessorShare(int most) : m_most(std::max(most, 1)), m_size(m_most) {}

int ProcessorShare::follow(Use use)
{
    const double running = std::max(use.running, 0.0);
    // Running 1.5 needs ceil(1.5 / 0.6) = 3; if waiting is 2.0 at a size of 4, the need becomes 8.
    int need = static_cast<int>(std::ceil(running / kMostBusy));
    if (use.waiting > kMostWaiting * running && use.waiting > kLeastStarvation)
        need = std::max(need, 2 * m_size);
    // With one processor the lower bound drops to 1, as std::clamp needs its bounds in order.
    need = std::clamp(need, std::min(kFewest, m_most), m_most);
    if (need >= m_size) {
        m_size = need;
        m_calmLooks = 0;
        m_largestCalmNeed = 0;
        return m_size;
    }
    m_largestCalmNeed = std::max(m_largestCalmNeed, need);
    // A size of 8 with needs of 3, 5, 4 and 3 becomes 5; a look that needs 8 starts the count
    // again.
    if (++m_calmLooks >= kCalmLooks) {
        m_size = m_largestCalmNeed;
        m_calmLooks = 0;
        m_largestCalmNeed = 0;
    }
    return m_size;
}

void ProcessorShare::reset()
{
    m_size = m_most;
    m_calmLooks = 0;
    m_largestCalmNeed = 0;
}

cpu_set_t allowedProcessors()
{
    cpu_set_t allowed;
    CPU_ZERO(&allowed);
    // Processor 0 stands in on failure, so the set is never empty.
    if (sched_getaffinity(0, sizeof allowed, &allowed) != 0 || CPU_COUNT(&allowed) == 0)
        CPU_SET(0, &allowed);
    return allowed;
}

cpu_set_t lastProcessors(const cpu_set_t& allowed, int size)
{
    cpu_set_t share;
    CPU_ZERO(&share);
    for (int processor = CPU_SETSIZE - 1; processor >= 0 && CPU_COUNT(&share) < size; --processor) {
        if (CPU_ISSET(processor, &allowed))
            CPU_SET(processor, &share);
    }
    return share;
}

std::optional<ThreadTimes> threadTimes(pid_t thread)
{
    const std::string path = "/proc/self/task/" + std::to_string(thread) + "/schedstat";
    std::FILE* file = std::fopen(path.c_str(), "re");
    if (!file)
        return std::nullopt;
    ThreadTimes times;
    const bool read = std::fscanf(file, "%lld %lld", &times.running, &times.waiting) == 2;
    std::fclose(file);
    return read ? std::optional(times) : std::nullopt;
}

} // namespace media
