// A camera whose device is reached through the cloud hands its records to a download only within a session.
#include "DownloadFixture.h"

#include <playwindow/controller/Download/DownloadController.h>
#include <playwindow/controller/Playback/SearchCameraFileController.h>
#include <playwindow/logical/PlayWindowLogical.h>
#include <support/Site.h>
#include <support/Wait.h>

#include <ovixzentor/IVideoSystemConfig.h>

#include <QFileInfo>

#include <gtest/gtest.h>

#include <atomic>
#include <mutex>
#include <thread>

#include "../Playback/SearchFixture.h"

using namespace OvixPlayWindow;

namespace {

using namespace std::chrono_literals;

host::SiteDescription boathouse()
{
    devices::ChannelSpec camera;
    camera.name = "Boathouse";
    camera.throughCloud = true;
    host::SiteDescription site;
    site.groups.push_back({"Lake", {camera}});
    return site;
}

/// The states that the controller reported, from the library's thread.
class Heard {
public:
    explicit Heard(CBaseDownloadController& controller)
    {
        QObject::connect(&controller, &CBaseDownloadController::SignalPlaybackDownloadEvent,
                         [this](const CPlaybackDownloadEvent& event) {
                             const std::lock_guard lock(m_mutex);
                             m_events.push_back(event);
                         });
    }

    /// The records are made when they are first asked for, which takes a while on a busy machine.
    [[nodiscard]] bool waitForEnd(size_t count)
    {
        return test::waitUntil([&] { return ends().size() >= count; }, 90s);
    }
    std::vector<CPlaybackDownloadEvent> ends() const
    {
        const std::lock_guard lock(m_mutex);
        std::vector<CPlaybackDownloadEvent> ends;
        for (const CPlaybackDownloadEvent& event : m_events) {
            if (event.GetState() == ReplayCore::DownloadCompleted || event.GetState() == ReplayCore::DownloadFailed)
                ends.push_back(event);
        }
        return ends;
    }
    std::string lastFile() const
    {
        const std::lock_guard lock(m_mutex);
        for (auto event = m_events.rbegin(); event != m_events.rend(); ++event) {
            if (event->GetState() == ReplayCore::DownloadFileFinished)
                return event->GetFilePath();
        }
        return {};
    }

private:
    mutable std::mutex m_mutex;
    std::vector<CPlaybackDownloadEvent> m_events;
};

TEST(CloudDownload, OpensASessionOfItsOwnForEachDownloadWithOneSearch)
{
    test::OwnDataFolder ownFolder;
    test::Site site{boathouse()};
    InitPlayWindowLogical(site.groupManager().get(), site.localDataManager().get());
    const std::shared_ptr<void> uninit(nullptr, [](void*) { UninitPlayWindowLogical(); });
    const host::CCamera& camera = site.camera("Boathouse");
    const std::time_t end = std::time(nullptr) / 60 * 60 - 1800;
    const std::time_t begin = end - 120;

    CSearchCameraFileController windowSearch;
    test::SearchSignals searched(windowSearch);
    ASSERT_TRUE(windowSearch.SearchRecordFiles(&camera, begin, end));
    ASSERT_TRUE(searched.waitForComplete());
    std::vector<ReplayCore::CPlaybackFile*> files;
    ASSERT_TRUE(windowSearch.GetFiles(files));
    ASSERT_FALSE(files.empty());
    // The session of the window's search is over: only one that the download opens can hand out the records.
    windowSearch.FreeLumoSession();

    CCameraDownloadController controller;
    Heard heard(controller);
    ASSERT_TRUE(controller.SetParams(&camera, true, ovixzentor::IVideoSystemConfig::NativeRecord,
                                     site.localDataManager().get(), false));
    EXPECT_EQ(controller.GetCamera(), &camera);
    const std::time_t from = files.front()->GetFileBegTime();
    for (size_t run = 1; run <= 2; ++run) {
        // On a worker, as a task starts it.
        std::atomic<int> started{-1};
        std::thread worker(
            [&] { started = controller.StartLumoDownload(0, files, from, from + 20, begin, end, "cloud") ? 1 : 0; });
        const bool returned = test::waitUntil([&] { return started >= 0; });
        worker.join();
        ASSERT_TRUE(returned);
        ASSERT_EQ(started, 1);
        ASSERT_TRUE(heard.waitForEnd(run));
        EXPECT_EQ(heard.ends().back().GetState(), ReplayCore::DownloadCompleted)
            << heard.ends().back().GetErrorModelCode() << "-" << heard.ends().back().GetErrorCode();
        EXPECT_TRUE(QFileInfo::exists(QString::fromStdString(heard.lastFile())));
    }
    const auto searches = controller.findChildren<CSearchCameraFileController*>();
    ASSERT_EQ(searches.size(), 1) << "the second reuses the search";
    EXPECT_EQ(searches.front()->thread(), controller.thread());
}

} // namespace
