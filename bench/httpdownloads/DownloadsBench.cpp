// Sixteen recordings fetched at once over the devices' HTTP interface through the download front end: how late a
// timer that should fire every millisecond comes on the GUI thread meanwhile, and how far each progress report that
// the download centre gets is from the bytes that have reached the file.

#include <ScreenModelKit/DownloadComm.h>
#include <playwindow/controller/Download/DownloadInterface.h>
#include <playwindow/logical/PlayWindowContext.h>

#include <support/Environment.h>
#include <support/HttpServer.h>
#include <support/Site.h>
#include <support/Wait.h>

#include <QElapsedTimer>
#include <QFileInfo>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <mutex>
#include <set>

namespace {

constexpr int kDownloads = 16;
constexpr int kSize = 32 << 20;
// Each is held back, so that all sixteen run together for a while.
constexpr int kBytesPerSecond = 8 << 20;
// Milliseconds, held against the 99th percentile and not the worst tick.
constexpr double kMostLateness = 10;
// Percentage points of the whole file: 1 stands for about 328 KiB of the 32 MiB.
constexpr double kMostDeviation = 1;
constexpr int kTickMilliseconds = 1;

// Samples how late a timer fires from the moment it is constructed. The ticks come through the
// event loop of the thread that created it, so a stretch in which that thread handles no events
// shows up as one late tick.
class Lateness {
public:
    Lateness()
    {
        m_timer.setTimerType(Qt::PreciseTimer);
        m_timer.setInterval(kTickMilliseconds);
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            const double now = double(m_clock.nsecsElapsed()) / 1e6;
            // A tick 5 ms after the previous one counts as 4 ms late, and one that comes early
            // counts as 0. Lateness is taken from the previous tick, so one delay does not burden
            // all later samples.
            m_late.push_back(std::max(0.0, now - m_last - kTickMilliseconds));
            m_last = now;
        });
        m_clock.start();
        m_timer.start();
    }
    const std::vector<double>& samples() const { return m_late; }

private:
    QTimer m_timer;
    QElapsedTimer m_clock;
    double m_last = 0;
    std::vector<double> m_late;
};

// Sorts its own copy and picks by rank: of 250 values, a share of 0.99 takes index 247. The index
// is capped at the last value, for a share of 1, and an empty list gives 0.
double percentile(std::vector<double> values, double share)
{
    std::sort(values.begin(), values.end());
    return values.empty() ? 0 : values[std::min(values.size() - 1, std::size_t(share * double(values.size())))];
}

/// Compares every report of progress with the file as it stands when the report comes.
class Centre {
public:
    Centre()
    {
        ScreenModelKit::DownloadComm::SetDownloadCentre([this](const protocol::ShowDownloadProgressRequestData& r) {
            // The lock allows reports to arrive on another thread than the one that reads the
            // results.
            const std::lock_guard lock(m_mutex);
            for (const protocol::ProgressD& task : r.progressDList) {
                // Kept as a set of ids, so a download that reports its end twice still counts once
                // and the wait cannot finish early.
                if (task.updateType == "autoStop")
                    m_finished.insert(task.guid);
                // A report that names no file has nothing to be compared with, and those at 100
                // are left out, so only progress along the way is judged.
                if (task.updateType != "update" || task.filePath.empty() || task.progress >= 100)
                    continue;
                // Looked up afresh for each report. With 16 MiB on disk the share is 50, so a
                // report of 48 deviates by 2 and breaks the limit.
                const double onDisk = 100.0 * double(QFileInfo(QString::fromStdString(task.filePath)).size()) / kSize;
                m_deviations.push_back(std::abs(onDisk - task.progress));
            }
            return true;
        });
    }
    // The callback holds this object's address, so it is replaced before the members go.
    ~Centre() { ScreenModelKit::DownloadComm::SetDownloadCentre({}); }

    size_t finished() const
    {
        const std::lock_guard lock(m_mutex);
        return m_finished.size();
    }
    std::vector<double> deviations() const
    {
        const std::lock_guard lock(m_mutex);
        return m_deviations;
    }

private:
    mutable std::mutex m_mutex;
    std::set<std::string> m_finished;
    std::vector<double> m_deviations;
};

} // namespace

int main(int argc, char** argv)
{
    const test::Environment environment(argc, argv);
    const test::Site site(1, kDownloads);
    QByteArray body(kSize, Qt::Uninitialized);
    // Each block of 4 KiB holds one value, and the values repeat after 256 blocks, that is every 1
    // MiB.
    for (int at = 0; at < kSize; ++at)
        body[at] = static_cast<char>(at >> 12);
    const test::HttpServer server(body, {0, test::HttpServer::Mode::Ok, {}, kBytesPerSecond});
    body.clear();
    // Only a raw pointer is handed over, so it is taken back below, ahead of both ways out, while
    // the site still exists.
    CPlayWindowContext::Instance()->SetLocalDataManager(site.localDataManager().get());

    // Created before the front end, so that it hears the first report and is destroyed only after
    // the front end is gone.
    Centre centre;
    OvixPlayWindow::DownloadInterface front;
    front.setCheckPeriods(std::chrono::milliseconds(200), std::chrono::milliseconds(200));
    QElapsedTimer clock;
    clock.start();
    const Lateness lateness;
    for (int index = 1; index <= kDownloads; ++index) {
        const std::string camera = "Camera " + std::to_string(index);
        // Points every device at the one local server, before the download of its camera is added.
        site.device(camera).portMapping().adjust(
            [&](devices::PortMapping& ports) { ports.httpPort = static_cast<uint16_t>(server.port()); });
        OvixPlayWindow::RecordDownloadTaskOtherParam options;
        front.addDownlaodRecordTask(&site.camera(camera), "rtsp://device/Streaming/tracks/101", 1798538400, 1798539000,
                                    camera + ".mp4", "bench", false, kSize, options);
    }
    // Only completed downloads are counted, so one that fails shows up as the full two minutes
    // passing.
    const bool done = test::waitUntil([&] { return centre.finished() == kDownloads; }, std::chrono::minutes(2));
    const double seconds = clock.nsecsElapsed() / 1e9;
    CPlayWindowContext::Instance()->SetLocalDataManager(nullptr);
    if (!done) {
        std::printf("Only %zu of %d downloads finished\n", centre.finished(), kDownloads);
        return 1;
    }

    const double late = percentile(lateness.samples(), 0.99);
    const std::vector<double> deviations = centre.deviations();
    const double worst = deviations.empty() ? 0 : *std::max_element(deviations.begin(), deviations.end());
    std::printf("%d downloads of %d MiB at once over loopback, in %.1f s\n", kDownloads, kSize >> 20, seconds);
    std::printf("Lateness of a 1 ms timer on the GUI thread over %zu ticks: 99th percentile %.2f ms (at most %.0f)\n",
                lateness.samples().size(), late, kMostLateness);
    std::printf("%zu progress reports, farthest from the file on disk by %.2f %% (at most %.0f)\n", deviations.size(),
                worst, kMostDeviation);
    // With no report compared, the worst deviation would be 0 and pass, so an empty list fails the
    // run.
    return late <= kMostLateness && worst <= kMostDeviation && !deviations.empty() ? 0 : 1;
}
