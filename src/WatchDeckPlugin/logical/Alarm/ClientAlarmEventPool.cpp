#include "ClientAlarmEventPool.h"

namespace WatchDeckPlugin {

CClientAlarmEventPool* CClientAlarmEventPool::CreateAlarmEvent(const ClientAlarmEventData* record)
{
    CClientAlarmEventPool* block = TakeBlock();
    try {
        return new (block) CClientAlarmEventPool(*record);
    } catch (...) {
        ReturnBlock(block);
        throw;
    }
}

bool CClientAlarmEventPool::Release(CClientAlarmEventPool* event)
{
    if (!event)
        return false;
    Destroy(event);
    return true;
}

} // namespace WatchDeckPlugin
