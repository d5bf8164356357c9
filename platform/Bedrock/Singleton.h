// One object of a type for the whole process, made on first use and destroyed at exit.
#pragma once

#include <typeinfo>

namespace Bedrock {
namespace details {

/// The object registered for `type`; the first caller makes it with `create`.
/// The plug-in hides its symbols, so a template's static variable alone would exist once in it and once in the host.
void* ProcessWideObject(const std::type_info& type, void* (*create)());

} // namespace details

/// Use as `CSingleton<T>::Instance()`, or derive `T` from it.
template <class T> class CSingleton {
public:
    static T* Instance()
    {
        static T* const instance = static_cast<T*>(details::ProcessWideObject(typeid(T), &Create));
        return instance;
    }

private:
    static void* Create()
    {
        static T object;
        return &object;
    }
};

} // namespace Bedrock
