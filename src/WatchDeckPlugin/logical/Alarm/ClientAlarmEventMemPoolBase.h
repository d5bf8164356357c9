// Gives an event class one process-wide pool of blocks, which any thread may take from and return to.
#pragma once

#include <Kvx/Kvx.h>

#include <boost/pool/object_pool.hpp>

#include <new>

namespace WatchDeckPlugin {

/// Events that were never returned are destroyed with the pool, when the library is unloaded.
template <class Event> class CClientAlarmEventMemPoolBase {
public:
    /// Gives back every block in which no event lives, so that the pool starts again from its first, small block.
    static void ReleaseUnusedBlocks()
    {
        const Kvx_Guard guard(s_mutex);
        s_pool.release_memory();
    }

protected:
    /// Uninitialised; throws std::bad_alloc when the pool cannot grow.
    static Event* TakeBlock()
    {
        const Kvx_Guard guard(s_mutex);
        Event* block = s_pool.malloc();
        if (!block)
            throw std::bad_alloc();
        return block;
    }

    /// For a block in which no event came to be.
    static void ReturnBlock(Event* block)
    {
        const Kvx_Guard guard(s_mutex);
        s_pool.free(block);
    }

    static void Destroy(Event* event)
    {
        const Kvx_Guard guard(s_mutex);
        s_pool.destroy(event);
    }

private:
    static constexpr std::size_t kFirstChunkSize = 32;

    // Its free list is kept in order of address, which is what lets blocks that are wholly free be found.
    class Pool : public boost::object_pool<Event> {
    public:
        using boost::object_pool<Event>::object_pool;
        using boost::object_pool<Event>::release_memory;
    };

    static inline Kvx_Mutex s_mutex;
    static inline Pool s_pool{kFirstChunkSize};
};

} // namespace WatchDeckPlugin
