/*
 * Runs the search and playback of a task, and the playback of an access device, on the fixture's
 * camera. The task path goes from search to files to playback, and the reports of both stages must
 * carry the task's identity. The access device path takes just a camera and a span, with no search
 * made by the test. The observers here are local, so each test unregisters them before they go out
 * of scope.
 */
#include "ReplayFixture.h"

#include <ReplayCore/AccessDevicePlayback.h>

#include <Bedrock/ErrorPairs.h>

using namespace Bedrock::Error;

namespace {

using TaskRecords = ReplayFixture;

TEST_F(TaskRecords, ATasksRecordsAreThoseOfItsCameraAndItsReportsNameIt)
{
    const host::CTask& task = site.addTask("Gate", "Intrusion");
    ReplayCore::CSearchFileTask taskSearch;
    Heard<ReplayCore::CSearchObserver> heard;
    taskSearch.RegisterObserver(&heard);
    const std::time_t end = now() - 60;
    EXPECT_FALSE(taskSearch.SearchRecordFiles({nullptr, end - 600, end}));
    EXPECT_EQ(GetLastError(), kNoCamera);
    EXPECT_FALSE(taskSearch.SearchRecordFiles({&task, end, end - 600}));
    // Neither refused call may leave a task behind, not even the second, which named a real one.
    EXPECT_EQ(taskSearch.GetTask(), nullptr);

    ASSERT_TRUE(taskSearch.SearchRecordFiles({&task, end - 600, end}));
    EXPECT_EQ(taskSearch.GetTask(), &task);
    // The success report marks the end of the search, so the files are fetched after it.
    const ReplayCore::CSearchObserver::Param found = heard.next(ReplayCore::SearchSucceeded);
    EXPECT_EQ(found.task.strGUID, task.getGUID());
    EXPECT_EQ(found.task.strName, "Intrusion");
    std::vector<ReplayCore::CPlaybackFile*> files;
    ASSERT_TRUE(taskSearch.GetFiles(files));
    // The fixture's own searcher asks for the same span of the camera, which gives the count to
    // match.
    EXPECT_EQ(files.size(), search(end - 600, end).size());

    ReplayCore::CPlaybackTask playback(true);
    Heard<ReplayCore::CPlaybackObserver> played;
    playback.RegisterObserver(&played);
    ASSERT_TRUE(playback.SetParams(window.winId(), &task, files));
    ReplayCore::PlaybackParam param;
    param.startTime = end - 300;
    ASSERT_TRUE(playback.StartSequencePlayback(param));
    const ReplayCore::CPlaybackObserver::Param started = played.next(ReplayCore::PlaybackStarted);
    EXPECT_EQ(started.task.strGUID, task.getGUID());
    EXPECT_EQ(started.element.iElementType, ovixzentor::IElement::AnalysisTask);
    playback.StopPlayback();
    playback.AsyncUnregisterObserver(&played);
    taskSearch.AsyncUnregisterObserver(&heard);
}

TEST_F(TaskRecords, AnAccessDevicePlaysTheSpanOfACamerasRecordsFromItsBegin)
{
    ReplayCore::CAccessDevicePlaybackCamera player;
    Heard<ReplayCore::CPlaybackObserver> played;
    player.playback().RegisterObserver(&played);
    const std::time_t begin = now() - 900;
    EXPECT_FALSE(player.startPlaybackForAccessDeviceByTime(nullptr, begin, begin + 300, window.winId()));
    EXPECT_FALSE(player.startPlaybackForAccessDeviceByTime(&camera(), begin + 300, begin, window.winId()));

    ASSERT_TRUE(player.startPlaybackForAccessDeviceByTime(&camera(), begin, begin + 300, window.winId()));
    played.next(ReplayCore::PlaybackStarted);
    // Until a picture is shown the time is kNoTime, which would make the range checks below
    // meaningless. With begin at 9100, they accept 9100 to 9399.
    ASSERT_TRUE(test::waitUntil([&] { return player.playback().GetOSDTime() != ReplayCore::CBasePlayback::kNoTime; }));
    EXPECT_GE(player.playback().GetOSDTime(), begin);
    EXPECT_LT(player.playback().GetOSDTime(), begin + 300);

    player.stopPlaybackForAccessDevice();
    // Checked without waiting: the stop must have taken effect by the time the call returns.
    EXPECT_FALSE(player.playback().IsPlaybacking());
    player.playback().AsyncUnregisterObserver(&played);
}

} // namespace
