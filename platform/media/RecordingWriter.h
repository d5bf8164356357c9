// Writes a file from pictures that are made faster than real time, such as the records of a simulated recorder.
#pragma once

#include "PacketSource.h"

#include <QSize>

#include <chrono>

namespace media {

/// Reads the source, without waiting between packets, until it answers `Error::EndOfFile`, and writes what it gave
/// to a Matroska file whose recording began at `begin` (whole seconds), the time of the first packet. Works on the
/// calling thread. A failed or cancelled write leaves no file behind, and a file is never seen half written.
std::error_code writeRecording(std::unique_ptr<PacketSource> source, QSize pictureSize,
                               std::chrono::system_clock::time_point begin, const std::string& path,
                               const Interrupt& interrupt = {});

} // namespace media
