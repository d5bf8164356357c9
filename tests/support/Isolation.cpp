#include "Isolation.h"

#include "Environment.h"

#include <OvixGUIToolkit/dialogs/InformationDlg.h>
#include <ScreenModelKit/InformationMgr.h>
#include <ScreenModelKit/LocalLogManager.h>
#include <ScreenModelKit/PermissionManager.h>
#include <ScreenModelKit/SystemStatusMonitor.h>

#include <vector>

namespace test {
namespace {

std::vector<std::function<void()>>& resets()
{
    static std::vector<std::function<void()>> functions;
    return functions;
}

} // namespace

void Isolation::OnTestEnd(const testing::TestInfo&)
{
    for (auto reset = resets().rbegin(); reset != resets().rend(); ++reset)
        (*reset)();
    ScreenModelKit::CPermissionManager::Instance()->grantAll();
    ScreenModelKit::CSystemStatusMonitor::Instance()->setReserves({});
    ScreenModelKit::CSystemStatusMonitor::Instance()->check();
    ScreenModelKit::CLocalLogManager::Instance()->forgetEntries();
    ScreenModelKit::CInformationMgr::Instance()->forgetEvents();
    OvixGUIToolkit::CInformationDlg::CloseAll();
    clearDataFolder();
}

void resetAfterEachTest(std::function<void()> reset)
{
    resets().push_back(std::move(reset));
}

} // namespace test
