#include "PlaybackPermission.h"

#include <ScreenModelKit/PermissionManager.h>
#include <ovixzentor/IElement.h>

namespace OvixPlayWindow {
namespace {

using ScreenModelKit::ResourceRight;
namespace Right = ScreenModelKit::Right;

bool verify(ResourceRight right, const std::string& guid, QWidget* parent, bool showTip)
{
    if (guid.empty())
        return false;
    return ScreenModelKit::CPermissionManager::Instance()->verityResPermission(
        right, guid, parent, showTip ? ScreenModelKit::Refusal::Shown : ScreenModelKit::Refusal::Silent);
}

} // namespace

bool CPlaybackPermission::CheckSnapshotPermission(const std::string& guid, QWidget* parent, bool showTip) const
{
    return verify(Right::Snapshot, guid, parent, showTip);
}

bool CPlaybackPermission::CheckSnapshotPermission(const ovixzentor::ElementParam& camera, QWidget* parent,
                                                  bool showTip) const
{
    return verify(Right::Snapshot, camera.strGUID, parent, showTip);
}

bool CPlaybackPermission::CheckPlaybackPermission(const std::string& guid, QWidget* parent, bool showTip) const
{
    return verify(Right::Playback, guid, parent, showTip);
}

bool CPlaybackPermission::CheckPlaybackPermission(const ovixzentor::ElementParam& camera, QWidget* parent,
                                                  bool showTip) const
{
    return verify(Right::Playback, camera.strGUID, parent, showTip);
}

bool CPlaybackPermission::CheckOpenSoundPermission(const std::string& guid, QWidget* parent, bool showTip) const
{
    return verify(Right::Sound, guid, parent, showTip);
}

bool CPlaybackPermission::CheckOpenSoundPermission(const ovixzentor::ElementParam& camera, QWidget* parent,
                                                   bool showTip) const
{
    return verify(Right::Sound, camera.strGUID, parent, showTip);
}

bool CPlaybackPermission::CheckDownloadPermission(const std::string& guid, QWidget* parent, bool showTip) const
{
    return verify(Right::Download, guid, parent, showTip);
}

bool CPlaybackPermission::CheckDownloadPermission(const ovixzentor::IElement* element, QWidget* parent,
                                                  bool showTip) const
{
    return element && verify(Right::Download, element->getGUID(), parent, showTip);
}

bool CPlaybackPermission::CheckRecordPermission(const std::string& guid, QWidget* parent, bool showTip) const
{
    return verify(Right::Clip, guid, parent, showTip);
}

bool CPlaybackPermission::CheckRecordPermission(const ovixzentor::ElementParam& camera, QWidget* parent,
                                                bool showTip) const
{
    return verify(Right::Clip, camera.strGUID, parent, showTip);
}

bool CPlaybackPermission::CheckPrivacyPlaybackPermission(const std::string& guid, QWidget* parent, bool showTip) const
{
    return verify(Right::PrivacyPlayback, guid, parent, showTip);
}

} // namespace OvixPlayWindow
