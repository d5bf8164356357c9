// Video that costs as much to decode as a real camera's.
#pragma once

#include <video/Clip.h>

namespace bench {

constexpr int kFrameRate = 25;

struct CameraKind {
    QSize picture;
    int bitRate;
};
constexpr CameraKind k720p{{1280, 720}, 2'000'000};
constexpr CameraKind k360p{{640, 360}, 512'000};

/// A slow pan over a busy scene, so that the encoder spends its bit rate.
test::Clip cameraClip(const CameraKind& camera);

} // namespace bench
