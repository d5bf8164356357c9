#include "PermissionManager.h"

#include "InformationMgr.h"

namespace ScreenModelKit {

bool CPermissionManager::verityResPermission(ResourceRight right, const std::string& resourceGuid, QWidget* parent,
                                             Refusal refusal) const
{
    return isDenied(right, resourceGuid) ? refuse(parent, refusal) : true;
}

bool CPermissionManager::verityFunPermission(FunctionRight right, QWidget* parent, Refusal refusal) const
{
    return isDenied(right) ? refuse(parent, refusal) : true;
}

void CPermissionManager::deny(ResourceRight right, const std::string& resourceGuid)
{
    const std::lock_guard lock(m_mutex);
    m_deniedResources.emplace(right.resourceKind, right.code, resourceGuid);
}

void CPermissionManager::deny(FunctionRight right)
{
    const std::lock_guard lock(m_mutex);
    m_deniedFunctions.emplace(right.module, right.code);
}

void CPermissionManager::grantAll()
{
    const std::lock_guard lock(m_mutex);
    m_deniedResources.clear();
    m_deniedFunctions.clear();
}

bool CPermissionManager::isDenied(ResourceRight right, const std::string& resourceGuid) const
{
    const std::lock_guard lock(m_mutex);
    return m_deniedResources.count({right.resourceKind, right.code, resourceGuid}) > 0
           || m_deniedResources.count({right.resourceKind, right.code, std::string()}) > 0;
}

bool CPermissionManager::isDenied(FunctionRight right) const
{
    const std::lock_guard lock(m_mutex);
    return m_deniedFunctions.count({right.module, right.code}) > 0;
}

bool CPermissionManager::refuse(QWidget* parent, Refusal refusal)
{
    if (refusal == Refusal::Shown)
        CInformationMgr::Instance()->ShowInformationAtScreenRightBottom(tr("UserHasNoPermission"), parent);
    return false;
}

} // namespace ScreenModelKit
