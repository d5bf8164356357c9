#include "PluginContext.h"

namespace WatchDeckPlugin {

void CPluginContext::Reset()
{
    m_pGroupManager.reset();
    m_pDeviceManager.reset();
    m_pLocalDataManager = nullptr;
    m_pVideoSystemConfig = nullptr;
    m_pViewManager = nullptr;
    m_callback = nullptr;
}

} // namespace WatchDeckPlugin
