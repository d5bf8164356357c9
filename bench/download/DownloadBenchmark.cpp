// Sixteen record downloads at once, from the simulated recorders into the download folder: how late they let a
// millisecond timer on the GUI thread fire, and how far the progress that the download centre hears lies from the
// share of the finished file that stood on disk when it was reported.
//
// The disk can only be looked at once a report has come, after the downloader read its progress, and a download
// copies in bursts of several percent a millisecond. So a report is held to the share that stood on disk at some
// moment between the previous report's arrival and its own: the moment it was read lies between the two.

#include <ScreenModelKit/DownloadComm.h>
#include <UtilityKit/UserDataPath.h>
#include <media/PlayerTypes.h>
#include <playwindow/controller/Download/DownloadInterface.h>
#include <playwindow/logical/PlayWindowLogical.h>

#include <support/Environment.h>
#include <support/Site.h>
#include <support/Wait.h>

#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFileInfo>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <mutex>

using namespace OvixPlayWindow;

namespace {

constexpr int kDownloads = 16;
constexpr std::time_t kSpanSeconds = 300;
constexpr double kMostLateness = 10;
constexpr double kMostProgressError = 1; // percent

/// What the centre heard of each download: the progress of its reports, in order, each beside the bytes that stood in
/// the download's files on disk when it came, and whether it completed.
class Centre {
public:
    Centre()
    {
        ScreenModelKit::DownloadComm::SetDownloadCentre(
            [this](const protocol::ShowDownloadProgressRequestData& report) {
                const std::lock_guard lock(m_mutex);
                if (report.WaitDownloadNum != -1 || report.progressDList.size() != 1)
                    return true;
                const protocol::ProgressD& progress = report.progressDList.front();
                if (progress.updateType == "update" || progress.updateType == "autoStop") {
                    m_names[progress.guid] = progress.strName;
                    if (!progress.filePath.empty())
                        m_finished[progress.guid] = progress.filePath;
                    m_progress[progress.guid].push_back({progress.progress, onDisk(progress.guid)});
                }
                if (progress.updateType == "autoStop")
                    ++m_completed;
                if (progress.updateType == "exceptionStop")
                    ++m_failed;
                return true;
            });
    }
    ~Centre() { ScreenModelKit::DownloadComm::SetDownloadCentre({}); }

    int ended() const
    {
        const std::lock_guard lock(m_mutex);
        return m_completed + m_failed;
    }
    int failed() const
    {
        const std::lock_guard lock(m_mutex);
        return m_failed;
    }
    /// The largest distance, in percent, between a report's progress and the shares of the files' final size that
    /// stood on disk from the previous report's arrival to its own. A download's reports come one after the other.
    double largestError() const
    {
        const std::lock_guard lock(m_mutex);
        double largest = 0;
        for (const auto& [guid, reports] : m_progress) {
            const double total = double(onDisk(guid));
            if (total <= 0)
                continue;
            double earliest = 0;
            for (const Report& report : reports) {
                const double latest = 100 * double(report.bytes) / total;
                const double percent = report.percent;
                largest = std::max({largest, percent - latest, earliest - percent});
                earliest = latest;
            }
        }
        return largest;
    }
    /// Whether every download ended in a file of the folder that was watched, one that holds something: without it,
    /// its progress was checked against nothing.
    bool allOnDisk() const
    {
        const std::lock_guard lock(m_mutex);
        return std::all_of(m_progress.begin(), m_progress.end(), [this](const auto& entry) {
            const auto finished = m_finished.find(entry.first);
            return finished != m_finished.end() && onDisk(entry.first) > 0
                   && QFileInfo(QString::fromStdString(finished->second)).dir() == m_folder;
        });
    }
    bool allEndAtFull() const
    {
        const std::lock_guard lock(m_mutex);
        return std::all_of(m_progress.begin(), m_progress.end(), [](const auto& entry) {
            return !entry.second.empty() && entry.second.back().percent == 100;
        });
    }
    size_t reports() const
    {
        const std::lock_guard lock(m_mutex);
        size_t count = 0;
        for (const auto& entry : m_progress)
            count += entry.second.size();
        return count;
    }

private:
    struct Report {
        int percent;
        int64_t bytes;
    };

