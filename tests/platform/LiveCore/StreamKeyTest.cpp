// An encrypted stream opens only to the key of its device, and a cloud stream can be asked whether a key opens it.
#include "PreviewFixture.h"

#include <LiveCore/LumoDataMgr.h>

using namespace Bedrock::Error;
using namespace LiveCore;
using namespace ovixzentor::Stream;
using testing::ElementsAre;

namespace {

constexpr char kDeviceKey[] = "Harbour7";

class EncryptedPreview : public PreviewFixture {
protected:
    EncryptedPreview()
    {
        device().encryption().adjust([](devices::StreamEncryption& encryption) { encryption.key = kDeviceKey; });
    }

    void holdKey(const std::string& key)
    {
        site.camera("Gate").amendRecords([&key](host::CameraRecords& records) { records.device.verifyText = key; });
    }
};

TEST_F(EncryptedPreview, StaysShutWithoutTheDevicesKeyAndSaysWhy)
{
    const struct {
        const char* held;
        NotifyCode reported;
        ErrorCode error;
    } cases[] = {
        {"", StreamKeyNeeded, kNoError},
        {"harbour7", StreamKeyRejected, kWrongStreamKey},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.held);
        holdKey(c.held);
        start();
        EXPECT_EQ(nextError(c.reported), c.error);
        // Another stream of the camera is no way round the key.
        ASSERT_TRUE(preview.SetStreamType(MainStream, false));
        next(c.reported);
        EXPECT_THAT(codes(), testing::Not(testing::Contains(PlaySucceeded)));
        unsigned width = 0;
        unsigned height = 0;
        EXPECT_FALSE(preview.GetPictureSize(width, height));
        preview.StopPreview();
    }
}

TEST_F(EncryptedPreview, PlaysWithTheDevicesKey)
{
    holdKey(kDeviceKey);
    play();
    EXPECT_TRUE(showsWidth(kSubWidth));
    EXPECT_THAT(codes(), testing::Not(testing::Contains(StreamKeyNeeded)));
}

TEST_F(EncryptedPreview, ACloudStreamTellsWhetherAKeyOpensItWhileItsPreviewRuns)
{
    site.camera("Gate").amendRecords(
        [](host::CameraRecords& records) { records.device.linkKind = ovixzentor::Device::CloudLink; });
    start();
    next(StreamKeyNeeded);
    const std::string streamId = preview.GetLumoStreamGUID();
    ASSERT_FALSE(streamId.empty());

    const auto stream = CLumoDataMgr::Instance()->findTackStreamLumo(streamId);
    ASSERT_NE(stream, nullptr);
    for (const auto& [key, opens] : {std::pair("wrong1", false), std::pair(kDeviceKey, true)}) {
        SCOPED_TRACE(key);
        stream->createOrReset();
        EXPECT_FALSE(stream->wait(0));
        ASSERT_TRUE(stream->connect(key));
        EXPECT_TRUE(stream->wait(0));
        EXPECT_EQ(stream->isStreamKeyCorrect(), opens);
    }

    device().setOnline(false);
    EXPECT_FALSE(CLumoDataMgr::Instance()->findTackStreamLumo(streamId)->connect(kDeviceKey));
    EXPECT_EQ(CLumoDataMgr::Instance()->findTackStreamLumo("another stream"), nullptr);
}

TEST(LumoDataMgr, ForgetsTheStreamOfAPreviewThatIsGone)
{
    test::Site site;
    site.camera("Gate").amendRecords(
        [](host::CameraRecords& records) { records.device.linkKind = ovixzentor::Device::CloudLink; });
    QWidget window;
    std::string streamId;
    {
        CPreviewICamera preview;
        preview.SetParam(&site.camera("Gate"));
        ASSERT_TRUE(preview.StartPreview(window.winId(), SubStream, NoPolling, false));
        streamId = preview.GetLumoStreamGUID();
        EXPECT_NE(CLumoDataMgr::Instance()->findTackStreamLumo(streamId), nullptr);
        preview.StopPreview();
    }
    EXPECT_EQ(CLumoDataMgr::Instance()->findTackStreamLumo(streamId), nullptr);
}

} // namespace
