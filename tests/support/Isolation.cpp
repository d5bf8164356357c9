#include "Isolation.h"

#include "Environment.h"
#include "Wait.h"

#include <OvixGUIToolkit/dialogs/InformationDlg.h>
#include <ScreenModelKit/InformationMgr.h>
#include <ScreenModelKit/LocalLogManager.h>
#include <ScreenModelKit/PermissionManager.h>
#include <ScreenModelKit/SystemStatusMonitor.h>
#include <media/Player.h>

#include <QThreadPool>

#include <vector>

namespace test {
namespace {

// Longer than any work that a test leaves behind takes, such as the filming of the record after the last one played.
constexpr std::chrono::seconds kMostBackgroundTime{60};

std::vector<std::function<void()>>& resets()
{
    static std::vector<std::function<void()>> functions;
    return functions;
}

} // namespace

void Isolation::OnTestEnd(const testing::TestInfo& finished)
{
    // Work that a test left running in the background, such as a record still being fetched ahead for a playback
    // that is gone, writes into the data folder and holds the devices of that test's site: it ends first, so that
    // it neither collides with the next test's own files nor finds its folder emptied under it. Events go on being
    // handled meanwhile, for work that waits on this thread.
    if (!waitUntil([] { return QThreadPool::globalInstance()->activeThreadCount() == 0; }, kMostBackgroundTime))
        ADD_FAILURE() << finished.test_suite_name() << '.' << finished.name()
                      << " left work in the background that never ended";
    media::waitForStoppedPlayers();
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
