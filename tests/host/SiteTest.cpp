#include <site/FirstStart.h>
#include <site/StableGuid.h>

#include <Bedrock/FileUtil.h>
#include <UtilityKit/LocalDatabase.h>
#include <UtilityKit/UserDataPath.h>
#include <support/Site.h>

#include <gmock/gmock.h>

#include <filesystem>

namespace {

using namespace ovixzentor;
using namespace testing;
using Change = IGroupManagerObserver::Change;

std::string databasePath()
{
    return utilkitlib::CUserDataPath::Instance()->componentPath() + "Host";
}

struct ChangeRecorder : IGroupManagerObserver {
    void Update(const Param& param) override { changes.push_back(param.change); }
    std::vector<Change> changes;
};

TEST(Site, KeepsWhatThePluginChangedForTheNextRun)
{
    StrGUID guid;
    std::string recordId;
    {
        const test::Site site;
        host::CCamera& gate = site.camera("Gate");
        guid = gate.getGUID();
        EXPECT_TRUE(gate.setStreamType(Stream::ThirdStream));
        EXPECT_FALSE(gate.setStreamType(Stream::StoredStream));
        EXPECT_TRUE(gate.setDoorInfo({"group", "door", "Doors", "Side door", "group", "Doors"}));
        EXPECT_TRUE(gate.setCondoraPlayBackParam({1, 0.1f, -12.566370f, 0.3f}));
        EXPECT_TRUE(site.groupManager()->renameElement(gate.getGroupGUID(), guid, "O'Neill's"));
        EXPECT_TRUE(site.groupManager()->renameGroup(gate.getGroupGUID(), "Court"));
        EXPECT_TRUE(site.videoSystemConfig()->set(host::VideoSetting::ViewScale, IVideoSystemConfig::Scale16To9));
        EXPECT_TRUE(site.localDataManager()->getLocalFileManager()->addLocalFileRecord(
            recordId, guid, gate.getGroupGUID(), "a.mkv", "/films/a.mkv", "/films/a.jpg", 5'000'000'000, 1, 2));
    }

    const test::Site site;
    const host::CCamera& gate = site.camera("O'Neill's");
    EXPECT_EQ(gate.getGUID(), guid);
    EXPECT_EQ(gate.getGroupGUID(), site.group("Court").getGUID());
    EXPECT_EQ(gate.getStreamParam().streamType, Stream::ThirdStream);
    EXPECT_EQ(gate.getDoorInfo().doorGuid, "door");
    EXPECT_EQ(gate.getDoorInfo().doorDeviceName, "Doors");
    const ICamera::CondoraPlayBackStruct view = gate.getCondoraPlayBackParam();
    EXPECT_EQ(view.iActive, 1);
    EXPECT_EQ(view.fHorizontal, 0.1f) << "exactly";
    EXPECT_EQ(view.fVertical, -12.566370f);
    EXPECT_EQ(view.fZoom, 0.3f);
    EXPECT_EQ(site.camera("Dock").getCondoraPlayBackParam().iActive, 0);
    EXPECT_EQ(site.camera("Dock").getStreamParam().streamType, Stream::MainStream);
    EXPECT_EQ(site.videoSystemConfig()->getViewScale(), IVideoSystemConfig::Scale16To9);

    LocalFileRecord record;
    ASSERT_TRUE(site.localDataManager()->getLocalFileManager()->queryLocalFileRecord(record, "/films/a.mkv"));
    EXPECT_EQ(record.recordId, recordId);
    EXPECT_EQ(record.createTime, 5'000'000'000);
}

TEST(Site, RefusesChangesThatItCannotStore)
{
    ASSERT_TRUE(Bedrock::FileUtil::CreateFolder(databasePath()));
    const test::Site site;

    EXPECT_FALSE(site.camera("Gate").setStreamType(Stream::SubStream));
    EXPECT_EQ(site.camera("Gate").getStreamParam().streamType, Stream::MainStream);
    EXPECT_FALSE(site.groupManager()->renameGroup(site.group("Yard").getGUID(), "Court"));
}

TEST(Site, TellsObserversOfEveryChangeAndOfNoRefusedOne)
{
    test::Site site;
    const auto groups = site.groupManager();
    const StrGUID yard = site.group("Yard").getGUID();
    const host::CCamera& gate = site.camera("Gate");
    ChangeRecorder recorder;
    groups->registerObserver(&recorder);

    EXPECT_FALSE(groups->renameElement(yard, gate.getGUID(), "Dock"));
    EXPECT_FALSE(groups->renameGroup(yard, ""));
    EXPECT_EQ(groups->addGroup("Yard"), nullptr);
    site.setOnline("Gate", false);
    EXPECT_EQ(gate.getUserID(0), kInvalidUserID);
    groups->removeGroup(yard);

    EXPECT_THAT(recorder.changes, ElementsAre(Change::ElementOffline, Change::ElementRemoved, Change::ElementRemoved,
                                              Change::GroupRemoved));
    groups->unregisterObserver(&recorder);
}

TEST(Site, ARemovedCameraStaysValidAndIsTheSameObjectWhenItReturns)
{
    test::Site site;
    const host::CCamera& gate = site.camera("Gate");

    site.removeCamera("Gate");
    EXPECT_EQ(site.groupManager()->CreateElementCopy(gate.getGroupGUID(), gate.getGUID()), nullptr);
    EXPECT_EQ(site.deviceManager()->createDeviceCopy(gate.getDeviceGUID()), nullptr);
    EXPECT_FALSE(gate.isOnline());

    EXPECT_EQ(&site.addCamera("Yard", "Gate"), &gate);
    EXPECT_TRUE(gate.isOnline());
}

TEST(Site, TheDemonstrationsAudioInputsFollowTheCamerasOfTheirGroupsOnDevicesOfTheirOwn)
{
    test::Site site(host::demonstrationSite());
    std::vector<std::pair<std::string, IElement::ElementType>> entrance;
    for (const auto& element : site.groupManager()->getElements(host::groupGuidFor("Entrance")))
        entrance.emplace_back(element->getName(), element->getElementType());
    EXPECT_THAT(entrance,
                ElementsAre(Pair("Main Gate", IElement::Camera), Pair("Driveway", IElement::Camera),
                            Pair("Post Room", IElement::Camera), Pair("Bus Stop", IElement::Camera),
                            Pair("Reception Desk", IElement::AudioInput), Pair("Gate North", IElement::Broadcast),
                            Pair("Gate South", IElement::Broadcast)));

    const host::CAudioInput& reception = site.audioInput("Reception Desk");
    EXPECT_EQ(reception.getDeviceName().deviceName, "Reception Desk");
    EXPECT_TRUE(reception.isOnline());
    EXPECT_NE(reception.getDeviceGUID(), site.camera("Main Gate").getDeviceGUID());

    site.groupManager()->removeElement(reception);
    EXPECT_EQ(site.groupManager()->CreateElementCopy(reception.getGroupGUID(), reception.getGUID()), nullptr);
    EXPECT_FALSE(reception.isOnline()) << "its device left with it";
}

TEST(Site, TheDemonstrationsAnalysisTasksAreFoundByTheirIdsButAreNoEntriesOfTheTree)
{
    test::Site site(host::demonstrationSite());
    const host::CCamera& gate = site.camera("Main Gate");
    const host::CTask& task = site.task("Gate Intrusion");
    EXPECT_EQ(site.task("Bay Line Crossing").getDeviceGUID(), site.camera("Loading Bay").getDeviceGUID());

    const auto found = site.groupManager()->CreateElementCopy(gate.getGroupGUID(), task.getGUID());
    ASSERT_EQ(found.get(), &task);
    EXPECT_EQ(task.getElementType(), IElement::AnalysisTask);
    EXPECT_EQ(task.getDeviceGUID(), gate.getDeviceGUID());
    EXPECT_EQ(task.getChannelNo(), gate.getChannelNo());
    EXPECT_EQ(task.getDeviceName().deviceName, "Main Gate");
    EXPECT_TRUE(task.isOnline());
    EXPECT_EQ(task.getResourceRecord().strGUID, task.getGUID());

    const host::CAnalyzeChannel* channel = site.groupManager()->analyzeChannelOf(task);
    ASSERT_NE(channel, nullptr);
    EXPECT_EQ(channel->getTaskGUID(), task.getGUID());
    EXPECT_EQ(site.groupManager()->CreateElementCopy(gate.getGroupGUID(), channel->getGUID()).get(), channel);
    for (const auto& element : site.groupManager()->getElements(gate.getGroupGUID()))
        EXPECT_NE(element->getElementType(), IElement::AnalysisTask) << element->getName();

    site.groupManager()->removeElement(task);
    EXPECT_EQ(site.groupManager()->CreateElementCopy(gate.getGroupGUID(), task.getGUID()), nullptr);
    EXPECT_EQ(site.groupManager()->CreateElementCopy(gate.getGroupGUID(), channel->getGUID()), nullptr)
        << "the channel left with its task";
    EXPECT_TRUE(gate.isOnline()) << "the camera keeps its device";
}

TEST(Site, OffersTheStreamThatPlayedAsAFallbackOnlyOnce)
{
    const test::Site site;
    host::CCamera& gate = site.camera("Gate");
    gate.setStreamFlag(Stream::SubStream);

    gate.setStreamType(Stream::ThirdStream);
    EXPECT_EQ(gate.getStreamParam().fallbackStreamType, Stream::SubStream);
    gate.setStreamType(Stream::SubStream);
    gate.setStreamType(Stream::MainStream);
    EXPECT_EQ(gate.getStreamParam().fallbackStreamType, Stream::NoStream);
}

TEST(Site, KeepsACloudCamerasQualityInStepWithItsStream)
{
    const test::Site site;
    host::CCamera& gate = site.camera("Gate");
    gate.amendRecords([](host::CameraRecords& records) { records.device.linkKind = Device::CloudLink; });

    EXPECT_EQ(gate.getStreamParam().videoLevel, Stream::HighDefinition);
    gate.setStreamType(Stream::SubStream);
    EXPECT_EQ(gate.getStreamParam().videoLevel, Stream::Fluent);
    gate.setVideoLevel(Stream::Balanced);
    EXPECT_EQ(gate.getStreamParam().streamType, Stream::ThirdStream);
}

TEST(Site, TheDemonstrationHasOneCameraReachedOnlyThroughTheCloud)
{
    const test::Site site(host::demonstrationSite());
    const CameraDeviceData boathouse = site.camera("Boathouse").getCameraDeviceData();
    EXPECT_EQ(boathouse.cloudAccess, Device::ThroughCloud);
    EXPECT_EQ(boathouse.linkKind, Device::CloudLink);
    EXPECT_TRUE(site.device("Boathouse").cloud().isOnlyThroughCloud());

    const CameraDeviceData gate = site.camera("Main Gate").getCameraDeviceData();
    EXPECT_EQ(gate.cloudAccess, Device::NoCloudAccess);
    EXPECT_EQ(gate.linkKind, Device::DirectLink);
    EXPECT_FALSE(site.device("Main Gate").cloud().isOnlyThroughCloud());
}

// The plug-in offers PTZ, temperatures and the like by the device's category, which a stream address does not tell.
TEST(Site, AStreamAddressIsACameraOfAnUnknownKindWithoutTalkAndASimulatedOneAnEncoder)
{
    host::CameraDescription stream;
    stream.name = "Stream";
    stream.mainAddress = "rtsp://127.0.0.1:9/none";
    host::SiteDescription description = host::demonstrationSite();
    description.groups.push_back({"Own", {stream}});
    const test::Site site(description);
    EXPECT_EQ(site.camera("Stream").getCameraDeviceData().deviceCategory, Device::UnknownDevice);
    EXPECT_EQ(site.camera("Paint Store").getCameraDeviceData().deviceCategory, Device::EncodingDevice);
    EXPECT_EQ(site.camera("Door Station").getCameraDeviceData().deviceCategory, 15);
    EXPECT_EQ(site.camera("Stream").getCameraDeviceData().talkChannelCount, 0);
    EXPECT_EQ(site.camera("Paint Store").getCameraDeviceData().talkChannelCount, 1);
}

// Its talk goes the platform's way; no other camera of the demonstration is registered there.
TEST(Site, TheDemonstrationHasOneCameraRegisteredOnThePlatform)
{
    const test::Site site(host::demonstrationSite());
    std::vector<std::string> registered;
    for (const auto& group : host::demonstrationSite().groups) {
        for (const auto& camera : group.cameras) {
            if (camera.isAudioInput || camera.isSpeaker)
                continue;
            const CameraDeviceData device = site.camera(camera.name).getCameraDeviceData();
            EXPECT_EQ(device.linkKind == Device::PlatformLink, device.registerProtocol == Device::PlatformProtocol)
                << camera.name;
            if (device.linkKind == Device::PlatformLink)
                registered.push_back(camera.name);
        }
    }
    EXPECT_THAT(registered, testing::ElementsAre("Ferry Berth"));
    EXPECT_EQ(site.camera("Ferry Berth").getCameraDeviceData().cloudAccess, Device::NoCloudAccess);
}

TEST(Site, GivesEveryCameraItsRecordsAndKeepsRecordingsInsideTheirFolder)
{
    host::CameraDescription escaping;
    escaping.name = "../../escape";
    escaping.mainAddress = "rtsp://127.0.0.1:9/none";
    escaping.record = true;
    host::CameraDescription plain = escaping;
    plain.name = "Plain";
    plain.record = false;
    host::SiteDescription description;
    description.groups = {{"../up", {escaping, plain}}};

    const std::string root = utilkitlib::CUserDataPath::Instance()->rootPath();
    const auto entries = [](const std::string& folder) {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(folder))
            names.push_back(entry.path().filename().string());
        return names;
    };
    const std::vector<std::string> before = entries(root + "..");
    {
        const test::Site site(description);
        EXPECT_THAT(entries(root + "recorder"), ElementsAre("%2E%2E%2Fup%2F%2E%2E%2F%2E%2E%2Fescape"));
        EXPECT_NE(site.device("../../escape").features(1)->records.state().source, nullptr);
        EXPECT_EQ(site.device("Plain").features(1)->records.state().source, nullptr);
    }
    EXPECT_EQ(entries(root + ".."), before);

    const test::Site simulated;
    std::vector<devices::Record> records;
    const std::time_t now = std::time(nullptr);
    EXPECT_EQ(simulated.device("Gate").features(1)->records.search({now - 3600, now}, records), devices::Refusal());
    EXPECT_GE(records.size(), 59U);
}

TEST(FirstStart, SeedsTheSmallestSquareUnlessWorkWasSaved)
{
    TableStore::CSQLite3Conn database;
    utilkitlib::OpenLocalDatabase(database, utilkitlib::kMainViewDatabase);
    const auto layout = [&] { return database.Query("SELECT Param2 FROM MainViewWorkState").GetString(0); };
    const auto lastPosition = [&] { return database.Query("SELECT max(Param1) FROM CameraWorkState").GetInt(0); };

    for (const auto& [cameraCount, splitType] : {std::pair{1, 1}, {2, 2}, {5, 4}, {16, 8}, {17, 15}, {37, 17}}) {
        database.Execute("UPDATE MainViewWorkState SET Param2 = ''");
        host::seedFirstStart(std::vector<StrGUID>(cameraCount, "camera"));
        host::seedFirstStart({"ignored"});

        EXPECT_EQ(layout(), "PrimaryLiveView-" + std::to_string(splitType) + '_');
        EXPECT_EQ(lastPosition(), cameraCount - 1);
    }
}

} // namespace
