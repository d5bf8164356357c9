/*
 * Keeps the open sessions by name with their listeners, in one feature that also holds whether the
 * device is reached only through the cloud. Opening, closing and ending change the map, and
 * admission checks a name against it.
 */
#include "CloudSessions.h"

#include <Bedrock/ErrorPairs.h>

namespace devices {

using namespace Bedrock::Error;

void CCloudSessions::setOnlyThroughCloud(bool only)
{
    m_sessions.adjust([only](CloudSessions& state) { state.onlyThroughCloud = only; });
}

Refusal CCloudSessions::open(const std::string& session, CloudSessions::EndListener listener)
{
    if (session.empty())
        return kInvalidParameter;
    return m_sessions.change([&](CloudSessions& state) -> Refusal {
        // A name that is already open gets the new listener in place of the old one, which is not
        // called.
        state.open[session] = std::move(listener);
        ++state.openedCount;
        state.lastOpened = session;
        return {};
    });
}

void CCloudSessions::close(const std::string& session)
{
    m_sessions.adjust([&session](CloudSessions& state) { state.open.erase(session); });
}

Refusal CCloudSessions::admit(const std::string& session) const
{
    const CloudSessions state = m_sessions.state();
    if (!state.onlyThroughCloud)
        return {};
    if (session.empty())
        return kNoCloudSession;
    return state.open.count(session) ? Refusal() : kCloudSessionEnded;
}

void CCloudSessions::endAll(ErrorCode reason)
{
    std::map<std::string, CloudSessions::EndListener> ended;
    // The swap leaves the map empty, so each listener is taken only once.
    m_sessions.adjust([&ended](CloudSessions& state) { ended.swap(state.open); });
    // Outside the lock: a listener may open a new session at once.
    for (const auto& [session, listener] : ended) {
        if (listener)
            listener(reason);
    }
}

} // namespace devices
