// Files of sound alone: the records that a recorder keeps of an audio input, and the copies that are downloaded of
// them. Every function works on the calling thread.
#pragma once

#include "Interrupt.h"
#include "playback/PlaybackTypes.h"

#include <chrono>
#include <cstdint>
#include <ctime>
#include <functional>
#include <string>
#include <system_error>
#include <vector>

namespace media {

constexpr char kSoundExtension[] = ".mka";

/// `count` samples of one channel at `kSourceSampleRate`, from sample `first` of a recording on.
using SoundSamples = std::function<std::vector<int16_t>(int64_t first, size_t count)>;

/// Writes `length` of sound into a Matroska file with one sound track (G.711 mu-law), whose recording began at
/// `begin`. A failed write leaves no file behind, and a file is never seen half written.
std::error_code writeSoundRecording(const SoundSamples& sound, std::chrono::seconds length, std::time_t begin,
                                    const std::string& path);

/// Copies the sound of the records from `begin` to `end` (wall time, in seconds) into one Matroska file of sound
/// alone, without re-encoding. `progress` hears the share of the span written, from 0 to 100, each time it grows; 100
/// only once the file is complete. A failed or cancelled copy leaves no file behind.
std::error_code exportSound(const std::vector<RecordFile>& files, std::time_t begin, std::time_t end,
                            const std::string& path, const std::function<void(int percent)>& progress,
                            const Interrupt& interrupt = {});

} // namespace media
