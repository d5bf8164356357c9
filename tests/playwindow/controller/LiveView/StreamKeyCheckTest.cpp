// A device that checks stream keys is asked about one by a digest of it, and only its refusal makes a key wrong.
#include <Bedrock/ErrorPairs.h>
#include <QuarnNetSDK/QuarnNetSDK.h>
#include <devices/DeviceRegistry.h>
#include <playwindow/controller/LiveView/LiveViewController.h>
#include <playwindow/controller/LiveView/StreamKeyCheck.h>
#include <support/Site.h>

#include <QCryptographicHash>
#include <QWidget>

#include <gmock/gmock.h>

namespace {

using OvixPlayWindow::IsStreamKeyRefused;

constexpr char kDeviceKey[] = "Quay42";

class StreamKeyCheck : public testing::Test {
protected:
    // Sets the device's key and whether it announces that it can check one. A device can thus
    // encrypt without offering the check.
    void encrypt(bool announcesCheck)
    {
        device().encryption().adjust([announcesCheck](devices::StreamEncryption& encryption) {
            encryption.key = kDeviceKey;
            encryption.announcesCheck = announcesCheck;
        });
    }

    devices::CDevice& device() const { return site.device("Gate"); }
    int login() const { return site.camera("Gate").getUserID(0); }

    test::Site site;
};

TEST_F(StreamKeyCheck, OnlyADeviceThatChecksKeysCanRefuseOne)
{
    // Only the first two cases are refusals: the device encrypts, announces the check, is online
    // and gets a wrong or empty key. The last three use the same wrong key and each take away one
    // condition, so a check that can't be made never counts as a refusal.
    const struct {
        const char* device;
        bool encrypted;
        bool announcesCheck;
        bool online;
        const char* key;
        bool refused;
    } cases[] = {
        {"checks, wrong key", true, true, true, "Quay41", true},
        {"checks, empty key", true, true, true, "", true},
        {"checks, right key", true, true, true, kDeviceKey, false},
        {"does not check", true, false, true, "Quay41", false},
        {"does not encrypt", false, true, true, "Quay41", false},
        {"offline", true, true, false, "Quay41", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.device);
        // Clears the key and the announcement of the previous case, since all cases share one
        // device.
        device().encryption().adjust([](devices::StreamEncryption& encryption) { encryption = {}; });
        if (c.encrypted)
            encrypt(c.announcesCheck);
        device().setOnline(c.online);
        EXPECT_EQ(IsStreamKeyRefused(login(), c.key), c.refused);
    }
}

TEST_F(StreamKeyCheck, ARefusalIsTheDevicesOwnError)
{
    encrypt(true);
    ASSERT_TRUE(IsStreamKeyRefused(login(), "Quay41"));
    // Has to be read directly after the refusal, as a later library call may replace the last
    // error.
    EXPECT_EQ(QDEV_GetLastError(), 1111u);
    // Without a login nobody can be asked, so the wrong key is not called refused.
    EXPECT_FALSE(IsStreamKeyRefused(devices::kNoLogin, "Quay41"));
}

TEST_F(StreamKeyCheck, TheDeviceTakesOnlyTheDigestOfItsChallengeAndKey)
{
    encrypt(true);
    const std::string challenge = "0123456789ABCDEF0123456789ABCDEF";
    // Yields SHA-256 as 64 lowercase hex digits, the text form in which the proof is sent.
    const auto digestOf = [](const std::string& text) {
        return QCryptographicHash::hash(QByteArray::fromStdString(text), QCryptographicHash::Sha256)
            .toHex()
            .toStdString();
    };
    const auto sent = [&](const std::string& challengeSent, const std::string& digest) {
        // Starts zeroed because std::string::copy writes no terminator. Copying at most one byte
        // less than each field leaves the final zero in place.
        QDEV_CHECK_INFO proof{};
        proof.size = sizeof proof;
        challengeSent.copy(proof.challenge, sizeof proof.challenge - 1);
        digest.copy(proof.digest, sizeof proof.digest - 1);
        return QDEV_SetDVRConfig(login(), QDEV_SET_CHECK_INFO, -1, &proof, sizeof proof);
    };
    // The challenge comes before the key in the digested text. The key in the clear, a digest
    // without the challenge and a correct digest over a challenge of five characters instead of 32
    // are all turned down.
    EXPECT_TRUE(sent(challenge, digestOf(challenge + kDeviceKey)));
    EXPECT_FALSE(sent(challenge, kDeviceKey));
    EXPECT_FALSE(sent(challenge, digestOf(kDeviceKey)));
    EXPECT_FALSE(sent("short", digestOf(std::string("short") + kDeviceKey)));
}

TEST_F(StreamKeyCheck, TheLiveViewAsksAboutTheKeyThatTheHostKeeps)
{
    encrypt(true);
    QWidget window;
    QWidget video(&window);
    // Needs no source of elements, because the camera is handed over directly.
    const CLiveViewController controller(&window, &video, nullptr);
    host::CCamera& camera = site.camera("Gate");
    camera.setStreamKey("Quay41", true);
    // True means refused. The answer follows the key stored on the host's camera, so changing only
    // that key turns it around.
    EXPECT_TRUE(controller.GetCheckInfoCfg(&camera));
    camera.setStreamKey(kDeviceKey, true);
    EXPECT_FALSE(controller.GetCheckInfoCfg(&camera));
    // No camera means no key to ask about, which is not a refusal.
    EXPECT_FALSE(controller.GetCheckInfoCfg(nullptr));
}

} // namespace
