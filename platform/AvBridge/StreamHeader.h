// The block that names the container of a recorded stream.
#pragma once

namespace AvBridge {

inline constexpr unsigned kStreamHeaderSize = 40;
inline constexpr char kRecordingHeader[kStreamHeaderSize] = "matroska";

} // namespace AvBridge
