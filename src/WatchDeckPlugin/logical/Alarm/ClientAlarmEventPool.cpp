/*
 * Builds an event in two steps, a raw block taken from the shared pool and then construction in
 * place, and ends it by destroying it back into that pool.
 */
#include "ClientAlarmEventPool.h"

namespace WatchDeckPlugin {

CClientAlarmEventPool::CClientAlarmEventPool(const ClientAlarmEventData& record)
    : m_strAux1(record.strAux1), m_iAlarmType(record.iAlarmType), m_llAux7(record.llAux7),
      m_strAuxText(record.strAuxText), m_strAux3(record.strAux3), m_strAux5(record.strAux5), m_iAux4(record.iAux4),
      m_iAux6(record.iAux6), m_iAlarmState(record.iAlarmState), m_strAux2(record.strAux2),
      m_iEventKind(record.iEventKind), m_strSourceGUID(record.strSourceGUID), m_vecLinkedGUIDs(record.vecLinkedGUIDs)
{
}

CClientAlarmEventPool* CClientAlarmEventPool::CreateAlarmEvent(const ClientAlarmEventData* record)
{
    CClientAlarmEventPool* block = TakeBlock();
    try {
        return new (block) CClientAlarmEventPool(*record);
    } catch (...) {
        // Copying the strings can throw, and the block then holds no event, so it goes back
        // without a destructor being run.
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
