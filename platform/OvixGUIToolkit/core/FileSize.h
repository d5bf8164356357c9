// A number of bytes as an operator reads it.
#pragma once

#include <QString>

#include <cstdint>

namespace OvixGUIToolkit {

/// In the largest unit of 1024 that leaves at least 1, with the given decimals: "512.00 B", "1.50 MB".
QString GetFileSize(uint64_t bytes, int decimals = 2);

} // namespace OvixGUIToolkit
