#include "File.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <dlfcn.h>

namespace OvixGUIToolkit {

QString CFile::ReadAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

QString GetTargetPathFile(const QString& relativePath)
{
    // Found from this library, because the program that loads the plug-in may be installed anywhere.
    Dl_info library{};
    dladdr(reinterpret_cast<void*>(&GetTargetPathFile), &library);
    const QDir libraryFolder = QFileInfo(QFile::decodeName(library.dli_fname)).absoluteDir();
    return QDir::cleanPath(libraryFolder.filePath("../share/watchdeck/" + relativePath));
}

} // namespace OvixGUIToolkit
