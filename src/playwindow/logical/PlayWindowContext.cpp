#include "PlayWindowContext.h"

#include "PublicSignalManager.h"

#include <ovixzentor/ILocalDataManager.h>

void CPlayWindowContext::SetLocalDataManager(ovixzentor::ILocalDataManager* manager)
{
    if (manager != m_pLocalDataManager)
        OvixPlayWindow::CPublicSignalManager::Release();
    m_pLocalDataManager = manager;
}

ovixzentor::IVideoSystemConfig* CPlayWindowContext::GetVideoSystemConfig() const
{
    return m_pLocalDataManager ? m_pLocalDataManager->getVideoSystemConfig() : nullptr;
}

ovixzentor::IToolbarConfig* CPlayWindowContext::GetToolbarConfig() const
{
    return m_pLocalDataManager ? m_pLocalDataManager->getToolbarConfig() : nullptr;
}
