// The observers of a view or of the view manager, who are told on the notify loop in the order of the changes.
#pragma once

#include <Bedrock/MessageLoop.h>
#include <Bedrock/ObserverList.h>
#include <Bedrock/RunnableMethodFactory.h>

namespace WatchDeckPlugin {

// Notifications that still wait lapse with the notifier.
template <class Observer> class CViewNotifier {
public:
    using Param = typename Observer::Param;

    // Both are false for a null pointer only.
    bool Add(Observer* observer) { return m_observers.Add(observer); }
    bool Remove(Observer* observer)
    {
        m_observers.Remove(observer);
        return observer != nullptr;
    }

    void NotifyObservers(const Param& param)
    {
        Bedrock::CMessageLoopForNotify::Instance()->PostTask(
            m_taskFactory.NewRunnableMethod(&CViewNotifier::OnNotifyObservers, param));
    }

private:
    void OnNotifyObservers(const Param& param)
    {
        m_observers.ForEach([&](Observer& observer) { observer.Update(param); });
    }

    Bedrock::CObserverList<Observer> m_observers;
    Bedrock::CScopedRunnableMethodFactory<CViewNotifier> m_taskFactory{this};
};

} // namespace WatchDeckPlugin
