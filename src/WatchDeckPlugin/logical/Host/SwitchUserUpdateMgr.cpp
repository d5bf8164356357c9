/*
 * Keeps the list of observers and turns a stop notice into one task on the notify loop, which
 * walks the list when it runs.
 */
#include "SwitchUserUpdateMgr.h"

#include <Bedrock/MessageLoop.h>

bool CSwitchUserUpdateMgr::AddObserver(CSwitchUserMgrUpdateObserver* observer)
{
    return m_observers.Add(observer);
}

bool CSwitchUserUpdateMgr::RemoveObserver(CSwitchUserMgrUpdateObserver* observer)
{
    m_observers.Remove(observer);
    return true;
}

bool CSwitchUserUpdateMgr::NotifyStopWorking()
{
    const CSwitchUserMgrUpdateObserver::Param param{CSwitchUserMgrUpdateObserver::StopWorking};
    // The result is that of posting the task and says nothing about whether an observer has been
    // told yet.
    return Bedrock::CMessageLoopForNotify::Instance()->PostTask(
        m_taskFactory.NewRunnableMethod(&CSwitchUserUpdateMgr::NotifyObservers, param));
}

void CSwitchUserUpdateMgr::NotifyObservers(const CSwitchUserMgrUpdateObserver::Param& param)
{
    m_observers.ForEach([&param](CSwitchUserMgrUpdateObserver& observer) { observer.Update(param); });
}
