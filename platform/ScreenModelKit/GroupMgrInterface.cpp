#include "GroupMgrInterface.h"

#include "InformationMgr.h"

#include <algorithm>

namespace ScreenModelKit {

namespace {

template <class Entries> bool anyIsNamed(const Entries& entries, const std::string& name)
{
    return std::any_of(entries.begin(), entries.end(), [&name](const auto& entry) { return entry->getName() == name; });
}

} // namespace

CGroupMgrInterface::CGroupMgrInterface(std::shared_ptr<ovixzentor::IGroupManager> groupManager, QWidget* parent)
    : m_groupManager(std::move(groupManager)), m_pParent(parent)
{
}

bool CGroupMgrInterface::modifyGoupName(const std::string& groupId, const QString& newName,
                                        const QString& oldName) const
{
    if (!m_groupManager)
        return refuse(false, oldName);
    const std::string name = newName.toStdString();
    if (newName == oldName || m_groupManager->renameGroup(groupId, name))
        return true;
    return refuse(anyIsNamed(m_groupManager->getGroups(), name), oldName);
}

bool CGroupMgrInterface::modifyElementName(const std::string& groupId, const std::string& elementId,
                                           const QString& newName, const QString& oldName) const
{
    if (!m_groupManager)
        return refuse(false, oldName);
    const std::string name = newName.toStdString();
    if (newName == oldName || m_groupManager->renameElement(groupId, elementId, name))
        return true;
    return refuse(anyIsNamed(m_groupManager->getElements(groupId), name), oldName);
}

bool CGroupMgrInterface::refuse(bool nameIsTaken, const QString& oldName) const
{
    const QString reason = nameIsTaken ? tr("ThisNameAlreadyExists") : tr("TheNameCouldNotBeStored");
    CInformationMgr::Instance()->ShowLastErrorInfo(reason, oldName, tr("RenamingFailed"), m_pParent);
    return false;
}

} // namespace ScreenModelKit
