/*
 * Maps sessions to device GUIDs behind a mutex, and turns a stream id into a connection that tries
 * a key on the device. A caller finds the stream, connects with a key, and then reads the stored
 * answer.
 */
#include "LumoDataMgr.h"

#include <devices/DeviceRegistry.h>

namespace LiveCore {

bool CLumoStream::connect(const std::string& key)
{
    const auto device = devices::CDeviceRegistry::Instance()->find(m_deviceGuid);
    // An absent or faulty device leaves the answer as it was, so an earlier one survives unless
    // `createOrReset` ran first.
    if (!device || device->fault())
        return false;
    m_answer = device->admitStream(key) == devices::StreamAdmission::Admitted;
    return true;
}

// The simulated cloud answers at once.
bool CLumoStream::wait(int /*milliseconds*/) const
{
    return m_answer.has_value();
}

void CLumoDataMgr::add(const std::string& session, const std::string& deviceGuid)
{
    const std::lock_guard lock(m_mutex);
    m_deviceBySession[session] = deviceGuid;
}

void CLumoDataMgr::remove(const std::string& session)
{
    const std::lock_guard lock(m_mutex);
    m_deviceBySession.erase(session);
}

std::string CLumoDataMgr::deviceOfSession(const std::string& session) const
{
    const std::lock_guard lock(m_mutex);
    const auto found = m_deviceBySession.find(session);
    return found == m_deviceBySession.end() ? std::string() : found->second;
}

std::shared_ptr<CLumoStream> CLumoDataMgr::findTackStreamLumo(const std::string& streamId) const
{
    const std::lock_guard lock(m_mutex);
    for (const auto& [session, device] : m_deviceBySession) {
        // Compares the start of the id with the session: "ab1" matches "ab". An empty session
        // would match every id, so it is skipped.
        if (!session.empty() && streamId.compare(0, session.size(), session) == 0)
            return std::make_shared<CLumoStream>(device);
    }
    return nullptr;
}

} // namespace LiveCore
