#include "SystemStatusMonitor.h"

#include <Bedrock/Logger.h>
#include <UtilityKit/UserDataPath.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <limits>
#include <utility>

namespace ScreenModelKit {

namespace {

constexpr std::chrono::seconds kCheckInterval{10};
constexpr std::uint64_t kKibibyte = 1024;

// What cannot be measured is not reported as short: the write that follows gives the true error.
constexpr std::uint64_t kUnknown = std::numeric_limits<std::uint64_t>::max();

std::uint64_t freeDiskBytes(const std::string& folder)
{
    std::error_code error;
    const std::filesystem::space_info space = std::filesystem::space(folder, error);
    return error ? kUnknown : space.available;
}

std::uint64_t freeMemoryBytes()
{
    std::ifstream meminfo("/proc/meminfo");
    std::string field;
    std::uint64_t kibibytes = 0;
    while (meminfo >> field >> kibibytes) {
        if (field == "MemAvailable:")
            return kibibytes * kKibibyte;
        meminfo.ignore(std::numeric_limits<std::streamsize>::max(), '\n');
    }
    return kUnknown;
}

} // namespace

CSystemStatusMonitor::CSystemStatusMonitor() : m_timer(this)
{
    connect(&m_timer, &QTimer::timeout, this, &CSystemStatusMonitor::check);
    m_timer.setTimerType(Qt::VeryCoarseTimer);
    m_timer.start(kCheckInterval);
}

void CSystemStatusMonitor::setReserves(const SystemReserves& reserves)
{
    m_reserves = reserves;
}

bool CSystemStatusMonitor::IsRecordSapceEnough() const
{
    return freeDiskBytes(utilkitlib::CUserDataPath::Instance()->recordPath()) >= m_reserves.recordDisk;
}

bool CSystemStatusMonitor::IsSnapshotSpaceEnough() const
{
    return freeDiskBytes(utilkitlib::CUserDataPath::Instance()->snapshotPath()) >= m_reserves.snapshotDisk;
}

void CSystemStatusMonitor::check()
{
    if (!IsRecordSapceEnough())
        emit SignalRecordSpaceNotEnough();

    const bool wasShort = std::exchange(m_memoryShort, freeMemoryBytes() < m_reserves.memory);
    if (m_memoryShort && !wasShort) {
        LOG_WARN("The machine is running out of memory.");
        emit SignalMemoryNotEnough();
    }
}

} // namespace ScreenModelKit
