// The cloud streams of the running previews, through which a client asks whether a stream key opens one.
#pragma once

#include <Bedrock/Singleton.h>

#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

namespace LiveCore {

/// One connection to a cloud stream, made to try a key. For one thread at a time.
class CLumoStream {
public:
    explicit CLumoStream(std::string deviceGuid) : m_deviceGuid(std::move(deviceGuid)) {}

    /// Forgets the answer to an earlier key.
    void createOrReset() { m_answer.reset(); }
    /// False when the stream cannot be reached.
    bool connect(const std::string& key);
    /// Whether the answer has come within that many milliseconds.
    bool wait(int milliseconds) const;
    bool isStreamKeyCorrect() const { return m_answer.value_or(false); }

private:
    const std::string m_deviceGuid;
    std::optional<bool> m_answer;
};

/// Every operation may be called from any thread.
class CLumoDataMgr : public Bedrock::CSingleton<CLumoDataMgr> {
public:
    /// A stream's id is the session followed by its stream type.
    void add(const std::string& session, const std::string& deviceGuid);
    void remove(const std::string& session);
    /// The GUID of the device that a running preview's session reaches; empty for a session that none has.
    std::string deviceOfSession(const std::string& session) const;
    /// Null for a stream that no running preview has.
    std::shared_ptr<CLumoStream> findTackStreamLumo(const std::string& streamId) const;

private:
    mutable std::mutex m_mutex;
    std::map<std::string, std::string> m_deviceBySession;
};

} // namespace LiveCore
