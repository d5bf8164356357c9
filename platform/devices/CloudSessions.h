// The consumer cloud's side of a device: the sessions that it opens for clients, within which a device that is reached
// only through the cloud hands out the media of its records.
#pragma once

#include "Feature.h"

#include <functional>
#include <map>
#include <string>

namespace devices {

struct CloudSessions {
    /// A client hears through this when the cloud ends its session, with the reason.
    using EndListener = std::function<void(Bedrock::Error::ErrorCode reason)>;

    /// A device reached only through the cloud refuses media outside a session; any other also answers direct requests.
    bool onlyThroughCloud = false;
    std::map<std::string, EndListener> open;
    /// For tests: how many sessions were opened, and the last one.
    unsigned openedCount = 0;
    std::string lastOpened;
};

/// Every operation may be called from any thread.
class CCloudSessions {
public:
    explicit CCloudSessions(const CConnection& connection) : m_sessions(connection) {}

    void setOnlyThroughCloud(bool only);
    bool isOnlyThroughCloud() const { return m_sessions.state().onlyThroughCloud; }

    /// The client names the session; the listener may be empty. Refused while the device is offline, for a camera that
    /// is only a stream address, or with what failWith gave.
    Refusal open(const std::string& session, CloudSessions::EndListener listener);
    /// The client is done with it. A session that is not open is passed over.
    void close(const std::string& session);
    /// Whether media may go out in this session: always for a device that also answers directly; otherwise
    /// `kNoCloudSession` without one and `kCloudSessionEnded` for one that is not open.
    Refusal admit(const std::string& session) const;

    /// The cloud ends every open session, as when they run out, and tells each client; new ones can be opened.
    void endAll(Bedrock::Error::ErrorCode reason);
    /// The cloud opens no session until called without one.
    void failWith(Refusal error) { m_sessions.failWith(error); }
    CloudSessions state() const { return m_sessions.state(); }

private:
    CFeature<CloudSessions> m_sessions;
};

} // namespace devices
