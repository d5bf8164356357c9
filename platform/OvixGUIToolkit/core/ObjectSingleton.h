// The base of a QObject that exists at most once and may be deleted and created again.
#pragma once

#include <Bedrock/Singleton.h>

#include <QCoreApplication>
#include <QPointer>

#include <mutex>
#include <utility>

namespace OvixGUIToolkit {

template <class T> class CObjectSingleton {
public:
    CObjectSingleton(const CObjectSingleton&) = delete;
    CObjectSingleton& operator=(const CObjectSingleton&) = delete;

    /// Creates the object if its constructor needs no arguments; else null until CreateInstance.
    static T* Instance() { return createOrFind<T>(0); }

    /// Null while the object does not exist.
    static T* ExistingInstance()
    {
        const std::lock_guard lock(holder().mutex);
        return holder().object;
    }

    /// The arguments are ignored when the object exists.
    template <class... Arguments> static T* CreateInstance(Arguments&&... arguments)
    {
        const std::lock_guard lock(holder().mutex);
        if (!holder().object) {
            T* object = new T(std::forward<Arguments>(arguments)...);
            /// The first caller may be a pool thread, which has no event loop to serve the object.
            if (!object->QObject::parent() && QCoreApplication::instance())
                object->moveToThread(QCoreApplication::instance()->thread());
            holder().object = object;
        }
        return holder().object;
    }

    static void DestroyInstance() { delete ExistingInstance(); }

protected:
    CObjectSingleton() = default;
    ~CObjectSingleton() = default;

private:
    struct Holder {
        std::recursive_mutex mutex;
        QPointer<T> object;
    };

    static Holder& holder() { return *Bedrock::CSingleton<Holder>::Instance(); }

    template <class U> static auto createOrFind(int) -> decltype(new U) { return CreateInstance(); }
    template <class U> static U* createOrFind(...) { return ExistingInstance(); }
};

} // namespace OvixGUIToolkit
