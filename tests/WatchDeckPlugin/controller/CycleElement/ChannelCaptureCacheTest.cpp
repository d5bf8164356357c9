#include <WatchDeckPlugin/controller/CycleElement/ChannelCaptureCacheMgr.h>
#include <devices/Device.h>
#include <support/Site.h>
#include <support/Wait.h>
#include <utility_kit/ThreadPoolStealModel.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QSignalSpy>
#include <QThread>

#include <gmock/gmock.h>

#include <unistd.h>

using WatchDeckPlugin::CChannelCaptureCacheMgr;

namespace {

// The cache on a site of two simulated cameras, with a clock that the test turns.
class ChannelCaptureCache : public testing::Test {
protected:
    ChannelCaptureCache()
    {
        cache.SetClock([this] { return now; });
    }
    ~ChannelCaptureCache() override { cache.SetClock({}); }

    QString pictureOf(const std::string& camera) const
    {
        const host::CCamera& found = site.camera(camera);
        return CChannelCaptureCacheMgr::MakePictureID(found.getDeviceGUID(), found.getElementGUID());
    }

    unsigned requestsTo(const std::string& camera) const
    {
        unsigned requests = 0;
        devices::CDevice& device = site.device(camera);
        device.features(device.spec().channels.front().number)
            ->stillPictures.adjust([&](const devices::StillPictures& state) { requests = state.requests; });
        return requests;
    }

    // What one request announced, in order: whether each pixmap was a picture.
    std::vector<bool> request(const QString& pictureId)
    {
        QSignalSpy heard(&cache, &CChannelCaptureCacheMgr::signalPicDownloaded);
        cache.requestPictureAndInsertCacheEIT(pictureId, 160, 90, false);
        std::vector<bool> pictures;
        for (const QList<QVariant>& emission : heard) {
            EXPECT_EQ(emission.at(0).toString(), pictureId);
            pictures.push_back(!emission.at(1).value<QPixmap>().isNull());
        }
        return pictures;
    }

    test::Site site;
    CChannelCaptureCacheMgr& cache = *CChannelCaptureCacheMgr::Instance();
    std::int64_t now = 1'800'000'000;
};

TEST_F(ChannelCaptureCache, KeepsTheDevicesPictureUnderTheDeviceAndElementGuids)
{
    const QString picture = pictureOf("Gate");
    EXPECT_THAT(request(picture), testing::ElementsAre(true));

    const host::CCamera& gate = site.camera("Gate");
    const QString path = CChannelCaptureCacheMgr::PicturePath(picture);
    EXPECT_TRUE(path.endsWith(
        QString::fromStdString("/CycleElements/" + gate.getDeviceGUID() + "," + gate.getElementGUID() + ".jpg")));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray kept = file.readAll();
    EXPECT_EQ(QImage::fromData(kept, "JPG").size(), QSize(640, 360));
    EXPECT_EQ(cache.getPictureByID(picture), kept.toStdString());
    EXPECT_EQ(requestsTo("Gate"), 1u);
}

TEST_F(ChannelCaptureCache, AsksAChannelAtMostOnceInTenSeconds)
{
    const QString picture = pictureOf("Gate");
    request(picture);

    now += CChannelCaptureCacheMgr::kRequestIntervalSeconds - 1;
    EXPECT_THAT(request(picture), testing::ElementsAre(true)) << "the kept picture alone";
    EXPECT_EQ(requestsTo("Gate"), 1u);

    now += 1;
    EXPECT_THAT(request(picture), testing::ElementsAre(true, true)) << "the kept picture, then a fresh one";
    EXPECT_EQ(requestsTo("Gate"), 2u);

    EXPECT_THAT(request(pictureOf("Dock")), testing::ElementsAre(true)) << "another channel is asked at once";
}

TEST_F(ChannelCaptureCache, ADeviceThatIsDownLeavesTheKeptPictureOrNone)
{
    const QString gate = pictureOf("Gate");
    request(gate);
    const std::string kept = cache.getPictureByID(gate);
    site.device("Gate").setOnline(false);
    site.device("Dock").setOnline(false);
    now += CChannelCaptureCacheMgr::kRequestIntervalSeconds;

    EXPECT_THAT(request(gate), testing::ElementsAre(true, true));
    EXPECT_EQ(cache.getPictureByID(gate), kept);
    EXPECT_THAT(request(pictureOf("Dock")), testing::ElementsAre(false));
    EXPECT_FALSE(QFile::exists(CChannelCaptureCacheMgr::PicturePath(pictureOf("Dock"))));

    site.device("Dock").setOnline(true);
    EXPECT_THAT(request(pictureOf("Dock")), testing::ElementsAre(true)) << "a failure is not counted as asked";
}

TEST_F(ChannelCaptureCache, ASaveIntoAFolderThatIsNotThereFailsAndLeavesNoFile)
{
    const QString path = QDir::temp().filePath(QString("watchdeck-no-folder-%1/picture.jpg").arg(getpid()));
    EXPECT_FALSE(cache.savePicToLocal("bytes", path.toStdString()));
    EXPECT_FALSE(QFile::exists(path));
    EXPECT_FALSE(QFileInfo::exists(QFileInfo(path).path()));
}

TEST_F(ChannelCaptureCache, ServesOnlyIdsOfTwoGuidsThatStayInTheFolder)
{
    const host::CCamera& gate = site.camera("Gate");
    const std::string device = gate.getDeviceGUID();
    const std::string element = gate.getElementGUID();
    struct Case {
        std::string id;
        bool served;
    };
    const Case cases[] = {
        {device, false},
        {device + "," + element + ",more", false},
        {device + "/../x," + element, false},
        {"," + device + ",," + element + ",", true},
    };
    for (const Case& one : cases) {
        const QString id = QString::fromStdString(one.id);
        EXPECT_EQ(!request(id).empty(), one.served) << one.id;
        EXPECT_EQ(QFile::exists(CChannelCaptureCacheMgr::PicturePath(id)), one.served) << one.id;
    }
}

TEST_F(ChannelCaptureCache, ARequestIsFetchedOnThePoolAndReachesTheGuiThreadQueued)
{
    utility_kit::CThreadPoolStealModel& pool = *utility_kit::CThreadPoolStealModel::Instance();
    pool.Init(1);
    QObject receiver;
    std::vector<QThread*> answeredOn;
    QObject::connect(&cache, &CChannelCaptureCacheMgr::signalPicDownloaded, &receiver,
                     [&](const QString&, const QPixmap&) { answeredOn.push_back(QThread::currentThread()); });

    ASSERT_TRUE(cache.RequestPicture(pictureOf("Gate"), 100, 100, false));
    EXPECT_TRUE(test::waitUntil([&] { return !answeredOn.empty(); }));
    pool.Uninit();
    EXPECT_THAT(answeredOn, testing::Each(QThread::currentThread()));
    EXPECT_EQ(requestsTo("Gate"), 1u);
}

} // namespace
