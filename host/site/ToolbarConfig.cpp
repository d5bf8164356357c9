#include "ToolbarConfig.h"

namespace host {

ovixzentor::ToolbarStruct CToolbarConfig::getToolbarStruct() const
{
    const std::lock_guard lock(m_mutex);
    return m_toolbar;
}

void CToolbarConfig::setToolbarStruct(const ovixzentor::ToolbarStruct& toolbar)
{
    using Observer = ovixzentor::IToolbarConfigObserver;
    {
        const std::lock_guard lock(m_mutex);
        m_toolbar = toolbar;
    }
    m_observers.ForEach([](Observer& observer) { observer.Update({Observer::PlayWindowToolBarChanged}); });
}

} // namespace host
