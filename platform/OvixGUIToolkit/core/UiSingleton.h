// The base of a UI manager that exists once and lives until the process ends.
#pragma once

#include <Bedrock/Singleton.h>

namespace OvixGUIToolkit {

template <class T> class CUiSingleton : public Bedrock::CSingleton<T> {
public:
    CUiSingleton(const CUiSingleton&) = delete;
    CUiSingleton& operator=(const CUiSingleton&) = delete;

protected:
    CUiSingleton() = default;
    ~CUiSingleton() = default;
};

} // namespace OvixGUIToolkit
