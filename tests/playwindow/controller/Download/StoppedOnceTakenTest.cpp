// A pause or a delete that reaches a download after its worker has taken it, before the worker starts it.
#include "DownloadFixture.h"

#include <ovixzentor/IVideoSystemConfig.h>
#include <playwindow/controller/Download/DownloadPicTask.h>
#include <playwindow/controller/Download/DownloadRecordTask.h>
#include <playwindow/controller/Download/RecordDownloadTasks.h>
#include <playwindow/controller/Download/TaskVideoDownloadTask.h>
#include <playwindow/logical/PlayWindowLogical.h>
#include <support/HttpServer.h>
#include <support/Site.h>
#include <support/Wait.h>

#include <QDir>

#include <gmock/gmock.h>

#include "HttpRecordingFixture.h"

#include <functional>
#include <thread>

using namespace testing;
using namespace OvixPlayWindow;

namespace {

// Shared by all the rows, which works because each row gets a Downloads with a centre of its own.
constexpr char kGuid[] = "task-taken";

/// What every kind needs to download for real: a site whose recorders hold records, and a device that serves a
/// recording over HTTP.
struct Downloads {
    Downloads()
    {
        // Passes bare pointers into this site, which the destructor withdraws while the site still
        // exists.
        InitPlayWindowLogical(site.groupManager().get(), site.localDataManager().get());
        site.device("Gate").portMapping().adjust(
            [&](devices::PortMapping& ports) { ports.httpPort = static_cast<uint16_t>(server.port()); });
    }
    ~Downloads() { UninitPlayWindowLogical(); }
    // desk and analysis refer into this object's own site, so a copy would point into the site of
    // another.
    Downloads(const Downloads&) = delete;
    Downloads& operator=(const Downloads&) = delete;

    // Counts folders and hidden entries too, so that a temporary file left behind would also be
    // noticed.
    static QStringList downloaded()
    {
        return QDir(QString::fromStdString(utilkitlib::CUserDataPath::Instance()->downloadPath()))
            .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    }

    // Rounded down to the full minute: 1,700,000,059 becomes 1,700,000,040. The range then runs
    // from 1,699,998,240 to 1,699,998,270. start and end are computed from the member before them,
    // so the three must stay in this order.
    const std::time_t now = std::time(nullptr) / 60 * 60;
    const std::time_t start = now - 1800;
    const std::time_t end = start + 30;
    test::OwnDataFolder ownFolder;
    test::Site site;
    // Both references are initialised from the site, which must therefore be declared above them.
    host::CAudioInput& desk = site.addAudioInput("Yard", "Desk");
    host::CTask& analysis = site.addTask("Gate", "Intrusion");
    const test::HttpServer server{test::http::recording(4096)};
    test::DownloadCentre centre;
};

struct KindRow {
    const char* kind;
    // A function rather than a finished task, since the cameras and inputs that a task points to
    // exist only while its row is being tested.
    std::function<DownloadTaskPtr(Downloads&)> make;
};

const KindRow kKinds[] = {
    {"picture",
     [](Downloads& d) {
         // Pictures are asked for by single points in time rather than by a range; here it is one,
         // ten minutes back, given as text.
         const DownloadPicTask::Pictures pictures{{std::to_string(d.now - 600), 0}};
         return CBaseDownloadTask::share(new DownloadPicTask(ovixzentor::IVideoSystemConfig::JpegCapture, pictures,
                                                             "pictures", d.site.camera("Gate").getResourceRecord(),
                                                             "MainView", false, kGuid, nullptr, nullptr));
     }},
    {"camera records",
     [](Downloads& d) {
         // A real camera, unlike a null one, leaves the earlier stop as the reason why nothing
         // begins.
         return CBaseDownloadTask::share(new DownloadTask(nullptr, &d.site.camera("Gate"), d.start, d.end, "video",
                                                          "MainView", kGuid, nullptr, nullptr, true, {}));
     }},
    {"camera records with sound",
     [](Downloads& d) {
         return CBaseDownloadTask::share(new DownloadWithAudioTask(nullptr, &d.site.camera("Gate"), &d.desk, d.start,
                                                                   d.end, "both", "MainView", kGuid, nullptr, nullptr,
                                                                   true, false, {}));
     }},
    {"audio input records",
     [](Downloads& d) {
         return CBaseDownloadTask::share(new DownloadAudioTask(nullptr, &d.desk, d.start, d.end, "sound", "MainView",
                                                               kGuid, nullptr, nullptr, false));
     }},
    {"analysis task video",
     [](Downloads& d) {
         return CBaseDownloadTask::share(new TaskVideoDownloadTask(nullptr, &d.analysis, d.start, d.end, "task",
                                                                   "MainView", kGuid, nullptr, nullptr));
     }},
    {"recording over HTTP",
     [](Downloads& d) {
         // This row is given the URI of a recording over HTTP, so it gives the check for an empty
         // request list its point. The 4096 matches the size of the recording that the server was
         // made with.
         return CBaseDownloadTask::share(new DownloadRecordTask(&d.site.camera("Gate"), test::http::kUri,
                                                                test::http::kBegin, test::http::kEnd, "http.mp4",
                                                                "MainView", kGuid, nullptr, nullptr, false, 4096, {}));
     }},
};

// The worker takes the download out of the queue, the operator's pause or delete stops it, and only then does the
// worker start it. The start must not undo the stop: the download stays stopped, begins nothing, and the centre's list
// shows it stopped.
TEST(ADownloadStoppedOnceItsWorkerHasTakenIt, IsNotStartedAndIsListedAsStopped)
{
    for (const KindRow& row : kKinds) {
        SCOPED_TRACE(row.kind);
        // Built anew for each row, so that states, files and records of the row before cannot be
        // mistaken for this one's. The task is declared after it and so goes first.
        Downloads downloads;
        const DownloadTaskPtr task = row.make(downloads);

        // Stopping before the launch gives the order in question every time, with no race between
        // threads to win.
        task->stop();
        std::thread worker([&] { task->launch(); });
        worker.join();
        // The checks below are mostly for things that must not happen, so anything still queued
        // gets time to happen first.
        test::settle();

        EXPECT_TRUE(task->isStopped());
        // Exactly one state: a start, a failure or a second stop in the list would fail the test.
        EXPECT_THAT(downloads.centre.statesOf(kGuid), ElementsAre("manualStop"));
        // Joined into one string so that a failing check prints the entries that should not be
        // there.
        EXPECT_EQ(downloads.server.requests().join('|').toStdString(), "");
        EXPECT_EQ(Downloads::downloaded().join('|').toStdString(), "");
        EXPECT_THAT(downloads.site.fileRecords(), IsEmpty());
    }
}

} // namespace
