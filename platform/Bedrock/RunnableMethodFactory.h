// Makes tasks that call a method of an object, and do nothing once that object is gone.
#pragma once

#include "Noncopyable.h"
#include "Task.h"

#include <atomic>
#include <functional>
#include <mutex>

namespace Bedrock {
namespace details {

/// Hands out weak references, and revokes them when it is destroyed.
class CWeakReferenceOwner : CNoncopyable {
public:
    class Reference {
    public:
        /// Calls `function` unless the owner is gone; the owner cannot go meanwhile.
        template <class Function> void IfAlive(Function& function)
        {
            const std::lock_guard lock(m_mutex);
            if (m_alive)
                function();
        }

        void Revoke()
        {
            const std::lock_guard lock(m_mutex);
            m_alive = false;
        }

    private:
        std::recursive_mutex m_mutex; // A task may destroy its own target.
        bool m_alive = true;
    };

    ~CWeakReferenceOwner() { Revoke(); }

    std::shared_ptr<Reference> GetRef() const { return m_reference; }
    void Revoke() { m_reference->Revoke(); }

private:
    const std::shared_ptr<Reference> m_reference = std::make_shared<Reference>();
};

} // namespace details

/// Make this the last member, or call RevokeAll() first in the destructor: both wait for a task that is running.
template <class T> class CScopedRunnableMethodFactory {
public:
    explicit CScopedRunnableMethodFactory(T* object) : m_pObject(object) {}

    /// The task keeps copies of the arguments.
    template <class Method, class... Arguments>
    std::unique_ptr<CCancelableTask> NewRunnableMethod(Method method, Arguments... arguments)
    {
        return std::make_unique<RunnableMethod>(
            m_owner.GetRef(), [object = m_pObject, method, arguments...] { (object->*method)(arguments...); });
    }

    void RevokeAll() { m_owner.Revoke(); }

private:
    class RunnableMethod final : public CCancelableTask {
    public:
        RunnableMethod(std::shared_ptr<details::CWeakReferenceOwner::Reference> target, std::function<void()> call)
            : m_target(std::move(target)), m_call(std::move(call))
        {
        }

        void Run() override
        {
            if (!m_cancelled)
                m_target->IfAlive(m_call);
        }

        void Cancel() override { m_cancelled = true; }

    private:
        std::shared_ptr<details::CWeakReferenceOwner::Reference> m_target;
        std::function<void()> m_call;
        std::atomic<bool> m_cancelled = false;
    };

    details::CWeakReferenceOwner m_owner;
    T* m_pObject;
};

} // namespace Bedrock
