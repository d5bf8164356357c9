// Tells which picture a row of a tree shows.
#pragma once

#include <ScreenModelKit/LogicIcon.h>

#include <QDirIterator>
#include <QIcon>
#include <QModelIndex>

namespace test {

/// The file name of the picture under a role.
inline QString pictureOf(const QModelIndex& index, int role = Qt::DecorationRole)
{
    using ScreenModelKit::CLogicIcon;
    const QVariant value = index.data(role);
    if (value.value<QIcon>().isNull() && value.value<QPixmap>().isNull())
        return "none";
    for (QDirIterator files(":/OvixZentor", {"*.svg"}, QDir::Files, QDirIterator::Subdirectories); files.hasNext();) {
        const QByteArray path = files.next().toUtf8();
        if (value.value<QIcon>().cacheKey() == CLogicIcon::GetIcon(path).cacheKey()
            || value.value<QPixmap>().cacheKey() == CLogicIcon::GetPixmap(path).cacheKey())
            return files.fileInfo().baseName();
    }
    return "unknown";
}

} // namespace test
