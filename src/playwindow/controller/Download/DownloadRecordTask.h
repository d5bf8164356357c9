// One recording fetched over the device's HTTP interface, as a task of the download pool.
#pragma once

#include "BaseDownloadTask.h"
#include "RecordDownloadTaskOtherParam.h"

#include <atomic>
#include <ctime>
#include <string>

class QWidget;

namespace ovixzentor {
class ICamera;
}

namespace OvixPlayWindow {

class CRecordDownloader;

/// The downloader's states are handled on the thread that reports them: the worker that starts the download, the
/// download's own thread, or whoever stops it.
class DownloadRecordTask : public CBaseDownloadTask {
    Q_OBJECT

public:
    /// The reports count up to this and start again at 0.
    static constexpr int kLastNotifyIndex = 100000;

    DownloadRecordTask(const ovixzentor::ICamera* camera, std::string playbackUri, std::time_t start, std::time_t end,
                       std::string fileName, const std::string& component, const std::string& guid,
                       QWidget* parentWidget, QObject* parent, bool flag, int64_t fileSize,
                       const RecordDownloadTaskOtherParam& options);
    ~DownloadRecordTask() override;

    bool start() override;
    void stop() override;
    protocol::ProgressD getProgress() override;
    /// It does not follow its camera.
    void UpdateElementState(const Param&) override {}

    CRecordDownloader* downloader() const { return m_pDownloader; }

protected:
    bool reportsToCentre() const override { return !m_otherParam.bNoDownloadCenter; }
    /// A task that goes ends its transfer without telling anyone: nothing is left to hear of it.
    void release() override;

private:
    void onUpdateDownload(const CPlaybackDownloadEvent& event);
    void recordFile(const CPlaybackDownloadEvent& event);
    void failed(const CPlaybackDownloadEvent& event);
    int nextNotifyIndex();

    CRecordDownloader* m_pDownloader;
    const ovixzentor::ICamera* m_pElement;
    const std::string m_strPlaybackUri;
    const std::string m_strFileName;
    const std::string m_strComponent;
    const std::string m_strGuid;
    const std::time_t m_nStartTime;
    const std::time_t m_nEndTime;
    QWidget* const m_pParentWidget;
    std::atomic<bool> m_bShowFetchHint{true};
    const int64_t m_nFileSize;
    const RecordDownloadTaskOtherParam m_otherParam;
    std::atomic<int> m_nNotifyIndex{0};
};

} // namespace OvixPlayWindow
