#include <devices/DemonstrationSite.h>
#include <devices/Scene.h>

#include <gmock/gmock.h>

using namespace devices;

namespace {

TEST(DemonstrationSite, EveryCameraHasAMovingPictureOfItsOwn)
{
    const QDateTime noon(QDate(2024, 6, 1), QTime(12, 0));
    const QRect aboveTheCaptions(0, 0, 160, 80);

    QVector<QImage> pictures;
    for (const DemonstrationGroup& group : demonstrationSite()) {
        for (const ChannelSpec& camera : group.cameras) {
            CScene scene(camera, {160, 90});
            const QImage picture = scene.film(noon).copy(aboveTheCaptions);
            EXPECT_FALSE(picture == scene.film(noon.addMSecs(500)).copy(aboveTheCaptions)) << camera.name;
            EXPECT_FALSE(pictures.contains(picture)) << camera.name;
            pictures.append(picture);
        }
    }
    EXPECT_GE(pictures.size(), 16);
}

} // namespace
