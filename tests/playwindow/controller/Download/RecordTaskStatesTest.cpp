// How the tasks of a camera's or an audio input's records take the states of their downloader.
#include "DownloadFixture.h"

#include <Bedrock/ErrorPairs.h>
#include <playwindow/controller/Download/RecordDownloadTasks.h>
#include <support/Wait.h>

#include <gmock/gmock.h>

#include <thread>

using namespace testing;
using namespace OvixPlayWindow;

namespace {

/// A task that is handed its downloader's states by the test.
template <class Task> class Fed : public Task {
public:
    using Task::onUpdateDownload;
    using Task::Task;
};

// Chooses the task class. makeTask and feed must be given the same value for a task.
enum class Kind { Video, Audio, VideoWithAudio };

// Builds a task whose second argument, its camera or audio input, is null. That is enough for
// states fed by hand, and it makes a real launch fail.
QSharedPointer<CRecordFilesDownloadTask> makeTask(Kind kind, const std::string& guid)
{
    constexpr std::time_t kStart = 1'700'000'000;
    constexpr std::time_t kEnd = kStart + 60;
    switch (kind) {
    case Kind::Video:
        return CBaseDownloadTask::share(new Fed<DownloadTask>(nullptr, nullptr, kStart, kEnd, "clip", "MainView", guid,
                                                              nullptr, nullptr, true, {}));
    case Kind::Audio:
        return CBaseDownloadTask::share(new Fed<DownloadAudioTask>(nullptr, nullptr, kStart, kEnd, "clip", "MainView",
                                                                   guid, nullptr, nullptr, false));
    case Kind::VideoWithAudio:
        // Leaves the switch for the return below, so that every path returns a task. Without a
        // default label a compiler can warn when a new kind is not handled.
        break;
    }
    return CBaseDownloadTask::share(new Fed<DownloadWithAudioTask>(
        nullptr, nullptr, nullptr, kStart, kEnd, "clip", "MainView", guid, nullptr, nullptr, true, false, {}));
}

// A failure event like those of a downloader. The camera name put in here is the one that the hint
// is expected to carry.
CPlaybackDownloadEvent failure(Bedrock::Error::ErrorCode error)
{
    ReplayCore::CDownloaderObserver::Param param;
    param.code = ReplayCore::DownloadFailed;
    param.errorModule = error.module;
    param.errorCode = error.code;
    param.camera.strName = "Gate";
    return CPlaybackDownloadEvent(param);
}

// The casts are unchecked: a kind other than the one the task was made with would be undefined
// behaviour. The cast to Fed is what makes onUpdateDownload callable from here.
void feed(CRecordFilesDownloadTask& task, Kind kind, const CPlaybackDownloadEvent& event)
{
    switch (kind) {
    case Kind::Video:
        static_cast<Fed<DownloadTask>&>(task).onUpdateDownload(event);
        break;
    case Kind::Audio:
        static_cast<Fed<DownloadAudioTask>&>(task).onUpdateDownload(event);
        break;
    case Kind::VideoWithAudio:
        static_cast<Fed<DownloadWithAudioTask>&>(task).onUpdateDownload(event);
        break;
    }
}

struct HintCase {
    // Becomes the suffix of the test's name, so it must be unique in the suite and made of
    // letters, digits and underscores.
    const char* name;
    Kind kind;
    Bedrock::Error::ErrorCode error;
    bool asksToClosePlayback;
};

class FetchChannelHint : public TestWithParam<HintCase> {};

TEST_P(FetchChannelHint, IsRaisedOnceForADeviceErrorThatAClosedPlaybackMayMend)
{
    const HintCase& c = GetParam();
    test::DownloadCentre centre;
    const auto task = makeTask(c.kind, "task-hint");
    // The connection has no receiver object, so the handler runs within the emit and the list is
    // complete as soon as feed returns.
    std::vector<std::string> hints;
    QObject::connect(task.data(), &CBaseDownloadTask::SignalNeedClosePlayback,
                     [&](const std::string& name) { hints.push_back(name); });

    // The same failure comes twice: the second may bring neither another hint nor another state.
    feed(*task, c.kind, failure(c.error));
    feed(*task, c.kind, failure(c.error));

    EXPECT_EQ(hints, c.asksToClosePlayback ? std::vector<std::string>{"Gate"} : std::vector<std::string>{});
    EXPECT_TRUE(task->isStopped());
    EXPECT_THAT(centre.statesOf("task-hint"), ElementsAre("exceptionStop")) << "a run ends once";
}

using Bedrock::Error::ErrorCode;
using Bedrock::Error::kDeviceModelModule;
using Bedrock::Error::kDeviceModule;

// Module and kind decide along with the code. Code 23 of kDeviceModule asks for a closed playback
// from the video task but not from the audio task. With sound, code 23 of kDeviceModelModule does
// not ask, while code 7 of the same module does. An error of the client's own module, 112, does
// not ask either.
INSTANTIATE_TEST_SUITE_P(
    RecordTasks, FetchChannelHint,
    Values(HintCase{"VideoNotSupported", Kind::Video, {kDeviceModule, 23}, true},
           HintCase{"VideoModel", Kind::Video, Bedrock::Error::kModelNotSupported, true},
           HintCase{"VideoOwnError", Kind::Video, {Bedrock::Error::kClientModule, 112}, false},
           HintCase{"AudioNotSupported", Kind::Audio, {kDeviceModule, 23}, false},
           HintCase{"AudioOffline", Kind::Audio, Bedrock::Error::kDeviceOffline, true},
           HintCase{"WithAudioModelNotSupported", Kind::VideoWithAudio, {kDeviceModelModule, 23}, false},
           HintCase{"WithAudioModel", Kind::VideoWithAudio, {kDeviceModelModule, 7}, true}),
    [](const TestParamInfo<HintCase>& info) { return std::string(info.param.name); });

class StartThatFails : public TestWithParam<Kind> {};

// The camera kinds hear of a camera that is gone as a failure of their downloader, the kind with sound only on its
// own thread, after the worker has found that the start failed.
TEST_P(StartThatFails, IsReportedAsAFailureOnce)
{
    test::DownloadCentre centre;
    const auto task = makeTask(GetParam(), "task-start");
    bool noticed = false;
    QObject::connect(task.data(), &CBaseDownloadTask::signalShowInfoAtScreenRightBottom,
                     [&](const QString&) { noticed = true; });

    // Launched from a thread of its own, as a worker would do it. After the join, whatever is
    // still to come has to be delivered through this thread.
    std::thread worker([&] { task->launch(); });
    worker.join();
    // A notice on the screen is required of the two camera kinds; the audio kind is judged by its
    // state alone.
    if (GetParam() != Kind::Audio)
        ASSERT_TRUE(test::waitUntil([&] { return noticed; }));
    // Gives late events time to arrive, so that a second report of the same failure would show in
    // the list below.
    test::settle();

    EXPECT_TRUE(task->isStopped()) << "its worker is free";
    EXPECT_THAT(centre.statesOf("task-start"), ElementsAre("exceptionStop"));
}

INSTANTIATE_TEST_SUITE_P(RecordTasks, StartThatFails, Values(Kind::Video, Kind::Audio, Kind::VideoWithAudio));

TEST(RecordTasks, AreCastToTheObserverThatTheHostsElementsHoldByItsName)
{
    const auto task = makeTask(Kind::Video, "task-cast");
    // The implicit conversion yields the address of the interface within the task, which can
    // differ from the task's own. qt_metacast returns a void pointer that its caller casts
    // straight to the interface, so it must give exactly this address.
    ovixzentor::IElementObserver* observer = task.data();
    EXPECT_EQ(task->qt_metacast("IElementObserver"), observer);
}

} // namespace
