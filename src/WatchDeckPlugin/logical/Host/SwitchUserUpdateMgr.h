// Tells its observers, on the notify loop, that the host is switching to another user.
#pragma once

#include <Bedrock/ObserverList.h>
#include <Bedrock/RunnableMethodFactory.h>
#include <Bedrock/Singleton.h>
#include <ovixzentor/IBaseObserver.h>

class CSwitchUserMgrUpdateObserver : public virtual ovixzentor::IBaseObserver {
public:
    enum UpdateType : int { StopWorking = 0, UpdateFramePermission = 1 };

    struct Param {
        UpdateType enumUpdateType = StopWorking;
    };

    /// Runs on the notify loop's thread, so it must not touch widgets.
    virtual void Update(const Param& param) = 0;
};

/// May be used from any thread.
class CSwitchUserUpdateMgr : public Bedrock::CSingleton<CSwitchUserUpdateMgr> {
public:
    /// False for null. An observer that is added twice is told twice.
    bool AddObserver(CSwitchUserMgrUpdateObserver* observer);
    /// True also for one that was not registered. Once this returns the observer is not being called.
    bool RemoveObserver(CSwitchUserMgrUpdateObserver* observer);

    /// Returns at once; the notice reaches those who are registered when the loop gets to it.
    bool NotifyStopWorking();

private:
    void NotifyObservers(const CSwitchUserMgrUpdateObserver::Param& param);

    Bedrock::CObserverList<CSwitchUserMgrUpdateObserver> m_observers;
    Bedrock::CScopedRunnableMethodFactory<CSwitchUserUpdateMgr> m_taskFactory{this};
};
