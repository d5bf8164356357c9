// Renames the host's groups and elements for the operator, and says so when the host refuses.
#pragma once

#include <ovixzentor/IGroupManager.h>

#include <QCoreApplication>

class QWidget;

namespace ScreenModelKit {

// After a false result the host still has the old name, which the caller puts back on the edited row.
class CGroupMgrInterface {
    Q_DECLARE_TR_FUNCTIONS(CGroupMgrInterface)

public:
    CGroupMgrInterface(std::shared_ptr<ovixzentor::IGroupManager> groupManager, QWidget* parent);

    bool modifyGoupName(const std::string& groupId, const QString& newName, const QString& oldName) const;
    bool modifyElementName(const std::string& groupId, const std::string& elementId, const QString& newName,
                           const QString& oldName) const;

private:
    bool refuse(bool nameIsTaken, const QString& oldName) const;

    std::shared_ptr<ovixzentor::IGroupManager> m_groupManager;
    QWidget* m_pParent;
};

} // namespace ScreenModelKit
