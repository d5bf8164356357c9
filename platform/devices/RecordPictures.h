// The pictures that a recorder captures of a channel at the moments of its records.
#pragma once

#include "Feature.h"

#include <ctime>
#include <string>

namespace devices {

enum class PictureFileFormat { Jpeg, Bmp };

/// The size in which a simulated recorder captures.
inline constexpr int kCaptureWidth = 1280;
inline constexpr int kCaptureHeight = 720;

/// Writes the picture that the device's channel showed at `time` into the file at `path`, replacing it. A
/// simulated recorder films it when it is asked for, from the same scene as its records, and only for a moment that
/// one of its records holds; a camera that is only a stream address keeps no pictures. Blocks while it films: never
/// on a GUI thread. May be called from any thread.
Refusal capturePicture(const std::string& deviceGuid, int channel, std::time_t time, const std::string& path,
                       PictureFileFormat format);

} // namespace devices
