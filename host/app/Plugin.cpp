/*
 * The first lookup loads the library; a failed one throws with the library's error text.
 */
#include "Plugin.h"

#include <stdexcept>

namespace host {

QFunctionPointer CPlugin::address(const char* name)
{
    if (const QFunctionPointer function = m_library.resolve(name))
        return function;
    throw std::runtime_error(m_library.errorString().toStdString());
}

} // namespace host
