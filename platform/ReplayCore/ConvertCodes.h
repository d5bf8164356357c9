// What the three values of a transcoded playback stand for: codes of a resolution, a bit rate and a frame rate.
#pragma once

#include <media/record/Transcoding.h>

namespace ReplayCore {

/// A code that is not known keeps what the record has: its size, its quality or every picture.
media::TranscodeSettings transcodeSettingsOf(int resolution, int bitRate, int frameRate);

} // namespace ReplayCore
