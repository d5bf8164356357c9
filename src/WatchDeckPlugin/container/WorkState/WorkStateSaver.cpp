/*
 * Turns what the pages show into records in the work state manager and has them stored.
 * SaveWorkState runs the whole pass: divisions and dwell times go in as text, the views, cycles
 * and cameras of the open pages as entries, and the full-screen flags into the settings.
 * SaveLiveViewState can also run by itself and chooses the kind of record for each open page. The
 * manager is a singleton that gathers the entries in memory, so its own save has to follow the
 * steps that fill it.
 */
#include "WorkStateSaver.h"

#include <Bedrock/Logger.h>
#include <ScreenModelKit/ItemRoles.h>
#include <WatchDeckPlugin/container/Screens/ScreenSet.h>
#include <WatchDeckPlugin/controller/LiveView/MWController.h>
#include <WatchDeckPlugin/controller/LiveView/MainViewController.h>
#include <WatchDeckPlugin/logical/WorkState/MainViewConfigMgr.h>
#include <WatchDeckPlugin/logical/WorkState/MainViewWorkStateMgr.h>
#include <WatchDeckPlugin/ui/MainViewMulit.h>
#include <WatchDeckPlugin/ui/Page/SplitBtnContainerModel.h>
#include <ovixzentor/ICamera.h>
#include <ovixzentor/IGroup.h>
#include <playwindow/ui/Window/StreamPlayWindow.h>
#include <viewmodels/MainViewModel.h>

#include <set>