    // The bytes of the download's record in the download folder: the file is written under the name of its
    // download with another ending until it is whole. Reports do not name the file until the end. A listing made
    // while the whole file takes its name may see neither name, so one that finds nothing is made again once.
    // With the mutex held.
    int64_t onDisk(const std::string& guid) const
    {
        if (const auto finished = m_finished.find(guid); finished != m_finished.end())
            return QFileInfo(QString::fromStdString(finished->second)).size();
        const auto name = m_names.find(guid);
        if (name == m_names.end())
            return 0;
        const QString base = QString::fromStdString(name->second);
        int64_t bytes = 0;
        for (int attempt = 0; attempt < 2 && bytes == 0; ++attempt) {
            for (const QFileInfo& file : m_folder.entryInfoList(
                     {base + "*" + media::kRecordingExtension, base + "*" + media::kRecordingExtension + ".part"},
                     QDir::Files))
                bytes += file.size();
        }
        return bytes;
    }

    mutable std::mutex m_mutex;
    const QDir m_folder{QString::fromStdString(utilkitlib::CUserDataPath::Instance()->downloadPath())};
    std::map<std::string, std::vector<Report>> m_progress;
    std::map<std::string, std::string> m_names;
    std::map<std::string, std::string> m_finished; // the file that the last report named
    int m_completed = 0;
    int m_failed = 0;
};

double percentile(std::vector<double> values, double share)
{
    std::sort(values.begin(), values.end());
    return values.empty() ? 0 : values[std::min(values.size() - 1, std::size_t(share * double(values.size())))];
}

} // namespace

int main(int argc, char** argv)
{
    const test::Environment environment(argc, argv);
    test::Site site(1, kDownloads);
    InitPlayWindowLogical(site.groupManager().get(), site.localDataManager().get());
    Centre centre;
    DownloadInterface* downloads = DownloadInterface::Instance();

    std::vector<double> lateness;
    QElapsedTimer clock;
    double last = 0;
    QTimer tick;
    tick.setTimerType(Qt::PreciseTimer);
    tick.setInterval(1);
    QObject::connect(&tick, &QTimer::timeout, [&] {
        const double now = double(clock.nsecsElapsed()) / 1e6;
        lateness.push_back(std::max(0.0, now - last - 1));
        last = now;
    });

    const std::time_t start = std::time(nullptr) / 60 * 60 - 3600;
    clock.start();
    tick.start();
    for (int number = 1; number <= kDownloads; ++number) {
        const host::CCamera& camera = site.camera("Camera " + std::to_string(number));
        downloads->addDownloadVideoTask(&camera, start, start + kSpanSeconds, "MainView", {}, nullptr, true, {});
    }
    QEventLoop loop;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (centre.ended() == kDownloads || clock.elapsed() > 10 * 60 * 1000)
            loop.quit();
    });
    poll.start(50);
    loop.exec();
    tick.stop();
    const double seconds = double(clock.elapsed()) / 1000;

    const double p99 = percentile(lateness, 0.99);
    std::printf("%d downloads of %lld s of records each, done in %.1f s, %d failed\n", kDownloads,
                static_cast<long long>(kSpanSeconds), seconds, centre.failed());
    std::printf("Lateness of a 1 ms timer on the GUI thread over %zu ticks: median %.2f, 99th percentile %.2f ms "
                "(at most %.0f)\n",
                lateness.size(), percentile(lateness, 0.5), p99, kMostLateness);
    std::printf(
        "Progress against the share of the finished files on disk since the report before, over %zu reports: off by "
        "%.2f %% at most (at most "
        "%.0f); all end at 100: %s; all on disk: %s\n",
        centre.reports(), centre.largestError(), kMostProgressError, centre.allEndAtFull() ? "yes" : "no",
        centre.allOnDisk() ? "yes" : "no");
    DownloadInterface::DestroyInstance();
    UninitPlayWindowLogical();
    return p99 <= kMostLateness && centre.largestError() <= kMostProgressError && centre.allEndAtFull()
                   && centre.allOnDisk() && centre.failed() == 0 && centre.ended() == kDownloads
               ? 0
               : 1;
}
