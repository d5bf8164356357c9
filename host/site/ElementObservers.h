// The observers of one element of the host's tree, told when the element leaves it.
#pragma once

#include <Bedrock/ObserverList.h>
#include <ovixzentor/IElementObserver.h>

namespace host {

class CElementObservers {
public:
    void add(ovixzentor::IElementObserver* observer) const { m_observers.Add(observer); }
    void remove(ovixzentor::IElementObserver* observer) const { m_observers.Remove(observer); }
    void tellRemoved(const ovixzentor::StrGUID& elementGuid) const
    {
        using Observer = ovixzentor::IElementObserver;
        m_observers.ForEach([&](Observer& observer) {
            observer.UpdateElementState({Observer::ElementRemoved, elementGuid});
        });
    }

private:
    mutable Bedrock::CObserverList<ovixzentor::IElementObserver> m_observers;
};

} // namespace host
