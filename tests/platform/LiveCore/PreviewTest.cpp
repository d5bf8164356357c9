#include "PreviewFixture.h"

#include <LiveCore/Digest.h>
#include <media/Player.h>

#include <QPainter>

using namespace Bedrock::Error;
using namespace LiveCore;
using namespace ovixzentor::Stream;
using testing::ElementsAre;

namespace {

using Preview = PreviewFixture;

TEST_F(Preview, AGoodStartIsReportedAndMeasured)
{
    play();
    const Param measured = next(StreamInfoChanged);
    EXPECT_EQ(measured.cameraId, site.camera("Gate").getGUID());
    EXPECT_EQ(measured.streamType, SubStream);
    EXPECT_EQ(QSize(measured.streamInfo.width, measured.streamInfo.height), QSize(640, 360));
    EXPECT_GT(measured.streamInfo.bytesPerSecond, 0);
    EXPECT_GT(measured.streamInfo.frameRate, 0);

    preview.StopPreview();
    preview.StopPreview();
    EXPECT_FALSE(preview.IsPreview());
    EXPECT_THAT(codes(), ElementsAre(PreviewStarted, StreamConnected, PlaySucceeded, PreviewStopped));
}

TEST_F(Preview, RefusesCommandsThatNeedACameraOrAStream)
{
    for (const auto command : {&CBasePreview::StartRecord, &CBasePreview::Snapshot, &CBasePreview::OpenSound}) {
        SetLastError(kNoError);
        EXPECT_FALSE((preview.*command)());
        EXPECT_EQ(GetLastError(), kNotPreviewing);
    }
    preview.SetParam(nullptr);
    EXPECT_FALSE(preview.StartPreview(window.winId(), MainStream, NoPolling, false));
    EXPECT_EQ(GetLastError(), kNoCamera);
    EXPECT_THAT(codes(), testing::IsEmpty());
}

TEST_F(Preview, ReportsEachNewErrorOnceAndComesBack)
{
    device().failWith(kWrongStreamKey);
    start();
    EXPECT_EQ(nextError(Connecting), kWrongStreamKey);
    device().failWith({});
    next(PlaySucceeded);

    device().dropStreams();
    EXPECT_EQ(nextError(StreamException), kStreamLost);
    next(PlaySucceeded);

    device().setOnline(false);
    EXPECT_EQ(nextError(StreamException), kDeviceOffline);
    const auto outlastsARetry = 3 * media::PlayOptions().retryDelay / 2;
    const size_t reported = codes().size();
    EXPECT_FALSE(test::waitUntil([&] { return codes().size() > reported; }, outlastsARetry));
    device().setOnline(true);
    next(PlaySucceeded);

    EXPECT_THAT(codes(), ElementsAre(0, 8, 6, 9, 7, 6, 9, 7, 6, 9));
}

TEST_F(Preview, AStreamThatTheDeviceLacksIsNotSupported)
{
    start(ThirdStream);
    EXPECT_EQ(nextError(Connecting), kNotSupported);
}

TEST_F(Preview, ResolvesTheStoredAndTheCloudStreamTypes)
{
    struct Case {
        bool cloud;
        int requested;
        int played;
    };
    host::CCamera& camera = site.camera("Gate");
    camera.setStreamType(SubStream);

    for (const Case& c : {Case{false, StoredStream, SubStream},
                          {false, TenthStream, TenthStream},
                          {true, CloudHighDefinition, MainStream},
                          {true, CloudFluent, SubStream},
                          {true, CloudBalanced, SubStream},
                          {true, StoredStream, MainStream}}) {
        if (c.cloud) {
            camera.amendRecords([](host::CameraRecords& r) { r.device.linkKind = ovixzentor::Device::CloudLink; });
            camera.setVideoLevel(HighDefinition);
        }
        start(c.requested);
        EXPECT_EQ(preview.GetLastStreamTypeOfRealStream(), c.played) << c.requested;
        EXPECT_EQ(preview.GetLumoSession().empty(), !c.cloud);
    }
}

TEST_F(Preview, KeepsItsSoundAndItsPeaceAcrossAStreamSwitch)
{
    play();
    EXPECT_FALSE(preview.OpenSound());
    EXPECT_EQ(GetLastError(), kNoSound);
    preview.StopPreview();

    changeChannel([](devices::ChannelSpec& channel) { channel.hasSound = true; });
    play();
    preview.SetVolume(1234);
    ASSERT_TRUE(preview.OpenSound());
    ASSERT_TRUE(preview.SetStreamType(MainStream, false));
    EXPECT_TRUE(showsWidth(kMainWidth));
    EXPECT_TRUE(preview.IsOpenSound());
    EXPECT_EQ(preview.GetVolume(), 1234);

    preview.StopPreview();
    EXPECT_THAT(codes(), ElementsAre(0, 6, 9, 1, 0, 6, 9, SoundOpened, SoundClosed, 1));
}

TEST_F(Preview, DrawsASmartRuleOnlyWhileItIsSwitchedOn)
{
    const auto showsRule = [this] { return window.grab().toImage().pixel(160, 108) == 0xff4cd964; };
    play();
    EXPECT_FALSE(showsRule());
    EXPECT_TRUE(preview.OpenSmartRule(true));
    EXPECT_TRUE(test::waitUntil(showsRule));
    EXPECT_TRUE(preview.OpenSmartRule(false));
    EXPECT_FALSE(showsRule());
}

TEST_F(Preview, DrawsItsLayersAndTheMarksInOnePassInTheirOrder)
{
    const auto colourAt = [this](int x, int y) { return QColor(window.grab().toImage().pixel(x, y)); };
    const auto fill = [](QColor colour) {
        return [colour](CDrawContext& context) { context.painter().fillRect(QRect({}, context.size()), colour); };
    };
    const QColor rule(0x4c, 0xd9, 0x64);
    play();
    preview.OpenSmartRule(true);
    ASSERT_TRUE(test::waitUntil([&] { return colourAt(160, 108) == rule; }));

    preview.RegisterDrawFun(PictureMarksLayer - 1, fill(Qt::magenta));
    EXPECT_TRUE(test::waitUntil([&] { return colourAt(5, 5) == Qt::magenta; }));
    EXPECT_EQ(colourAt(160, 108), rule);

    preview.RegisterDrawFun(PictureMarksLayer + 1, fill(Qt::cyan));
    EXPECT_TRUE(test::waitUntil([&] { return colourAt(160, 108) == Qt::cyan; }));
    EXPECT_EQ(colourAt(5, 5), Qt::cyan);

    // They stay through a new start, which switches the marks off.
    preview.RegisterDrawFun(PictureMarksLayer + 1, nullptr);
    play();
    EXPECT_TRUE(test::waitUntil([&] { return colourAt(160, 108) == Qt::magenta; }));
}

TEST_F(Preview, CallsNoObserverThatHasUnregistered)
{
    play();
    stopListening();
    preview.StopPreview();
    EXPECT_EQ(codes().back(), PlaySucceeded);
}

TEST(StreamKeyDigest, IsSha256InTheOneKnownMode)
{
    TargeInfo out;
    EXPECT_EQ(SHAEncrypt(out, {"abc"}, 0), 0);
    EXPECT_NE(SHAEncrypt(out, {"abc"}, kSha256Mode), 0);
    EXPECT_EQ(out.digest, "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
}

} // namespace
