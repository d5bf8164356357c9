#include "WorkStateSaver.h"

#include <Bedrock/Logger.h>
#include <WatchDeckPlugin/container/Screens/ScreenSet.h>
#include <WatchDeckPlugin/logical/WorkState/MainViewConfigMgr.h>
#include <WatchDeckPlugin/logical/WorkState/MainViewWorkStateMgr.h>
#include <WatchDeckPlugin/ui/MainViewMulit.h>
#include <WatchDeckPlugin/ui/Page/SplitBtnContainerModel.h>
#include <ovixzentor/ICamera.h>
#include <playwindow/ui/StreamPlayWindow.h>
#include <viewmodels/MainViewModel.h>

#include <set>

namespace WatchDeckPlugin {
namespace {

constexpr int kDefaultDwellSeconds = 20;
constexpr int kPresetDwell = 0;
constexpr int kNotCycling = 0;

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
    keeper().ClearWorkState();
    std::set<std::string> savedViews;
    for (int screen = 0; screen < kScreenCount; ++screen) {
        const CMainViewMulit* page = m_screens.openPage(screen);
        if (!page)
            continue;
        // Work that names one view twice is refused as a whole at the next start, so a second page with the same
        // view keeps its cameras instead.
        const std::string viewGuid = CMainViewModel::GetViewGUID(page->GetCurrentViewIndex());
        if (!viewGuid.empty() && savedViews.insert(viewGuid).second)
            keeper().AddViewWorkState(viewGuid, screen, kNotCycling);
        else
            SaveGroupLiveViewState(screen);
    }
}

void CWorkStateSaver::SaveLayoutState() const
{
    QString text;
    for (const CMainViewMulit* page : m_screens.pages())
        text += QStringLiteral("%1-%2_").arg(nameOf(*page)).arg(storedSplitType(*page));
    keeper().SetLayoutState(text.toStdString());
}

void CWorkStateSaver::SaveCycleTimeState() const
{
    QString text;
    for (const CMainViewMulit* page : m_screens.pages())
        text += QStringLiteral("%1-%2-%3_").arg(nameOf(*page)).arg(kDefaultDwellSeconds).arg(kPresetDwell);
    keeper().SetCycleTimeState(text.toStdString());
}

void CWorkStateSaver::SaveGroupLiveViewState(int screen) const
{
    for (const CStreamPlayWindow* window : m_screens.GetPlayWindows(screen)) {
        const ovixzentor::ICamera* camera = window->GetPreviewCamera();
        if (!camera || camera->getGUID().empty())
            continue;
        keeper().AddCameraWorkState(camera->getGUID(), m_screens.GetWindowPosition(window->GetWindowIndex()));
        LOG_INFO("[CMainViewContainer][SaveGroupLiveViewState]Mainview [%d] PlayWindow [%d] Preview Stream [%s]",
                 screen, window->GetWindowIndex(), camera->getName().c_str());
    }
}

void CWorkStateSaver::SaveFullScreenState() const
{
    CMainViewConfigMgr* settings = CMainViewConfigMgr::Instance();
    for (const CMainViewMulit* page : m_screens.pages())
        std::invoke(kFullScreenSetters.at(page->GetMainViewIndex()), settings, page->IsFullScreen());
    // Work may resume in this very run, after a change of user, and must then find these flags.
    settings->Load(CMainViewConfigMgr::PrepareSettingsFile());
}

} // namespace WatchDeckPlugin
