// Objects that count their own references, and the pointer that holds one.
#pragma once

#include "Noncopyable.h"

#include <atomic>
#include <utility>

namespace Bedrock {

/// The release that drops the last reference deletes the object, on whichever thread that is.
template <class T> class CRefCountedThreadSafe : CNoncopyable {
public:
    void AddRef() const { ++m_count; }

    void Release() const
    {
        if (--m_count == 0)
            delete static_cast<const T*>(this);
    }

    int RefCount() const { return m_count; }

protected:
    ~CRefCountedThreadSafe() = default;

private:
    mutable std::atomic<int> m_count = 0;
};

template <class T> class CRefPtr {
public:
    CRefPtr(T* object = nullptr) : m_pObject(object)
    {
        if (m_pObject)
            m_pObject->AddRef();
    }
    CRefPtr(const CRefPtr& other) : CRefPtr(other.get()) {}
    template <class Derived> CRefPtr(const CRefPtr<Derived>& other) : CRefPtr(other.get()) {}
    CRefPtr(CRefPtr&& other) noexcept : m_pObject(std::exchange(other.m_pObject, nullptr)) {}

    ~CRefPtr()
    {
        if (m_pObject)
            m_pObject->Release();
    }

    CRefPtr& operator=(CRefPtr other) noexcept
    {
        std::swap(m_pObject, other.m_pObject);
        return *this;
    }

    T* get() const { return m_pObject; }
    T* operator->() const { return m_pObject; }
    T& operator*() const { return *m_pObject; }
    explicit operator bool() const { return m_pObject != nullptr; }

private:
    T* m_pObject;
};

} // namespace Bedrock
