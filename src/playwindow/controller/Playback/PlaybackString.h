// The translated messages that playback and downloads share.
#pragma once

#include <QString>

namespace OvixPlayWindow {

class CPlaybackString {
public:
    virtual ~CPlaybackString() = default;

    static QString GetNoEnoughHDDSpaceString();
    static QString GetStartEndTimeErrorString();
    static QString GetUnauthorizedDownloadString();
    /// Any key, in the same context.
    static QString tr(const char* key);
};

} // namespace OvixPlayWindow