namespace WatchDeckPlugin {
namespace {

// These two form the last field of a page's dwell entry, chosen by the flag that GetCycleTime
// fills in.
constexpr int kPresetDwell = 0;
constexpr int kCustomDwell = 1;
// Passed in place of a dwell time for a view that stands still.
constexpr int kNotCycling = 0;
// Ends the window list of a cycle over several windows.
constexpr int kEndOfWindows = -1;

// Indexed by a page's main view index, so the setters must stay in the order of the pages.
constexpr std::array<bool (CMainViewConfigMgr::*)(bool), kScreenCount> kFullScreenSetters = {
    &CMainViewConfigMgr::SetMainViewFullScreen, &CMainViewConfigMgr::SetSecondViewFullScreen,
    &CMainViewConfigMgr::SetThirdViewFullScreen, &CMainViewConfigMgr::SetForthViewFullScreen};

CMainViewWorkStateMgr& keeper()
{
    return *CMainViewWorkStateMgr::Instance();
}

QString nameOf(const CMainViewMulit& page)
{
    return QString::fromStdString(page.GetMainViewName());
}

// The layout file keeps each page's last custom division under a number of that page's own.
int storedSplitType(const CMainViewMulit& page)
{
    // A custom division on the page with index 2 gives FirstPageCustom + 2, whichever custom
    // division it is; other types pass through unchanged.
    const int type = page.GetSplitType();
    return OvixGUIToolkit::IsCustomSplitType(type)
               ? OvixGUIToolkit::SplitTypeData::FirstPageCustom + page.GetMainViewIndex()
               : type;
}

} // namespace

void CWorkStateSaver::SaveWorkState() const
{
    SaveLayoutState();
    SaveCycleTimeState();
    SaveLiveViewState();
    SaveFullScreenState();
    CSplitBtnContainerModel::Instance()->SaveToDB();
    keeper().SaveWorkState();
}

void CWorkStateSaver::SaveLiveViewState() const
{
    // The loop below only adds entries, so those of an earlier pass have to go first.
    keeper().ClearWorkState();
    // The insert both tests and claims a view. With view V on screens 0 and 1, screen 0 claims it
    // and saves the view, while the insert for screen 1 fails and its cameras are saved.
    std::set<std::string> savedViews;
    for (int screen = 0; screen < kScreenCount; ++screen) {
        const CMainViewMulit* page = m_screens.openPage(screen);
        if (!page)
            continue;
        // Work that names one view twice is refused as a whole at the next start, so a second page with the same
        // view keeps its cameras instead.
        const QModelIndex view = page->GetCurrentViewIndex();
        const std::string viewGuid = CMainViewModel::GetViewGUID(view);
        // The cycle is tested first: a cycling page is recorded by its group and claims no view,
        // so another page that stands on the same view can still be saved with it.
        if (!viewGuid.empty() && page->IsViewCycling())
            SaveViewCycleState(*page, view, screen);
        else if (!viewGuid.empty() && savedViews.insert(viewGuid).second)
            keeper().AddViewWorkState(viewGuid, screen, kNotCycling);
        else
            SaveGroupLiveViewState(screen);
    }
}

// A view cycle is saved as the group whose views cycle, the custom-views item by an empty GUID.
void CWorkStateSaver::SaveViewCycleState(const CMainViewMulit& page, const QModelIndex& view, int screen) const
{
    namespace NodeType = ScreenModelKit::NodeType;
    // The parent of the shown view stands for the whole cycle. Without a valid parent, or with
    // another kind of node, the page gets no entry.
    const QModelIndex group = view.parent();
    if (ScreenModelKit::nodeTypeOf(view) != NodeType::CustomViewNode || !group.isValid())
        return;
    const CMainViewController& controller = *page.GetCurrentController();
    const int dwell = controller.GetCycleTime(page.GetMWController()->GetSelectedPlayWindow());
    if (ScreenModelKit::nodeTypeOf(group) == NodeType::ViewGroupNode) {
        // An empty GUID is dropped, because in the entry it would read as the custom-views item.
        const QString groupGuid = group.data(ScreenModelKit::ItemRole::ViewGroupGUIDRole).toString();
        if (!groupGuid.isEmpty())
            keeper().AddViewWorkState(groupGuid.toStdString(), screen, dwell);
    } else if (ScreenModelKit::nodeTypeOf(group) == NodeType::CustomViewGroupNode) {
        keeper().AddViewWorkState("", screen, dwell);
    }
}

void CWorkStateSaver::SaveLayoutState() const
{
    QString text;
    // Pages A and B with division numbers 4 and 9 give "A-4_B-9_"; the last entry ends in an
    // underscore too.
    for (const CMainViewMulit* page : m_screens.pages())
        text += QStringLiteral("%1-%2_").arg(nameOf(*page)).arg(storedSplitType(*page));
    keeper().SetLayoutState(text.toStdString());
}

void CWorkStateSaver::SaveCycleTimeState() const
{
    QString text;
    for (const CMainViewMulit* page : m_screens.pages()) {
        // A preset dwell of 20 on page A becomes "A-20-0_", a custom one "A-20-1_".
        bool preset = true;
        const int dwell = page->GetCycleTime(preset);
        text += QStringLiteral("%1-%2-%3_").arg(nameOf(*page)).arg(dwell).arg(preset ? kPresetDwell : kCustomDwell);
    }
    keeper().SetCycleTimeState(text.toStdString());
}

void CWorkStateSaver::SaveGroupLiveViewState(int screen) const
{
    const CMainViewMulit* page = m_screens.openPage(screen);
    if (!page)
        return;
    const CMainViewController& controller = *page->GetCurrentController();
    if (controller.IsGroupCycling()) {
        int dwellTime = 0;
        std::string groupGuid;
        std::vector<int> windowNumbers;
        page->GetGroupCycleInfo(dwellTime, groupGuid, windowNumbers);
        // Without a usable group or windows the page is left out altogether; the cameras on show
        // are just a moment of the cycle and are not saved in its place.
        if (groupGuid.empty() || groupGuid == CMainViewMulit::kNoCycleGroup || windowNumbers.empty())
            return;
        // The dwell comes first, then the window positions, then the end mark: 20 seconds in
        // positions 1, 2 and 3 give {20, 1, 2, 3, -1}. A cycle in a single window, further down,
        // is just {dwell, position} without the mark.
        std::vector<int> values{dwellTime};
        for (const int number : windowNumbers)
            values.push_back(m_screens.GetWindowPosition(number));
        values.push_back(kEndOfWindows);
        keeper().AddGroupWorkState(groupGuid, values);
        return;
    }

    for (CStreamPlayWindow* window : m_screens.GetPlayWindows(screen)) {
        const int position = m_screens.GetWindowPosition(window->GetWindowIndex());
        // A cycling window whose group is unknown or has no GUID falls through and is saved by the
        // camera it shows now.
        const ovixzentor::IGroup* group = window->IsStreamCycling() ? controller.GetCycleGroup(window) : nullptr;
        if (group && !group->getGUID().empty()) {
            keeper().AddGroupWorkState(group->getGUID(), {int(window->GetCycleTime()), position});
            LOG_INFO("[CMainViewContainer][SaveGroupLiveViewState]Mainview [%d] PlayWindow [%d] Singal-Windows Cycle "
                     "Group [%s]",
                     screen, position, group->getName().c_str());
            continue;
        }
        // Two numberings meet here: the page's controller is asked by the position its window
        // controller gives, while the entry stores the position from the screen set.
        const ovixzentor::ICamera* camera =
            controller.GetWindowCamera(page->GetMWController()->GetPlayWindowPosition(window));
        if (!camera || camera->getGUID().empty())
            continue;
        keeper().AddCameraWorkState(camera->getGUID(), position);
        LOG_INFO("[CMainViewContainer][SaveGroupLiveViewState]Mainview [%d] PlayWindow [%d] Preview Stream [%s]",
                 screen, window->GetWindowIndex(), camera->getName().c_str());
    }
}

void CWorkStateSaver::SaveFullScreenState() const
{
    CMainViewConfigMgr* settings = CMainViewConfigMgr::Instance();
    // The setter is picked by the page's own index, not by its place in this list, so a missing
    // page cannot shift a flag to another one. An index outside the table makes at() throw.
    for (const CMainViewMulit* page : m_screens.pages())
        std::invoke(kFullScreenSetters.at(page->GetMainViewIndex()), settings, page->IsFullScreen());
    // Work may resume in this very run, after a change of user, and must then find these flags.
    settings->Load(CMainViewConfigMgr::PrepareSettingsFile());
}

} // namespace WatchDeckPlugin
