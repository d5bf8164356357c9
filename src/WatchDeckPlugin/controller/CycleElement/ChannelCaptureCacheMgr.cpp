/*
 * Fetches channel pictures in pool tasks and keeps them as files, so that a stored picture can be
 * shown while a new one is on its way. RequestPicture queues a task whose run calls
 * requestPictureAndInsertCacheEIT on the singleton: it reports the stored picture, fetches a fresh
 * one unless the element was fetched lately, reports that and writes it down. Results come back
 * through signalPicDownloaded. One lock guards the files, shared for reading, and a separate mutex
 * guards the request times and the clock.
 */
#include "ChannelCaptureCacheMgr.h"

#include <Bedrock/Error.h>
#include <Bedrock/Logger.h>
#include <Bedrock/StringUtil.h>
#include <Kvx/Kvx.h>
#include <MessageBus/GetChannelPictureComm.h>
#include <UtilityKit/UserDataPath.h>
#include <utility_kit/ThreadPoolStealModel.h>

#include <QDateTime>

#include <new>

namespace WatchDeckPlugin {
namespace {

constexpr char kCacheFolder[] = "CycleElements/";
constexpr char kPictureSuffix[] = ".jpg";

// The path is UTF-8 text here and is turned back into the local encoding for the Kvx calls. The
// folder name is appended directly, so the capture path has to bring its own trailing separator.
QString cacheFolder()
{
    const std::string capture = Bedrock::LocalToUTF8(utilkitlib::CUserDataPath::Instance()->capturePath());
    return QString::fromStdString(capture) + kCacheFolder;
}

constexpr int kReadFlags = KVX_FILE_READ;
// Truncating matters when the new picture is smaller than the old one, whose tail would otherwise
// stay in the file.
constexpr int kWriteFlags = KVX_FILE_WRITE | KVX_FILE_CREATE | KVX_FILE_TRUNCATE;

// Every folder on the way to the file, each made if it is missing.
void makeFoldersAlong(const std::string& path)
{
    // The search starts at 1 so that a leading slash does not give an empty name. "/a/b/c.jpg"
    // makes "/a" and "/a/b"; what follows the last slash is the file itself.
    for (std::size_t slash = path.find_first_of("/\\", 1); slash != std::string::npos;
         slash = path.find_first_of("/\\", slash + 1))
        Kvx_MakeDir(path.substr(0, slash));
}

// Bytes that are no picture give a null pixmap. With both sizes above 0 the picture is fitted into
// the box, so 1920 by 1080 asked for as 320 by 320 becomes 320 by 180; otherwise it keeps its own
// size.
QPixmap scaledPicture(const std::string& bytes, int width, int height)
{
    QPixmap pixmap;
    if (!pixmap.loadFromData(reinterpret_cast<const uchar*>(bytes.data()), static_cast<uint>(bytes.size())))
        return {};
    if (width > 0 && height > 0)
        return pixmap.scaled(width, height, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    return pixmap;
}

} // namespace

// SplitPictureID divides at the comma, so neither GUID may contain one.
QString CChannelCaptureCacheMgr::MakePictureID(const std::string& deviceGuid, const std::string& elementGuid)
{
    return QString::fromStdString(deviceGuid + "," + elementGuid);
}

std::optional<std::pair<std::string, std::string>> CChannelCaptureCacheMgr::SplitPictureID(const QString& pictureId)
{
    // The ID names a file of the cache folder, so nothing in it may lead into another folder.
    if (pictureId.contains('/') || pictureId.contains('\\') || pictureId.contains(QChar(0)))
        return std::nullopt;
    // Empty parts are dropped before counting: "a," leaves one piece and "a,b,c" three, and both
    // are refused.
    const QStringList pieces = pictureId.split(',', Qt::SkipEmptyParts);
    if (pieces.size() != 2)
        return std::nullopt;
    return std::make_pair(pieces[0].toStdString(), pieces[1].toStdString());
}

QString CChannelCaptureCacheMgr::PicturePath(const QString& pictureId)
{
    return cacheFolder() + pictureId + kPictureSuffix;
}

// True means only that the task was queued; a failed allocation gives false. The ID is not looked
// at here, and a malformed one ends the task without a signal.
bool CChannelCaptureCacheMgr::RequestPicture(const QString& pictureId, int width, int height, bool flag)
{
    std::unique_ptr<CCycleChannelCaptureTask> task(new (std::nothrow)
                                                       CCycleChannelCaptureTask(pictureId, flag, width, height));
    if (!task)
        return false;
    utility_kit::CThreadPoolStealModel::Instance()->AddTask(std::move(task));
    return true;
}

// An empty result stands for any failure and for an empty file alike; the caller takes it as
// nothing stored.
std::string CChannelCaptureCacheMgr::getPictureByID(const QString& pictureId) const
{
    if (pictureId.contains('/') || pictureId.contains('\\'))
        return {};
    // Held until the return, so that a picture which another task is writing is not read half
    // done. Other readers may go on meanwhile.
    const std::shared_lock lock(m_fileLock);
    const Kvx_Handle folder = Kvx_OpenDir(Bedrock::UTF8ToLocal(cacheFolder().toStdString()));
    if (folder == KVX_ERROR) {
        LOG_ERROR("[log2.0]CChannelCaptureCacheMgr::getPictureByID::Filed to Kvx_OpenDir, kvx error code: %d.",
                  Kvx_GetLastError());
        return {};
    }
    // The record is zeroed and takes at most one character less than its field holds, so the name
    // stays terminated. A name that had to be cut is refused before the search, as it would no
    // longer name this picture.
    Kvx_FindRecord record{};
    const std::string name = Bedrock::UTF8ToLocal((pictureId + kPictureSuffix).toStdString());
    name.copy(record.name, sizeof(record.name) - 1);
    if (name.size() >= sizeof(record.name) || Kvx_FindFileInDir(folder, record) == KVX_ERROR) {
        LOG_ERROR("[log2.0]CChannelCaptureCacheMgr::getPictureByID::Filed to Kvx_FindFileInDir, kvx error code: %d.",
                  Kvx_GetLastError());
        Kvx_CloseDir(folder);
        return {};
    }
    Kvx_CloseDir(folder);

    const Kvx_Handle file =
        Kvx_OpenFile(Bedrock::UTF8ToLocal(PicturePath(pictureId).toStdString()), kReadFlags, KVX_ATTR_READABLE);
    if (file == KVX_ERROR) {
        LOG_ERROR("[log2.0]CChannelCaptureCacheMgr::getPictureByID::Filed to Kvx_OpenFile, kvx error code: %d.",
                  Kvx_GetLastError());
        return {};
    }
    std::int64_t size = 0;
    std::string bytes;
    if (Kvx_FileStat(file, size) == KVX_ERROR || size < 0) {
        Kvx_CloseFile(file);
        return {};
    }
    bytes.resize(static_cast<std::size_t>(size));
    std::size_t read = 0;
    if (Kvx_ReadFile(file, bytes.data(), bytes.size(), read) == KVX_ERROR) {
        LOG_ERROR("[log2.0]CChannelCaptureCacheMgr::getPictureByID::Filed to Kvx_ReadFile, kvx error code: %d.",
                  Kvx_GetLastError());
        Kvx_CloseFile(file);
        return {};
    }
    Kvx_CloseFile(file);
    // The read may deliver fewer bytes than the file size promised; the unused end of the buffer
    // is cut off.
    bytes.resize(read);
    return bytes;
}

// One request may signal twice, first with the stored picture and again after the fetch. When the
// fetch fails, the second signal carries the stored picture once more, or a null pixmap if there
// was none.
void CChannelCaptureCacheMgr::requestPictureAndInsertCacheEIT(const QString& pictureId, int width, int height,
                                                              bool /*flag*/)
{
    const auto guids = SplitPictureID(pictureId);
    if (!guids)
        return;
    const auto& [deviceGuid, elementGuid] = *guids;

    QPixmap pixmap;
    const std::string cached = getPictureByID(pictureId);
    if (!cached.empty()) {
        pixmap = scaledPicture(cached, width, height);
        emit signalPicDownloaded(pictureId, pixmap);
    }
    // Comes after the stored picture was reported, so a request within the interval still gets
    // that one. With nothing stored it ends here without a signal.
    if (askedRecently(elementGuid))
        return;

    std::string fetched;
    const bool ok = msgbus::CGetChannelPictureComm::request(fetched, deviceGuid, elementGuid);
    if (ok) {
        {
            // Only a successful fetch is noted, so after a failure the next request may try again
            // at once. The mutex has to cover now() as well, which reads the clock.
            const std::lock_guard times(m_timesMutex);
            m_lastRequestTimes[elementGuid] = now();
        }
        pixmap = scaledPicture(fetched, width, height);
    } else {
        const Bedrock::Error::ErrorCode error = Bedrock::Error::GetLastError();
        LOG_ERROR("Failed to CGetChannelPictureComm::request. [error-%d-%d].", static_cast<int>(error.module),
                  static_cast<int>(error.code));
    }
    emit signalPicDownloaded(pictureId, pixmap);

    if (ok) {
        // The picture has been reported by now, so its display does not wait for the disk. The
        // exclusive lock spans the folders and the file and keeps readers out until the writing is
        // over.
        const std::unique_lock lock(m_fileLock);
        const std::string path = PicturePath(pictureId).toStdString();
        makeFoldersAlong(Bedrock::UTF8ToLocal(path));
        savePicToLocal(fetched, path);
    }
}

bool CChannelCaptureCacheMgr::savePicToLocal(const std::string& bytes, const std::string& path)
{
    const std::string localPath = Bedrock::UTF8ToLocal(path);
    const Kvx_Handle file = Kvx_OpenFile(localPath, kWriteFlags, KVX_ATTR_WRITABLE);
    if (file == KVX_ERROR) {
        LOG_ERROR("[log2.0]CChannelCaptureCacheMgr::savePicToLocal::Filed to Kvx_OpenFile, kvx error code: %d.",
                  Kvx_GetLastError());
        return false;
    }
    std::size_t written = 0;
    if (Kvx_WriteFile(file, bytes.data(), bytes.size(), written) == KVX_ERROR) {
        // Taken at once, as deleting and closing the file may replace the last error.
        const int error = Kvx_GetLastError();
        // Half a picture is worse than none: the next fetch writes it anew.
        Kvx_DeleteFile(localPath);
        Kvx_CloseFile(file);
        LOG_ERROR("[log2.0]CChannelCaptureCacheMgr::savePicToLocal::Filed to Kvx_WriteFile, kvx error code: %d.",
                  error);
        return false;
    }
    Kvx_CloseFile(file);
    return true;
}

void CChannelCaptureCacheMgr::SetClock(Clock clock)
{
    // Times noted by the old clock cannot be compared with those of the new one, so they are
    // dropped and each element may be fetched again. An empty clock brings the system time back.
    const std::lock_guard times(m_timesMutex);
    m_clock = std::move(clock);
    m_lastRequestTimes.clear();
}

// Takes no lock itself: its callers already hold m_timesMutex, which also guards m_clock.
std::int64_t CChannelCaptureCacheMgr::now() const
{
    return m_clock ? m_clock() : QDateTime::currentSecsSinceEpoch();
}

bool CChannelCaptureCacheMgr::askedRecently(const std::string& elementGuid) const
{
    const std::lock_guard times(m_timesMutex);
    const auto last = m_lastRequestTimes.find(elementGuid);
    // With an interval of 60 and a fetch at second 100, the element counts as recent up to second
    // 159 and may be fetched again at 160.
    return last != m_lastRequestTimes.end() && last->second > now() - kRequestIntervalSeconds;
}

// The task keeps its own copy of the ID, since it may run long after RequestPicture has returned.
CCycleChannelCaptureTask::CCycleChannelCaptureTask(QString pictureId, bool flag, int width, int height)
    : utility_kit::CInnerTask(1), m_pictureId(std::move(pictureId)), m_flag(flag), m_width(width), m_height(height)
{
}

void CCycleChannelCaptureTask::run()
{
    CChannelCaptureCacheMgr::Instance()->requestPictureAndInsertCacheEIT(m_pictureId, m_width, m_height, m_flag);
}

} // namespace WatchDeckPlugin
