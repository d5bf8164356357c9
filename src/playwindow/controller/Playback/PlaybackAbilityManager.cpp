/*
 * Keeps a list of the players in reverse playback, and answers two questions about cameras that do
 * not touch that list.
 */
#include "PlaybackAbilityManager.h"

#include <FeatureMatrix/FeatureMatrix.h>
#include <ovixzentor/ICamera.h>

#include <algorithm>

namespace OvixPlayWindow {

void CPlaybackAbilityManager::AddReversePlayback(const ReplayCore::CBasePlayback* player)
{
    // Null and a player already in the list are ignored, so one removal undoes any number of
    // additions.
    if (player && !IsReversePlayback(player))
        m_reversePlayers.push_back(player);
}

void CPlaybackAbilityManager::RemoveReversePlayback(const ReplayCore::CBasePlayback* player)
{
    // Removing a player that is not in the list changes nothing.
    m_reversePlayers.erase(std::remove(m_reversePlayers.begin(), m_reversePlayers.end(), player),
                           m_reversePlayers.end());
}

bool CPlaybackAbilityManager::IsReversePlayback(const ReplayCore::CBasePlayback* player) const
{
    return std::find(m_reversePlayers.begin(), m_reversePlayers.end(), player) != m_reversePlayers.end();
}

bool CPlaybackAbilityManager::IsSupportSynchronousPlayback(int accessKind)
{
    return accessKind != ovixzentor::Device::ForwardOnlyPlayback;
}

bool CPlaybackAbilityManager::IsSupportPanoramicView(const ovixzentor::ICamera* camera)
{
    if (!camera)
        return false;
    FeatureMatrix::ChannelInfoAbility ability{std::string()};
    int error = 0;
    // The field is read only after a successful query; a failed one counts as no panoramic view.
    return FeatureMatrix::GetChannelInfoAbility(ability, error, camera->getUserID(0), camera->getChannelNo(), {})
           && ability.panoramicLinkage;
}

} // namespace OvixPlayWindow
