/*
 * Brings one screen back to its saved work: full screen, picture scale, layout, views, cycle time,
 * cameras and group cycles. All saved data is checked before the first change, so a failed check
 * leaves the screen as it was. The order matters, because cameras and cycles are saved by position
 * code, which means a place in the layout and is valid only once that layout stands. The saved
 * lists cover all screens, and each step picks out the entries of its own. Steps that act on the
 * page do nothing while it is not open.
 */
#include "WorkStateRestorer.h"

#include <Bedrock/Logger.h>
#include <RelayTelemetry/RelayTelemetryInfoManager.h>
#include <WatchDeckPlugin/container/Screens/ScreenSet.h>
#include <WatchDeckPlugin/logical/PluginContext.h>
#include <WatchDeckPlugin/logical/WorkState/MainViewConfigMgr.h>
#include <WatchDeckPlugin/logical/WorkState/MainViewWorkStateMgr.h>
#include <WatchDeckPlugin/ui/MainViewMulit.h>
#include <ovixzentor/IGroup.h>
#include <ovixzentor/IVideoSystemConfig.h>
#include <viewmodels/MainViewGroupModel.h>
#include <viewmodels/MainViewModel.h>

#include <set>

namespace WatchDeckPlugin {
namespace {

using OvixGUIToolkit::SplitTypeData;

// A cycle in one window is saved as its dwell time and that window's position; one in several has more numbers.
constexpr std::size_t kSingleWindowCycleValues = 2;

// Indexed by screen number, so the order of the entries has to be that of the screens.
constexpr std::array<bool (CMainViewConfigMgr::*)() const, kScreenCount> kFullScreenGetters = {
    &CMainViewConfigMgr::IsMainViewFullScreen, &CMainViewConfigMgr::IsSecondViewFullScreen,
    &CMainViewConfigMgr::IsThirdViewFullScreen, &CMainViewConfigMgr::IsForthViewFullScreen};

const CMainViewWorkStateMgr& keeper()
{
    return *CMainViewWorkStateMgr::Instance();
}

// One "name-division" for each page.
QStringList layoutParts()
{
    // Both '_' and '-' are separators here, so a page name that contains one of them would not be
    // found again.
    return QString::fromStdString(keeper().GetLayoutState()).split('_', Qt::SkipEmptyParts);
}

// Without a video configuration from the host the answer is no, and only full screen, scale and
// layout are restored.
bool isLiveViewRestored()
{
    const ovixzentor::IVideoSystemConfig* config = CPluginContext::Instance()->GetVideoSystemConfig();
    return config && config->isLiveViewRestored();
}

} // namespace

void CWorkStateRestorer::RestoreState() const
{
    if (!CheckRestoreInfo()) {
        LOG_ERROR("Failed Check Restore Info. iMainViewIndex--%d", m_screen);
        return;
    }
    LOG_INFO("CheckRestoreInfo success. iMainViewIndex--%d", m_screen);

    RestoreFullScreenState();
    LOG_INFO("RestoreFullScreenState success. iMainViewIndex--%d", m_screen);
    m_screens.SetAllScaleType();
    LOG_INFO("RestorePlayWndScaleType success. iMainViewIndex--%d", m_screen);
    // False means that the saved custom layout could not be set. The saved places then no longer
    // fit, so the cameras and group cycles are left out below, while views and cycle time are
    // still restored.
    const bool placesHold = RestoreLayoutState();
    LOG_INFO("RestoreLayoutState success. iMainViewIndex--%d", m_screen);

    LOG_INFO("restore view");
    if (isLiveViewRestored()) {
        RestoreViewLiveViewState();
        LOG_INFO("RestoreViewLiveViewState success. iMainViewIndex--%d", m_screen);
        RestoreCycleTimeState();
        if (placesHold)
            RestoreGroupLiveViewState();
        LOG_INFO("RestoreGroupLiveViewState success. iMainViewIndex--%d", m_screen);
    }
    LOG_INFO("Restore view success. iMainViewIndex--%d", m_screen);
}

bool CWorkStateRestorer::CheckRestoreInfo() const
{
    constexpr std::pair<bool (CWorkStateRestorer::*)() const, const char*> kChecks[] = {
        {&CWorkStateRestorer::CheckRestoreLayoutInfo, "CheckRestoreLayoutInfo failed."},
        {&CWorkStateRestorer::CheckRestoreViewLiveViewInfo, "CheckRestoreViewLiveViewInfo failed."},
        {&CWorkStateRestorer::CheckGroupLiveViewInfo, "CheckGroupLiveViewInfo failed."},
    };
    // Stops at the first check that fails, so the log names only that one.
    for (const auto& [check, failure] : kChecks) {
        if (!std::invoke(check, this)) {
            LOG_INFO("%s", failure);
            return false;
        }
    }
    return true;
}

bool CWorkStateRestorer::CheckRestoreLayoutInfo() const
{
    const int pageCount = layoutParts().size();
    // An empty saved layout fails too, and then nothing at all is restored.
    if (pageCount == 0 || pageCount > kScreenCount)
        return false;
    const std::optional<int> splitType = savedSplitType();
    const bool open = m_screens.openPage(m_screen) != nullptr;
    // The saved division has to agree with the page: NoSplit belongs to a screen that is not open,
    // any other division to an open one. A screen without a saved division passes.
    return !splitType || (*splitType != SplitTypeData::NoSplit) == open;
}

// An empty GUID stands for the cycle through all custom views, which only one page can run.
bool CWorkStateRestorer::CheckRestoreViewLiveViewInfo() const
{
    const std::vector<ViewWorkState> views = keeper().GetViewWorkStates();
    std::set<std::string> guids;
    for (const ViewWorkState& view : views) {
        // An entry with neither a GUID nor a screen is a blank and may occur repeatedly. Any other
        // GUID may stand only once, since a view is shown on one page at a time.
        const bool counts = !view.viewGuid.empty() || view.screen >= 0;
        if (counts && !guids.insert(view.viewGuid).second)
            return false;
    }
    return views.size() <= kScreenCount;
}

bool CWorkStateRestorer::CheckGroupLiveViewInfo() const
{
    std::set<int> cyclingScreens;
    std::set<int> cyclingWindows;
    for (const GroupWorkState& group : keeper().GetGroupWorkStates()) {
        // The size is tested first, as values[1] exists only from two values on. Entries whose
        // window cannot be found are passed over and do not fail the check.
        if (group.values.size() < kSingleWindowCycleValues || !m_screens.GetWindowAtPosition(group.values[1]))
            continue;
        const int position = group.values[1];
        const int screen = CScreenSet::GetScreenOfPosition(position);
        // Once an entry has claimed its screen for a cycle in several windows, a later entry on
        // that screen fails. Cycles in single windows may share a screen but not a window: {20,
        // 1003} and {20, 1004} pass, {20, 1003} twice does not.
        if (cyclingScreens.count(screen))
            return false;
        if (group.values.size() > kSingleWindowCycleValues)
            cyclingScreens.insert(screen);
        else if (!cyclingWindows.insert(position).second)
            return false;
    }
    return true;
}

void CWorkStateRestorer::RestoreFullScreenState() const
{
    CMainViewMulit* page = m_screens.openPage(m_screen);
    // Only switches full screen on; a page that is already in full screen stays so, whatever was
    // saved.
    if (page && !page->IsFullScreen() && std::invoke(kFullScreenGetters.at(m_screen), CMainViewConfigMgr::Instance()))
        page->SetFullScreen(true);
}

bool CWorkStateRestorer::RestoreLayoutState() const
{
    CMainViewMulit* page = m_screens.openPage(m_screen);
    const std::optional<int> splitType = savedSplitType();
    if (!page || !splitType || page->SetSplitType(*splitType) || !OvixGUIToolkit::IsCustomSplitType(*splitType))
        return true;
    // Reached only when the page refuses a custom division, for instance one that no longer
    // exists. Four windows take its place, and false tells RestoreState that saved places have
    // lost their meaning.
    page->SetSplitType(SplitTypeData::Split4);
    return false;
}

void CWorkStateRestorer::RestoreViewLiveViewState() const
{
    for (const ViewWorkState& saved : keeper().GetViewWorkStates()) {
        CMainViewMulit* page = m_screens.openPage(m_screen);
        if (!page || saved.screen != m_screen)
            continue;
        // A dwell time above zero marks a cycle through views, for which an empty GUID is allowed;
        // otherwise the entry is a single view to open.
        if (saved.dwellSeconds > 0) {
            page->SwitchToCycleTab();
            page->StartViewCycle(QString::fromStdString(saved.viewGuid), unsigned(saved.dwellSeconds));
            continue;
        }
        // The model needs no null check, as CreatePage makes it together with the page. A view
        // that is no longer found gives an invalid index and is skipped.
        const QModelIndex view = m_screens.viewsModel(m_screen)->FindIndexByGUID(saved.viewGuid);
        if (view.isValid())
            page->OpenView(view);
    }
}

void CWorkStateRestorer::RestoreGroupLiveViewState() const
{
    for (const CameraWorkState& saved : keeper().GetCameraWorkStates()) {
        CMainViewMulit* page = m_screens.openPage(m_screen);
        if (!page || CScreenSet::GetScreenOfPosition(saved.position) != m_screen)
            continue;
        // The cast also gives null for an element that is not a camera, so such an entry is
        // skipped like one that is not found.
        auto* camera = dynamic_cast<ovixzentor::ICamera*>(m_screens.groupModel().FindElement(saved.cameraGuid));
        CStreamPlayWindow* window = m_screens.GetWindowAtPosition(saved.position);
        if (!camera || !window)
            continue;
        relaytelemetry::CRelayTelemetryInfoManager::Instance()->addReprDevice(
            camera->getCameraDeviceData().serialNumber, camera->getChannelNo());
        page->StartCameraLiveView(camera, window, /*recover*/ true);
    }
    // Cycles come after the single cameras, when these have been started in their windows.
    RestoreGroupCycles();
}

void CWorkStateRestorer::RestoreGroupCycles() const
{
    for (const GroupWorkState& saved : keeper().GetGroupWorkStates()) {
        ovixzentor::IGroup* group =
            saved.groupGuid.empty() ? nullptr : m_screens.groupModel().FindAreaByAreaID(saved.groupGuid);
        if (!group || group->getGUID().empty() || saved.values.size() < kSingleWindowCycleValues)
            continue;
        CStreamPlayWindow* window = m_screens.GetWindowAtPosition(saved.values[1]);
        CMainViewMulit* page = m_screens.openPage(m_screen);
        if (!window || CScreenSet::GetScreenOfPosition(saved.values[1]) != m_screen || !page)
            continue;
        page->SwitchToCycleTab();
        // Raised to at least 1 before the conversion, for a negative number would become a huge
        // unsigned one: 0 and -5 both give 1.
        const unsigned dwell = unsigned(std::max(saved.values[0], 1));
        // With more than two values the cycle runs through all cameras, and neither the group nor
        // the window is passed on; the position then only tells the screen.
        if (saved.values.size() > kSingleWindowCycleValues)
            page->StartAllCamerasCycle(dwell, false);
        else
            page->StartGroupCycle(group, window, dwell);
    }
}

void CWorkStateRestorer::RestoreCycleTimeState() const
{
    constexpr int kDefaultDwell = 20;
    // Also used when no saved part names this screen, so an open page gets a cycle time in any
    // case.
    int dwell = kDefaultDwell;
    bool preset = true;
    for (const QString& part : QString::fromStdString(keeper().GetCycleTimeState()).split('_', Qt::SkipEmptyParts)) {
        const QStringList fields = part.split('-', Qt::SkipEmptyParts);
        if (fields.isEmpty() || m_screens.GetMainViewIndexByName(fields[0].toStdString()) != m_screen)
            continue;
        if (fields.size() > 1)
            dwell = fields[1].toInt();
        // A third field of 0 means true and any other number false: "name-30-1" gives 30 and
        // false. If several parts name the screen, the last one counts.
        if (fields.size() > 2)
            preset = fields[2].toInt() == 0;
    }
    // toInt gives 0 for text that is not a number, so a damaged time ends up at the default as
    // well.
    if (dwell < 1)
        dwell = kDefaultDwell;
    if (CMainViewMulit* page = m_screens.openPage(m_screen))
        page->SetCycleTime(unsigned(dwell), preset);
}

std::optional<int> CWorkStateRestorer::savedSplitType() const
{
    for (const QString& part : layoutParts()) {
        const QStringList fields = part.split('-', Qt::SkipEmptyParts);
        // Only parts of exactly two fields count, and the first that names this screen wins. No
        // match gives nullopt, which the callers take as nothing saved and not as an error.
        if (fields.size() == 2 && m_screens.GetMainViewIndexByName(fields[0].toStdString()) == m_screen)
            return fields[1].toInt();
    }
    return std::nullopt;
}

} // namespace WatchDeckPlugin
