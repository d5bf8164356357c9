#include <playwindow/ui/Audio/AudioRecordTimer.h>
#include <playwindow/ui/Audio/AudioWaveWidget.h>

#include <QImage>
#include <QSignalSpy>

#include <gmock/gmock.h>

using OvixPlayWindow::AudioRecordTimer;
using OvixPlayWindow::CAudioWaveWidget;
using testing::ElementsAre;

namespace {

QImage rendered(QWidget& widget)
{
    QImage image(widget.size(), QImage::Format_RGB32);
    widget.render(&image);
    return image;
}

TEST(AudioLevelWave, HoldsSevenEighthsOfItsWidthInBarsAndDropsTheOldest)
{
    CAudioWaveWidget wave;
    wave.resize(800, 100);
    wave.show();
    ASSERT_EQ(wave.capacity(), 233);
    for (int i = 1; i <= 234; ++i)
        wave.onDbCallBack(float(i));
    EXPECT_EQ(wave.samples().size(), 233u);
    EXPECT_EQ(wave.samples().front(), 2.0f);
    EXPECT_EQ(wave.samples().back(), 234.0f);

    wave.ClearWave();
    EXPECT_TRUE(wave.samples().empty());
}

TEST(AudioLevelWave, DrawsEachSampleAsABarAroundTheCentreLineAndTheCursorAfterTheLast)
{
    CAudioWaveWidget wave;
    wave.resize(80, 40);
    wave.show();
    wave.onDbCallBack(10.0f);
    wave.onDbCallBack(0.0f);
    const QImage image = rendered(wave);
    const QRgb red = 0xFFF4252C;
    const QRgb dark = 0xFF191C1F;

    EXPECT_EQ(image.pixel(0, 20 - 10), red);
    EXPECT_EQ(image.pixel(0, 20 + 10), red);
    EXPECT_EQ(image.pixel(0, 20 - 11), dark);
    // A silent sample is a single point on the centre line.
    EXPECT_EQ(image.pixel(3, 20), red);
    EXPECT_EQ(image.pixel(3, 19), dark);
    EXPECT_EQ(image.pixel(3, 21), dark);
    EXPECT_EQ(qGray(image.pixel(6, 5)), 255) << "the cursor follows the last bar";
    EXPECT_EQ(image.pixel(1, 20), dark) << "bars are three pixels apart";
}

TEST(AudioRecordBadge, CountsMinutesAndSecondsAndEndsTheRecordingAfterAnHour)
{
    QWidget window;
    AudioRecordTimer badge(&window);
    EXPECT_TRUE(badge.isHidden());
    EXPECT_EQ(badge.size(), QSize(100, 32));
    QSignalSpy limits(&badge, &AudioRecordTimer::timeout);

    badge.Start();
    EXPECT_FALSE(badge.isHidden());
    EXPECT_EQ(badge.text(), "00:00");
    for (int second = 0; second < 65; ++second)
        badge.tick();
    EXPECT_EQ(badge.text(), "01:05");

    for (int second = 65; second < 3599; ++second)
        badge.tick();
    EXPECT_EQ(limits.count(), 0);
    badge.tick();
    EXPECT_EQ(limits.count(), 1);
    badge.tick();
    EXPECT_EQ(limits.count(), 2) << "the limit is repeated until the badge stops";

    badge.Start();
    EXPECT_EQ(badge.text(), "00:00");
    badge.Stop();
    EXPECT_TRUE(badge.isHidden());
}

} // namespace
