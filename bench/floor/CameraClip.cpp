/*
 * Cuts each picture of the clip from one enlarged noise image, at a place that moves with the
 * picture's number.
 */
#include "CameraClip.h"

#include <random>

namespace bench {

test::Clip cameraClip(const CameraKind& camera)
{
    constexpr int kKeyFrameInterval = 50;
    // Left at its default seed, so the noise is the same in every run.
    std::minstd_rand random;
    QImage grain(camera.picture / 4, QImage::Format_RGB32);
    std::generate_n(reinterpret_cast<QRgb*>(grain.bits()), grain.width() * grain.height(), random);
    const QImage scene = grain.scaled(camera.picture * 2, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    const auto paint = [&](int number) { return scene.copy(QRect({number * 3, number}, camera.picture)); };
    return test::encodeClip({media::VideoCodec::H264, camera.picture, kFrameRate}, kKeyFrameInterval, paint,
                            {kKeyFrameInterval, camera.bitRate, true});
}

} // namespace bench
