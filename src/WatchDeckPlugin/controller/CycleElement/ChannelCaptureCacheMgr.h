// The still pictures of the cameras in the cycle editor: fetched from the devices off the GUI thread, kept as files
// under the capture folder, and announced by a signal.
#pragma once

#include <Bedrock/Noncopyable.h>
#include <Bedrock/Singleton.h>
#include <utility_kit/InnerTask.h>

#include <QObject>
#include <QPixmap>
#include <QString>

#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <shared_mutex>
#include <string>
#include <utility>

namespace WatchDeckPlugin {

class CChannelCaptureCacheMgr : public QObject,
                                public Bedrock::CSingleton<CChannelCaptureCacheMgr>,
                                Bedrock::CNoncopyable {
    Q_OBJECT

public:
    /// A channel is asked again only this long after its last picture.
    static constexpr std::int64_t kRequestIntervalSeconds = 10;
    /// Seconds since 1970.
    using Clock = std::function<std::int64_t()>;

    /// The device GUID and the channel's element GUID, joined by a comma.
    static QString MakePictureID(const std::string& deviceGuid, const std::string& elementGuid);
    /// The two GUIDs; none for an ID that has not exactly two non-empty pieces, or that could lead out of the folder.
    static std::optional<std::pair<std::string, std::string>> SplitPictureID(const QString& pictureId);
    /// Where the picture of the ID is kept.
    static QString PicturePath(const QString& pictureId);

    /// Queues a fetch on the pool, answered by signalPicDownloaded; false when it cannot be queued.
    bool RequestPicture(const QString& pictureId, int width, int height, bool flag);
    /// The kept bytes; empty when there are none. From any thread.
    std::string getPictureByID(const QString& pictureId) const;

    /// On a pool thread: the kept picture first, then, unless the channel was asked less than ten seconds ago, the
    /// device's, which is kept when it comes.
    void requestPictureAndInsertCacheEIT(const QString& pictureId, int width, int height, bool flag);
    bool savePicToLocal(const std::string& bytes, const std::string& path);

    /// For tests: replaces the clock of the ten-second rule, and forgets the times of the last requests.
    void SetClock(Clock clock);

signals:
    /// From a pool thread. A null pixmap when there is neither a kept nor a fetched picture.
    void signalPicDownloaded(const QString& qstrPicID, const QPixmap& pixmap = QPixmap());

private:
    friend class Bedrock::CSingleton<CChannelCaptureCacheMgr>;
    CChannelCaptureCacheMgr() = default;

    std::int64_t now() const;
    bool askedRecently(const std::string& elementGuid) const;

    mutable std::shared_mutex m_fileLock;
    // Only the pool's one capture worker uses these, apart from the clock that tests set while it is idle.
    mutable std::mutex m_timesMutex;
    std::map<std::string, std::int64_t> m_lastRequestTimes;
    Clock m_clock;
};

/// One fetch, on the pool's capture worker; such jobs run one after another and are never stolen.
class CCycleChannelCaptureTask : public utility_kit::CInnerTask {
public:
    CCycleChannelCaptureTask(QString pictureId, bool flag, int width, int height);
    void run() override;

private:
    QString m_pictureId;
    bool m_flag;
    int m_width;
    int m_height;
};

} // namespace WatchDeckPlugin
