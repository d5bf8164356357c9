#include "File.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

namespace OvixGUIToolkit {

QString CFile::ReadAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

QString GetTargetPathFile(const QString& relativePath)
{
    return QDir(QCoreApplication::applicationDirPath()).absoluteFilePath(relativePath);
}

} // namespace OvixGUIToolkit
