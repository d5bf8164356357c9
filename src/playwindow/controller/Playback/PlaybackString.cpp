#include "PlaybackString.h"

#include <QCoreApplication>

namespace OvixPlayWindow {

QString CPlaybackString::tr(const char* key)
{
    return QCoreApplication::translate("CPlaybackString", key);
}

QString CPlaybackString::GetNoEnoughHDDSpaceString()
{
    return tr(QT_TR_NOOP("NoEnoughHDDSpace"));
}

QString CPlaybackString::GetStartEndTimeErrorString()
{
    return tr(QT_TR_NOOP("TheStartTimeCannotBeEqualOrLargerThanTheEndTime"));
}

QString CPlaybackString::GetUnauthorizedDownloadString()
{
    return tr(QT_TR_NOOP("NoPermissionOnRemoteDownload"));
}

} // namespace OvixPlayWindow
