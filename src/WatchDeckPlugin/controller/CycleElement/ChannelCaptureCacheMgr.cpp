#include "ChannelCaptureCacheMgr.h"

#include <Bedrock/Error.h>
#include <Bedrock/Logger.h>
#include <Bedrock/StringUtil.h>
#include <MessageBus/GetChannelPictureComm.h>
#include <UtilityKit/UserDataPath.h>
#include <utility_kit/ThreadPoolStealModel.h>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QSaveFile>

#include <new>

namespace WatchDeckPlugin {
namespace {

constexpr char kCacheFolder[] = "CycleElements/";
constexpr char kPictureSuffix[] = ".jpg";

QString cacheFolder()
{
    const std::string capture = Bedrock::LocalToUTF8(utilkitlib::CUserDataPath::Instance()->capturePath());
    return QString::fromStdString(capture) + kCacheFolder;
}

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

QString CChannelCaptureCacheMgr::MakePictureID(const std::string& deviceGuid, const std::string& elementGuid)
{
    return QString::fromStdString(deviceGuid + "," + elementGuid);
}

std::optional<std::pair<std::string, std::string>> CChannelCaptureCacheMgr::SplitPictureID(const QString& pictureId)
{
    // The ID names a file of the cache folder, so nothing in it may lead into another folder.
    if (pictureId.contains('/') || pictureId.contains('\\') || pictureId.contains(QChar(0)))
        return std::nullopt;
    const QStringList pieces = pictureId.split(',', Qt::SkipEmptyParts);
    if (pieces.size() != 2)
        return std::nullopt;
    return std::make_pair(pieces[0].toStdString(), pieces[1].toStdString());
}

QString CChannelCaptureCacheMgr::PicturePath(const QString& pictureId)
{
    return cacheFolder() + pictureId + kPictureSuffix;
}

bool CChannelCaptureCacheMgr::RequestPicture(const QString& pictureId, int width, int height, bool flag)
{
    std::unique_ptr<CCycleChannelCaptureTask> task(new (std::nothrow)
                                                       CCycleChannelCaptureTask(pictureId, flag, width, height));
    if (!task)
        return false;
    utility_kit::CThreadPoolStealModel::Instance()->AddTask(std::move(task));
    return true;
}

std::string CChannelCaptureCacheMgr::getPictureByID(const QString& pictureId) const
{
    if (pictureId.contains('/') || pictureId.contains('\\'))
        return {};
    const std::shared_lock lock(m_fileLock);
    if (!QDir(cacheFolder()).exists()) {
        LOG_ERROR("[log2.0]CChannelCaptureCacheMgr::getPictureByID::Filed to open the folder %s.",
                  qPrintable(cacheFolder()));
        return {};
    }
    QFile file(PicturePath(pictureId));
    if (!file.exists()) {
        LOG_ERROR("[log2.0]CChannelCaptureCacheMgr::getPictureByID::Filed to find %s.", qPrintable(file.fileName()));
        return {};
    }
    if (!file.open(QIODevice::ReadOnly)) {
        LOG_ERROR("[log2.0]CChannelCaptureCacheMgr::getPictureByID::Filed to open the file, error code: %d.",
                  static_cast<int>(file.error()));
        return {};
    }
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        LOG_ERROR("[log2.0]CChannelCaptureCacheMgr::getPictureByID::Filed to read the file, error code: %d.",
                  static_cast<int>(file.error()));
        return {};
    }
    return bytes.toStdString();
}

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
    if (askedRecently(elementGuid))
        return;

    std::string fetched;
    const bool ok = msgbus::CGetChannelPictureComm::request(fetched, deviceGuid, elementGuid);
    if (ok) {
        {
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
        const std::unique_lock lock(m_fileLock);
        QDir().mkpath(cacheFolder());
        savePicToLocal(fetched, PicturePath(pictureId).toStdString());
    }
}

bool CChannelCaptureCacheMgr::savePicToLocal(const std::string& bytes, const std::string& path)
{
    // Written aside and moved into place, so that a reader never sees half a picture.
    QSaveFile file(QString::fromStdString(path));
    if (!file.open(QIODevice::WriteOnly)) {
        LOG_ERROR("[log2.0]CChannelCaptureCacheMgr::savePicToLocal::Filed to open the file, error code: %d.",
                  static_cast<int>(file.error()));
        return false;
    }
    if (file.write(bytes.data(), static_cast<qint64>(bytes.size())) != static_cast<qint64>(bytes.size())
        || !file.commit()) {
        LOG_ERROR("[log2.0]CChannelCaptureCacheMgr::savePicToLocal::Filed to write the file, error code: %d.",
                  static_cast<int>(file.error()));
        return false;
    }
    return true;
}

void CChannelCaptureCacheMgr::SetClock(Clock clock)
{
    const std::lock_guard times(m_timesMutex);
    m_clock = std::move(clock);
    m_lastRequestTimes.clear();
}

std::int64_t CChannelCaptureCacheMgr::now() const
{
    return m_clock ? m_clock() : QDateTime::currentSecsSinceEpoch();
}

bool CChannelCaptureCacheMgr::askedRecently(const std::string& elementGuid) const
{
    const std::lock_guard times(m_timesMutex);
    const auto last = m_lastRequestTimes.find(elementGuid);
    return last != m_lastRequestTimes.end() && last->second > now() - kRequestIntervalSeconds;
}

CCycleChannelCaptureTask::CCycleChannelCaptureTask(QString pictureId, bool flag, int width, int height)
    : utility_kit::CInnerTask(1), m_pictureId(std::move(pictureId)), m_flag(flag), m_width(width), m_height(height)
{
}

void CCycleChannelCaptureTask::run()
{
    CChannelCaptureCacheMgr::Instance()->requestPictureAndInsertCacheEIT(m_pictureId, m_width, m_height, m_flag);
}

} // namespace WatchDeckPlugin
