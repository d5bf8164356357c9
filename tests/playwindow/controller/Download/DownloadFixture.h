// A download centre that records what it is told, and a download whose progress a test moves by hand.
#pragma once

#include <ScreenModelKit/DownloadComm.h>
#include <UtilityKit/UserDataPath.h>
#include <playwindow/controller/Download/BaseDownloadTask.h>
#include <support/Environment.h>

#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <mutex>

namespace test {

/// What another program makes of a file: its format, and the codec and length of its streams, as ffprobe tells them.
inline QStringList probe(const std::string& path)
{
    QProcess ffprobe;
    ffprobe.start("ffprobe",
                  {"-v", "error", "-show_entries", "stream=codec_type,codec_name:format=duration,format_name", "-of",
                   "default=noprint_wrappers=1", QString::fromStdString(path)});
    if (!ffprobe.waitForFinished(30000) || ffprobe.exitCode() != 0)
        return {"failed: " + QString::fromUtf8(ffprobe.readAllStandardError())};
    return QString::fromUtf8(ffprobe.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
}

/// A data folder of its own while it lives, so that what one test downloads is not in the folder of the next one
/// that runs in the same process. Make it before anything that asks for a folder.
class OwnDataFolder {
public:
    OwnDataFolder() : m_folder(dataFolder() + "test-XXXXXX")
    {
        utilkitlib::CUserDataPath::Instance()->setRootPath(m_folder.path().toStdString());
    }
    ~OwnDataFolder() { utilkitlib::CUserDataPath::Instance()->setRootPath({}); }
    OwnDataFolder(const OwnDataFolder&) = delete;
    OwnDataFolder& operator=(const OwnDataFolder&) = delete;

private:
    QTemporaryDir m_folder;
};

class DownloadCentre {
public:
    DownloadCentre()
    {
        ScreenModelKit::DownloadComm::SetDownloadCentre(
            [this](const protocol::ShowDownloadProgressRequestData& report) {
                const std::lock_guard lock(m_mutex);
                m_reports.push_back(report);
                return m_accepts;
            });
    }
    ~DownloadCentre() { ScreenModelKit::DownloadComm::SetDownloadCentre({}); }
    DownloadCentre(const DownloadCentre&) = delete;
    DownloadCentre& operator=(const DownloadCentre&) = delete;

    void accept(bool accepts)
    {
        const std::lock_guard lock(m_mutex);
        m_accepts = accepts;
    }

    std::vector<protocol::ShowDownloadProgressRequestData> reports() const
    {
        const std::lock_guard lock(m_mutex);
        return m_reports;
    }
    void clear()
    {
        const std::lock_guard lock(m_mutex);
        m_reports.clear();
    }

    /// The states that one task was reported with, in order, the periodic reports left out.
    std::vector<std::string> statesOf(const std::string& guid) const
    {
        std::vector<std::string> states;
        for (const auto& report : reports()) {
            if (report.progressDList.size() == 1 && report.WaitDownloadNum == -1
                && report.progressDList.front().guid == guid)
                states.push_back(report.progressDList.front().updateType);
        }
        return states;
    }

    /// The reports that list every task in progress, with the number of those that wait.
    std::vector<protocol::ShowDownloadProgressRequestData> periodicReports() const
    {
        std::vector<protocol::ShowDownloadProgressRequestData> periodic;
        for (const auto& report : reports()) {
            if (report.WaitDownloadNum != -1 || report.progressDList.empty())
                periodic.push_back(report);
        }
        return periodic;
    }

private:
    mutable std::mutex m_mutex;
    std::vector<protocol::ShowDownloadProgressRequestData> m_reports;
    bool m_accepts = true;
};

/// Runs until the test completes or fails it, or until it is stopped.
class ManualTask : public OvixPlayWindow::CBaseDownloadTask {
public:
    explicit ManualTask(std::string guid, QObject* parent = nullptr)
        : CBaseDownloadTask(parent), m_guid(std::move(guid))
    {
    }
    ~ManualTask() override
    {
        if (deletedOnItsThread)
            *deletedOnItsThread = thread() == QThread::currentThread();
    }

    bool start() override
    {
        ++starts;
        return startsWell;
    }
    void stop() override
    {
        m_bStopped = true;
        ++stops;
    }
    protocol::ProgressD getProgress() override
    {
        protocol::ProgressD progress;
        progress.guid = m_guid;
        progress.strName = m_guid;
        progress.progress = percent;
        return progress;
    }

    void UpdateElementState(const Param&) override {}

    void complete()
    {
        percent = 100;
        Report(OvixPlayWindow::UpdateType::AutoStop);
    }
    void fail()
    {
        m_bStopped = true;
        Report(OvixPlayWindow::UpdateType::ExceptionStop);
    }

    std::atomic<int> starts{0};
    std::atomic<int> stops{0};
    std::atomic<int> percent{0};
    std::atomic<bool> startsWell{true};
    bool* deletedOnItsThread = nullptr;

private:
    const std::string m_guid;
};

} // namespace test
