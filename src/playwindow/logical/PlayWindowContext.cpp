#include "PlayWindowContext.h"

#include <ovixzentor/ILocalDataManager.h>

ovixzentor::IVideoSystemConfig* CPlayWindowContext::GetVideoSystemConfig() const
{
    return m_pLocalDataManager ? m_pLocalDataManager->getVideoSystemConfig() : nullptr;
}

ovixzentor::IToolbarConfig* CPlayWindowContext::GetToolbarConfig() const
{
    return m_pLocalDataManager ? m_pLocalDataManager->getToolbarConfig() : nullptr;
}
