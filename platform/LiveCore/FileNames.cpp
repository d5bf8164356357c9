/*
 * Builds a file path from a cleaned camera name and the local time, moving the time on by a
 * millisecond until no file has that path.
 */
#include "FileNames.h"

#include <Bedrock/FileUtil.h>

#include <QDateTime>
#include <QRegularExpression>

namespace LiveCore {
namespace {

// Leaves room for three times in a file name of 255 bytes.
constexpr int kMaxNameLength = 60;

std::string fitForFileName(const std::string& name)
{
    // A leading dot, path separators, characters that Windows forbids and control characters each
    // become a dash: "../a:b" gives "-.-a-b".
    static const QRegularExpression unfit(R"(^\.|[/\\:*?"<>|\x00-\x1f])");
    return QString::fromStdString(name).replace(unfit, "-").left(kMaxNameLength).toStdString();
}

} // namespace

std::string newFilePath(const std::string& folder, const std::string& cameraName, const char* extension)
{
    const std::string stem = folder + fitForFileName(cameraName) + '_';
    for (QDateTime time = QDateTime::currentDateTime();; time = time.addMSecs(1)) {
        std::string path = stem + time.toString("yyyyMMddhhmmsszzz").toStdString() + extension;
        if (!Bedrock::FileUtil::Exists(path))
            return path;
    }
}

} // namespace LiveCore
