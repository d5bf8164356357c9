/*
 * Keeps the registered message types in one list, in the order in which registerMessages received
 * them.
 */
#include "MessageRegistry.h"

namespace test {
namespace {

std::vector<MessageType>& registry()
{
    // Built on first use, so that static initialisers in other source files can already register
    // types.
    static std::vector<MessageType> types;
    return types;
}

} // namespace

const std::vector<MessageType>& allMessages()
{
    return registry();
}

bool registerMessages(std::initializer_list<MessageType> types)
{
    registry().insert(registry().end(), types);
    return true;
}

} // namespace test
