// Something with a GUID that can be deleted while others still hold it, and the task that frees it afterwards.
#pragma once

#include <Bedrock/RefCounted.h>
#include <Bedrock/Task.h>

#include <string>

namespace WatchDeckPlugin {

class CEntity : public Bedrock::CRefCountedThreadSafe<CEntity> {
public:
    explicit CEntity(std::string guid) : m_guid(std::move(guid)) {}
    virtual ~CEntity() = default;

    std::string GetGUID() const { return m_guid; }
    bool IsAlive() const { return m_alive; }

private:
    friend class CDestroyEntityTask;

    std::atomic<bool> m_alive = true;
    const std::string m_guid;
};

// Marks an entity as deleted and holds it until nobody else does, so that it is freed on the notify loop.
class CDestroyEntityTask : public Bedrock::CDelayTask {
public:
    static void Post(Bedrock::CRefPtr<CEntity> entity);

    explicit CDestroyEntityTask(Bedrock::CRefPtr<CEntity> entity);

    void Run() override;

private:
    Bedrock::CRefPtr<CEntity> m_pEntity;
};

} // namespace WatchDeckPlugin
