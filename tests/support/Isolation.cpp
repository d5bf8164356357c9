#include "Isolation.h"

#include "Environment.h"

#include <OvixGUIToolkit/dialogs/InformationDlg.h>
#include <ScreenModelKit/LocalLogManager.h>
#include <ScreenModelKit/PermissionManager.h>
#include <ScreenModelKit/SystemStatusMonitor.h>

namespace test {

void Isolation::OnTestEnd(const testing::TestInfo&)
{
    ScreenModelKit::CPermissionManager::Instance()->grantAll();
    ScreenModelKit::CSystemStatusMonitor::Instance()->setReserves({});
    ScreenModelKit::CSystemStatusMonitor::Instance()->check();
    ScreenModelKit::CLocalLogManager::Instance()->forgetEntries();
    OvixGUIToolkit::CInformationDlg::CloseAll();
    clearDataFolder();
}

} // namespace test
