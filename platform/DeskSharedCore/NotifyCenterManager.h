// The client's notice board: the host posts what happened to the site, and components that registered hear of it.
#pragma once

#include <Bedrock/ObserverList.h>
#include <Bedrock/Singleton.h>
#include <JSONStruct/JSONStruct.h>
#include <ovixzentor/IBaseObserver.h>

#include <memory>
#include <string>

namespace desksharedcore {

struct NotifyCenterMessage {
    std::string name;
    std::shared_ptr<protocol::IJSONStruct> payload;
};

class INotifyCenterManagerObserver : public virtual ovixzentor::IBaseObserver {
public:
    /// Called on the notify loop's thread, in the order of the posts.
    virtual void Update(const NotifyCenterMessage& message) = 0;
};

/// Every operation may be called from any thread.
class CNotifyCenterManager : public Bedrock::CSingleton<CNotifyCenterManager> {
public:
    bool RegisterObserver(INotifyCenterManagerObserver* observer) { return m_observers.Add(observer); }
    /// Once it returns, the observer is called no more; it waits for a call that is under way.
    bool SyncUnregisterObserver(INotifyCenterManagerObserver* observer) { return m_observers.Remove(observer); }

    /// Tells the observers later, on the notify loop.
    void Post(NotifyCenterMessage message);

private:
    void tell(const NotifyCenterMessage& message);

    Bedrock::CObserverList<INotifyCenterManagerObserver> m_observers;
};

} // namespace desksharedcore
