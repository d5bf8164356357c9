#include "PlayLocalFile.h"

#include <Bedrock/ErrorPairs.h>
#include <media/ErrorPair.h>
#include <media/MediaFile.h>
#include <media/Player.h>

namespace AvBridge {

using namespace Bedrock::Error;

struct CPlayLocalFile::OpenFile {
    media::FileInfo info;
    media::Player player;
};

CPlayLocalFile::CPlayLocalFile() = default;
CPlayLocalFile::~CPlayLocalFile() = default;

bool CPlayLocalFile::StartPlay(const std::string& path, WId window, const std::string& /*decryptKey*/)
{
    StopPlay();
    auto file = std::make_unique<OpenFile>();
    if (media::readFileInfo(path, file->info))
        return Fail(kUnreadableFile);

    if (window != kNoWindow)
        file->player.start(path, window, [](const media::PlayerEvent&) {});
    m_pFile = std::move(file);
    return true;
}

void CPlayLocalFile::StopPlay()
{
    m_pFile.reset();
}

std::time_t CPlayLocalFile::GetBegTime() const
{
    return m_pFile ? m_pFile->info.beginTime : -1;
}

std::time_t CPlayLocalFile::GetEndTime() const
{
    return m_pFile ? m_pFile->info.endTime : -1;
}

bool CPlayLocalFile::SnapshotByCBFunc(const std::string& path, int format) const
{
    if (!m_pFile)
        return Fail(kNoPicture);

    const QImage shown = m_pFile->player.picture();
    return media::succeeded(
        media::savePicture(shown.isNull() ? m_pFile->info.cover : shown, path,
                           format == BmpPicture ? media::PictureFormat::Bmp : media::PictureFormat::Jpeg));
}

} // namespace AvBridge
