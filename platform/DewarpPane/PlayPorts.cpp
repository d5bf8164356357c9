/*
 * Keeps a map from port to borrowed player pointer behind one mutex, which also stays held while a
 * caller's work runs.
 */
#include "PlayPorts.h"

#include <media/Player.h>

#include <map>
#include <mutex>

namespace dewarppane {
namespace {

std::mutex portsMutex;
std::map<int, media::Player*> players;

} // namespace

void registerPort(int port, media::Player* player)
{
    const std::lock_guard lock(portsMutex);
    players[port] = player;
}

void unregisterPort(int port)
{
    const std::lock_guard lock(portsMutex);
    const auto found = players.find(port);
    if (found == players.end())
        return;
    found->second->removeAllViews();
    players.erase(found);
}

bool withPlayer(int port, const std::function<void(media::Player&)>& work)
{
    // The mutex is not recursive, so `work` must not call back into these three functions on the
    // same thread.
    const std::lock_guard lock(portsMutex);
    const auto found = players.find(port);
    if (found == players.end())
        return false;
    work(*found->second);
    return true;
}

} // namespace dewarppane
