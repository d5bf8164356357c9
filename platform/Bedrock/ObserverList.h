// A list of observers that any thread may change or notify.
#pragma once

#include <algorithm>
#include <mutex>
#include <vector>

namespace Bedrock {

/// The lock is held while observers are called, so nothing calls an observer once Remove() has returned.
/// An observer may add and remove observers, itself included, from inside a notification.
template <class Observer> class CObserverList {
public:
    /// False for null. An observer that is added twice is told twice.
    bool Add(Observer* observer)
    {
        const std::lock_guard lock(m_mutex);
        if (observer)
            m_observers.push_back(observer);
        return observer != nullptr;
    }

    /// Removes the first entry of `observer`; false when it has none.
    bool Remove(Observer* observer)
    {
        const std::lock_guard lock(m_mutex);
        const auto entry = std::find(m_observers.begin(), m_observers.end(), observer);
        if (!observer || entry == m_observers.end())
            return false;
        *entry = nullptr;
        Compact();
        return true;
    }

    bool Contains(Observer* observer) const
    {
        const std::lock_guard lock(m_mutex);
        return observer && std::find(m_observers.begin(), m_observers.end(), observer) != m_observers.end();
    }

    /// Calls `tell(observer)` in the order of registration.
    template <class Function> void ForEach(Function tell)
    {
        const std::lock_guard lock(m_mutex);
        ++m_notificationDepth;
        for (size_t i = 0, count = m_observers.size(); i < count; ++i) {
            if (m_observers[i])
                tell(*m_observers[i]);
        }
        --m_notificationDepth;
        Compact();
    }

private:
    void Compact()
    {
        if (m_notificationDepth == 0)
            m_observers.erase(std::remove(m_observers.begin(), m_observers.end(), nullptr), m_observers.end());
    }

    mutable std::recursive_mutex m_mutex;
    std::vector<Observer*> m_observers;
    int m_notificationDepth = 0;
};

} // namespace Bedrock
