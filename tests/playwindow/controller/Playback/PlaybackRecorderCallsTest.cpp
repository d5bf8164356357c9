// Transcoded and smart playback, the recorder's own single frames, files by index, typed snapshots and records on
// network storage, through a window's playback controller.
#include "PlaybackFixture.h"

#include <UtilityKit/UserDataPath.h>

#include <QFile>

using OvixPlayWindow::CBaseCameraPlaybackController;

namespace {

class RecorderCalls : public PlaybackFixture {
protected:
    PlaybackWindow& w = open();
    CBaseCameraPlaybackController& c = *w.controller;

    [[nodiscard]] bool showsTime(std::time_t time)
    {
        return test::waitUntil([&] { return c.GetPlayback()->GetOSDTime() == time; });
    }

    /// The begin of a record of the last hour that was made without an event.
    std::time_t timedRecord() const
    {
        std::vector<devices::Record> found;
        const std::time_t now = std::time(nullptr);
        site.device("Gate").features(gate.getChannelNo())->records.search({now - 3000, now - 600}, found);
        const auto timed = std::find_if(found.begin(), found.end(), [](const devices::Record& record) {
            return record.type == devices::RecordType::Timed;
        });
        return timed == found.end() ? 0 : timed->begin;
    }
};

TEST_F(RecorderCalls, ATranscodedPlaybackPlaysSmallerUntilPlayGoesBackToTheRecords)
{
    ASSERT_TRUE(w.bind(gate));
    EXPECT_TRUE(w.visible(Action::ActionTranscodingPlayback)) << "the recorders transcode";
    const std::time_t from = std::time(nullptr) - 1800;
    w.states.clear();
    ASSERT_TRUE(c.StartConvertPlayback(2, 7, 0, from));
    ASSERT_TRUE(w.hears(State::Started));
    EXPECT_TRUE(c.IsConvertPlaybacking());
    unsigned width = 0;
    unsigned height = 0;
    ASSERT_TRUE(test::waitUntil([&] { return c.GetPictureSize(width, height); }));
    EXPECT_EQ(QSize(width, height), QSize(176, 98));
    // Play stays offered, to go back to the records themselves, and the transcoding entry is not.
    EXPECT_TRUE(w.visible(Action::ActionPlay) && w.enabled(Action::ActionPlay));
    EXPECT_FALSE(w.enabled(Action::ActionTranscodingPlayback));

    w.states.clear();
    ASSERT_TRUE(c.StartSequencePlayback(c.GetOSDTime(), true));
    ASSERT_TRUE(w.hears(State::Started));
    EXPECT_FALSE(c.IsConvertPlaybacking());
    ASSERT_TRUE(test::waitUntil([&] { return c.GetPictureSize(width, height) && width == 640; }));
    EXPECT_TRUE(w.enabled(Action::ActionTranscodingPlayback));
}

TEST_F(RecorderCalls, TheSmartPlayOptionReachesTheNextForwardStart)
{
    const std::time_t timed = timedRecord();
    ASSERT_NE(timed, 0);
    ASSERT_TRUE(w.bind(gate));
    const struct {
        bool smart;
        int speed;
    } rows[] = {{false, 0}, {true, 4}};
    for (const auto& row : rows) {
        c.SetSmartPlayOption(row.smart, row.smart ? row.speed : -1);
        c.StopPlayback();
        ASSERT_TRUE(w.playForward(timed + 2)) << row.smart;
        EXPECT_TRUE(test::waitUntil([&] { return c.GetPlaybackSpeed() == row.speed; })) << row.smart;
    }
    c.StopPlayback();
    EXPECT_FALSE(c.SetSmartPlayControl(true)) << "nothing plays";
}

TEST_F(RecorderCalls, TheRecorderStepsOnlyWhileNotPausedAndCancellingPlaysOn)
{
    ASSERT_TRUE(w.bind(gate));
    EXPECT_TRUE(c.CancelSDKFrame(0)) << "not stepping";
    ASSERT_TRUE(w.playForward());
    const std::time_t at = std::time(nullptr) - 1700;

    ASSERT_TRUE(c.Pause(true));
    EXPECT_FALSE(c.SDKFrame(at));
    ASSERT_TRUE(c.Pause(false));

    ASSERT_TRUE(c.SDKFrame(at));
    EXPECT_TRUE(showsTime(at));
    EXPECT_TRUE(c.IsFrame());
    EXPECT_TRUE(w.visible(Action::ActionPlay));
    EXPECT_FALSE(w.enabled(Action::ActionFastForward));
    // The resumption from before the frame may be reported only now.
    w.notify(ReplayCore::PlaybackResumed);
    test::settle();
    EXPECT_TRUE(w.visible(Action::ActionPlay)) << "a late resumption leaves the frame's toolbar";

    ASSERT_TRUE(c.CancelSDKFrame(0));
    EXPECT_FALSE(c.IsFrame());
    EXPECT_TRUE(w.visible(Action::ActionPause));
    EXPECT_TRUE(test::waitUntil([&] { return c.GetPlayback()->GetOSDTime() > at; })) << "plays on from there";
}

TEST_F(RecorderCalls, ACloudDeviceHasNoStepsOfTheRecorder)
{
    gate.amendRecords([](host::CameraRecords& records) { records.device.linkKind = ovixzentor::Device::CloudLink; });
    ASSERT_TRUE(w.bind(gate));
    ASSERT_TRUE(w.playForward());
    EXPECT_FALSE(c.SDKFrame(std::time(nullptr) - 1700));
    EXPECT_FALSE(c.IsFrame());
}

TEST_F(RecorderCalls, GoesToAFileByItsIndexAndTellsWhenThereIsNone)
{
    ASSERT_TRUE(w.bind(gate));
    ASSERT_TRUE(w.playForward());
    ASSERT_TRUE(c.Pause(true));
    const size_t last = w.files.size() - 1;
    ASSERT_TRUE(c.SetPlaybackByFile(last));
    EXPECT_TRUE(showsTime(w.files[last]->GetFileBegTime()));

    EXPECT_FALSE(c.SetPlaybackByFile(last + 1));
    test::settle();
    EXPECT_EQ(notices.count("PlaybackFailed"), 1);
}

TEST_F(RecorderCalls, ASnapshotByTypeIsWrittenInThatFormatAndRegistered)
{
    ASSERT_TRUE(w.bind(gate));
    ASSERT_TRUE(w.playForward());
    ASSERT_TRUE(test::waitUntil([&] { return c.GetPlayback()->GetOSDTime() != ReplayCore::CBasePlayback::kNoTime; }));
    ASSERT_TRUE(c.SnapshotByType(AvBridge::SnapshotType::Bmp, true, nullptr));
    const QString path = QString::fromStdString(c.GetLastSnapshotPath());
    EXPECT_TRUE(path.endsWith(".bmp")) << path.toStdString();
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.read(2), QByteArray("BM"));
    EXPECT_TRUE(test::waitUntil([&] {
        const std::vector<Log> codes = test::operationCodes();
        return std::count(codes.begin(), codes.end(), Log::PlaybackSnapshot) == 1;
    }));
}

/// "Gate", and "Store", whose recorder keeps its records on network storage.
host::SiteDescription withNetworkStorage()
{
    devices::ChannelSpec gate;
    gate.name = "Gate";
    devices::ChannelSpec store;
    store.name = "Store";
    store.networkStorage = true;
    host::SiteDescription site;
    site.groups.push_back({"Yard", {gate, store}});
    return site;
}

class NetworkStorage : public PlaybackFixture {
protected:
    NetworkStorage() : PlaybackFixture(withNetworkStorage()) {}
};

TEST_F(NetworkStorage, ARecordReadFromNetworkStorageTakesNoNewTags)
{
    for (const char* name : {"Gate", "Store"}) {
        PlaybackWindow& w = open();
        ASSERT_TRUE(w.bind(site.camera(name))) << name;
        ASSERT_TRUE(w.playForward()) << name;
        const bool taggable = std::string(name) == "Gate";
        EXPECT_TRUE(test::waitUntil([&] { return w.enabled(Action::ActionAddCustomTag) == taggable; })) << name;
        EXPECT_EQ(w.enabled(Action::ActionAddDefaultTag), taggable) << name;
        EXPECT_TRUE(w.enabled(Action::ActionEditTag)) << name;
    }
}

} // namespace
