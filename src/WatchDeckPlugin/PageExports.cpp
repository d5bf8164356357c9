// The exports that reach a live-view page. Before the user interface exists they do nothing.
#include "Exports.h"

#include "Screens.h"
#include "WatchDeckPlugin.h"
#include "container/MainViewContainer.h"
#include "container/MainViewUI.h"
#include "ui/MainViewMulit.h"

#include <OvixGUIToolkit/core/File.h>

using namespace WatchDeckPlugin;

namespace {

constexpr const char* kAuxiliaryScreenTitles[] = {QT_TR_NOOP("MainView2"), QT_TR_NOOP("MainView3"),
                                                  QT_TR_NOOP("MainView4")};

CMainViewUI* mainViewUI()
{
    return CWatchDeckPlugin::Instance()->GetMainViewUI();
}

CMainViewMulit* primaryPage()
{
    return mainViewUI() ? mainViewUI()->GetMainViewWidget() : nullptr;
}

CMainViewMulit* pageNamed(const std::string& screenName)
{
    const std::optional<int> screen = ScreenOfHostName(screenName);
    if (!screen || !mainViewUI())
        return nullptr;
    return *screen == kPrimaryScreen ? primaryPage() : mainViewUI()->GetAuxiliaryMainViewWidget(screenName);
}

bool giveWindowId(const CMainViewMulit* page, int* windowId)
{
    if (!page || !windowId)
        return false;
    *windowId = static_cast<int>(page->GetWndId());
    return true;
}

void give(std::string* out, std::string text)
{
    if (out)
        *out = std::move(text);
}

} // namespace

bool createMainViewWidget(const std::string& screenName)
{
    if (!mainViewUI())
        return false;
    const int screen = ScreenOfHostName(screenName).value_or(kPrimaryScreen);
    return mainViewUI()->GetAuxiliaryMainViewWidget(screenName) || screen == kPrimaryScreen
           || CMainViewContainer::Instance()->CreateAuxiliaryMainView(screen);
}

bool closeWnd(std::string screenName)
{
    CMainViewMulit* page = pageNamed(screenName);
    if (!page)
        return !ScreenOfHostName(screenName);

    if (page->GetMainViewIndex() == kPrimaryScreen)
        page->ClearCurrentView();
    else
        page->CloseWnd();
    return true;
}

bool moveFrameWorkWnd(std::string screenName, int /*x*/, int /*y*/)
{
    CMainViewMulit* page = pageNamed(screenName);
    if (page)
        page->MoveFrameWorkWnd();
    return page != nullptr;
}

bool mainViewVisible(bool visible)
{
    if (CMainViewMulit* page = primaryPage())
        page->SetMainViewVisible(visible);
    return mainViewUI() != nullptr;
}

bool GetMainViewWndId(int /*reserved*/, int* windowId)
{
    return giveWindowId(primaryPage(), windowId);
}

bool GetAssistScreenWndId(int* windowId, const std::string& screenName)
{
    return createMainViewWidget(screenName)
           && giveWindowId(mainViewUI()->GetAuxiliaryMainViewWidget(screenName), windowId);
}

bool getAuxiliaryScreenAppId(std::string* appId, std::string* displayName, std::string* iconPath,
                             std::string* selectedIconPath)
{
    for (std::string* out : {appId, displayName, iconPath, selectedIconPath})
        give(out, {});
    const int screen = mainViewUI() ? CMainViewContainer::Instance()->getAuxiliaryScreenID() : kPrimaryScreen;
    if (screen == kPrimaryScreen)
        return false;

    give(appId, std::string(kHostScreenNames.at(screen)));
    give(displayName, QObject::tr(kAuxiliaryScreenTitles[screen - 1]).toStdString());
    give(iconPath, OvixGUIToolkit::GetTargetPathFile("image/MainView_32x32.png").toStdString());
    give(selectedIconPath, OvixGUIToolkit::GetTargetPathFile("image/MainView_sel_32x32.png").toStdString());
    return true;
}

void setMainviewWorkState(bool start, bool stop, int screen)
{
    if (!mainViewUI())
        return;
    if (start)
        mainViewUI()->StartWorking(screen);
    else if (stop)
        mainViewUI()->StopWorking();
}

void saveMainviewFisheyeWorkState()
{
    if (mainViewUI())
        mainViewUI()->SaveFisheyeWorkState();
}

void stopVoiceTalk()
{
    if (mainViewUI())
        mainViewUI()->StopVoiceTalk();
}
