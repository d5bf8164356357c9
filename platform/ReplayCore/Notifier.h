// Tells a subject's observers on the notification thread, and never once they have unregistered.
#pragma once

#include <Bedrock/MessageLoop.h>
#include <Bedrock/ObserverList.h>

#include <memory>

namespace ReplayCore {

template <class Observer> class CNotifier {
public:
    using Param = typename Observer::Param;

    void add(Observer* observer) { m_observers->Add(observer); }
    /// When it returns, the observer is not being called and is never called again.
    void remove(Observer* observer) { m_observers->Remove(observer); }

    /// Any thread may post; the reports keep their order.
    void post(Param param) const
    {
        Bedrock::CMessageLoopForNotify::Instance()->PostTask(
            Bedrock::MakeTask([weakObservers = std::weak_ptr(m_observers), param = std::move(param)] {
                if (const auto observers = weakObservers.lock())
                    observers->ForEach([&param](Observer& observer) { observer.Update(param); });
            }));
    }

private:
    const std::shared_ptr<Bedrock::CObserverList<Observer>> m_observers =
        std::make_shared<Bedrock::CObserverList<Observer>>();
};

} // namespace ReplayCore
