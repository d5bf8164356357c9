// The operator's side of a test: the rights they lack, the shortages they meet and the log of what they did.
#pragma once

#include <ScreenModelKit/LocalLogManager.h>
#include <ScreenModelKit/PermissionManager.h>
#include <ScreenModelKit/SystemStatusMonitor.h>

#include <limits>
#include <ostream>

namespace test {

/// Without a GUID the right is denied on every resource.
inline void deny(ScreenModelKit::ResourceRight right, const std::string& resourceGuid = {})
{
    ScreenModelKit::CPermissionManager::Instance()->deny(right, resourceGuid);
}

inline void deny(ScreenModelKit::FunctionRight right)
{
    ScreenModelKit::CPermissionManager::Instance()->deny(right);
}

/// Makes one resource short, such as `&SystemReserves::recordDisk`, and lets the monitor notice it.
inline void runShortOf(std::uint64_t ScreenModelKit::SystemReserves::*resource)
{
    ScreenModelKit::SystemReserves reserves;
    reserves.*resource = std::numeric_limits<std::uint64_t>::max();
    ScreenModelKit::CSystemStatusMonitor::Instance()->setReserves(reserves);
    ScreenModelKit::CSystemStatusMonitor::Instance()->check();
}

/// Oldest first.
inline std::vector<ScreenModelKit::OperationLogEntry> operationLog()
{
    return ScreenModelKit::CLocalLogManager::Instance()->entries();
}

/// The entries of one code, oldest first.
inline std::vector<ScreenModelKit::OperationLogEntry> operationLog(ScreenModelKit::OperationLog code)
{
    std::vector<ScreenModelKit::OperationLogEntry> entries;
    for (const ScreenModelKit::OperationLogEntry& entry : operationLog()) {
        if (entry.code == code)
            entries.push_back(entry);
    }
    return entries;
}

inline std::vector<ScreenModelKit::OperationLog> operationCodes()
{
    std::vector<ScreenModelKit::OperationLog> codes;
    for (const ScreenModelKit::OperationLogEntry& entry : operationLog())
        codes.push_back(entry.code);
    return codes;
}

} // namespace test

namespace ScreenModelKit {

inline void PrintTo(OperationLog code, std::ostream* out)
{
    *out << static_cast<int>(code);
}

} // namespace ScreenModelKit
