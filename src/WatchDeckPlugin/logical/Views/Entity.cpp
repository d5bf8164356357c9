#include "Entity.h"

#include <Bedrock/MessageLoop.h>

namespace WatchDeckPlugin {
namespace {

constexpr std::chrono::milliseconds kDestroyDelay{500};

} // namespace

void CDestroyEntityTask::Post(Bedrock::CRefPtr<CEntity> entity)
{
    Bedrock::CMessageLoopForNotify::Instance()->PostDelayTask(std::make_unique<CDestroyEntityTask>(std::move(entity)));
}

CDestroyEntityTask::CDestroyEntityTask(Bedrock::CRefPtr<CEntity> entity)
    : CDelayTask(kDestroyDelay), m_pEntity(std::move(entity))
{
    m_pEntity->m_alive = false;
}

void CDestroyEntityTask::Run()
{
    if (m_pEntity->RefCount() > 1)
        Post(std::move(m_pEntity));
}

} // namespace WatchDeckPlugin
