#include "UserDataPath.h"

#include <Bedrock/Logger.h>

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace utilkitlib {
namespace {

std::string withSeparator(const QString& folder)
{
    const QString absolute = QDir(folder).absolutePath();
    return (absolute.endsWith('/') ? absolute : absolute + '/').toStdString();
}

std::string defaultRoot()
{
    return withSeparator(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + "/watchdeck");
}

} // namespace

bool CUserDataPath::setRootPath(const std::string& folder)
{
    {
        const std::lock_guard lock(m_mutex);
        m_chosenRoot = folder.empty() ? folder : withSeparator(QString::fromStdString(folder));
    }
    const QFileInfo root(QString::fromStdString(rootPath()));
    return root.isDir() && root.isWritable();
}

std::string CUserDataPath::folder(const char* name) const
{
    const std::lock_guard lock(m_mutex);
    std::string path = (m_chosenRoot.empty() ? defaultRoot() : m_chosenRoot) + name;
    if (!QDir().mkpath(QString::fromStdString(path)))
        LOG_ERROR("Cannot create the data folder [%s].", path.c_str());
    return path;
}

} // namespace utilkitlib
