#include "Isolation.h"

#include "Environment.h"
#include "Wait.h"

#include <OvixGUIToolkit/dialogs/InformationDlg.h>
#include <ScreenModelKit/InformationMgr.h>
#include <ScreenModelKit/LocalLogManager.h>
#include <ScreenModelKit/PermissionManager.h>
#include <ScreenModelKit/SystemStatusMonitor.h>

#include <QThreadPool>

#include <cstdio>
#include <vector>

namespace test {
namespace {

constexpr std::chrono::seconds kPoolPatience{10};

std::vector<std::function<void()>>& resets()
{
    static std::vector<std::function<void()>> functions;
    return functions;
}

} // namespace

void Isolation::OnTestEnd(const testing::TestInfo& test)
{
    // Work that a test left on Qt's pool, such as a record still being filmed, would hold up the next test's.
    if (!waitUntil([] { return QThreadPool::globalInstance()->activeThreadCount() == 0; }, kPoolPatience))
        std::fprintf(stderr, "%s.%s left %d tasks running on the thread pool\n", test.test_suite_name(), test.name(),
                     QThreadPool::globalInstance()->activeThreadCount());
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
