/*
 * Scales a byte count down by 1024 until it fits a unit.
 */
#include "FileSize.h"

namespace OvixGUIToolkit {

QString GetFileSize(uint64_t bytes, int decimals)
{
    static const char* const kUnits[] = {"B", "KB", "MB", "GB", "TB"};
    constexpr double kStep = 1024;
    double value = static_cast<double>(bytes);
    std::size_t unit = 0;
    // 1572864 becomes 1536 KB, then 1.5 MB. The second condition stops at TB, so larger counts
    // stay in TB.
    while (value >= kStep && unit + 1 < std::size(kUnits)) {
        value /= kStep;
        ++unit;
    }
    return QString::number(value, 'f', decimals) + ' ' + kUnits[unit];
}

} // namespace OvixGUIToolkit
