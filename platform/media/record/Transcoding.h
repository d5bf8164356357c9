// Encodes a record file again, smaller: a lower resolution, frame rate or bit rate, for a playback over a slow link.
#pragma once

#include "../Interrupt.h"

#include <QSize>

#include <string>
#include <system_error>

namespace media {

struct TranscodeSettings {
    /// The largest picture: the record's picture is fitted into it, keeping its shape, and never made larger than it
    /// was recorded. Empty keeps the record's size.
    QSize box;
    /// Bits a second; 0 keeps the quality constant.
    int bitRate = 0;
    /// Pictures a second at most; 0 keeps every picture.
    double frameRate = 0;

    bool operator==(const TranscodeSettings& other) const
    {
        return box == other.box && bitRate == other.bitRate && frameRate == other.frameRate;
    }
};

/// The size of the pictures that `transcodeRecording` writes for a record of `recorded` pictures: both sides even.
QSize transcodedSize(QSize recorded, QSize box);

/// Writes the video of `source` encoded again as the settings say, and its sound as it was, into a Matroska file at
/// `target`. The pictures keep their times, so the result plays in the place of the record. Works on the calling
/// thread, about as long as the record takes to decode; a failed or cancelled write leaves no file behind.
std::error_code transcodeRecording(const std::string& source, const std::string& target,
                                   const TranscodeSettings& settings, const Interrupt& interrupt);

} // namespace media
