#include "Singleton.h"

#include <map>
#include <mutex>
#include <typeindex>

namespace Bedrock::details {
namespace {

struct Slot {
    std::mutex mutex;
    void* object = nullptr;
};

Slot& SlotOf(const std::type_info& type)
{
    static std::mutex mutex;
    static auto* const table = new std::map<std::type_index, Slot>; // Outlives every static destructor.
    const std::lock_guard lock(mutex);
    return (*table)[type];
}

} // namespace

void* ProcessWideObject(const std::type_info& type, void* (*create)())
{
    Slot& slot = SlotOf(type);
    const std::lock_guard lock(slot.mutex);
    if (!slot.object)
        slot.object = create();
    return slot.object;
}

} // namespace Bedrock::details
