/*
 * Films each camera of the demonstration site at noon and half a second later, to show that its
 * picture moves and resembles no other camera's. It then builds a device from the single camera
 * that has a stream key, and asks it to admit a stream with no key, a wrong one and the right one.
 */
#include <devices/DemonstrationSite.h>
#include <devices/Device.h>
#include <devices/Scene.h>

#include <gmock/gmock.h>

using namespace devices;

namespace {

TEST(DemonstrationSite, EveryCameraHasAMovingPictureOfItsOwn)
{
    const QDateTime noon(QDate(2024, 6, 1), QTime(12, 0));
    // Rows 30 to 89 of 90. Captions in the rows above can't make two otherwise equal pictures
    // differ.
    const QRect belowTheCaptions(0, 30, 160, 60);

    QVector<QImage> pictures;
    for (const DemonstrationGroup& group : demonstrationSite()) {
        for (const ChannelSpec& camera : group.cameras) {
            CScene scene(camera, {160, 90});
            const QImage picture = scene.film(noon).copy(belowTheCaptions);
            EXPECT_FALSE(picture == scene.film(noon.addMSecs(500)).copy(belowTheCaptions)) << camera.name;
            EXPECT_FALSE(pictures.contains(picture)) << camera.name;
            pictures.append(picture);
        }
    }
    EXPECT_GE(pictures.size(), 16);
}

TEST(DemonstrationSite, OneCameraShowsItsStreamsOnlyWithItsKey)
{
    DeviceSpec spec;
    for (const DemonstrationGroup& group : demonstrationSite()) {
        for (const ChannelSpec& camera : group.cameras) {
            if (!camera.streamKey.empty())
                spec.channels.push_back(camera);
        }
    }
    // An assertion, because front() below needs an element.
    ASSERT_THAT(spec.channels, testing::SizeIs(1));
    spec.guid = "encrypted";
    spec.name = spec.channels.front().name;
    const CDevice device(spec);

    EXPECT_EQ(device.admitStream(""), StreamAdmission::KeyNeeded);
    EXPECT_EQ(device.admitStream("demo"), StreamAdmission::KeyRejected);
    EXPECT_EQ(device.admitStream("demo1234"), StreamAdmission::Admitted) << "the key that the README gives";
    bool announced = false;
    EXPECT_FALSE(device.fetchKeyCheck(announced));
    EXPECT_TRUE(announced) << "a client can check the key before it asks for the stream";
}

} // namespace
