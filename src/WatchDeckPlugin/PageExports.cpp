// The exports that reach a live-view page. No screen has a page, and each answers accordingly.
#include "Exports.h"

#include "Screens.h"
#include "WatchDeckPlugin.h"

using namespace WatchDeckPlugin;

namespace {

CMainViewUI* mainViewUI()
{
    return CWatchDeckPlugin::Instance()->GetMainViewUI();
}

} // namespace

bool createMainViewWidget(const std::string& screenName)
{
    return mainViewUI() && ScreenOfHostName(screenName).value_or(kPrimaryScreen) == kPrimaryScreen;
}

bool closeWnd(std::string screenName)
{
    return !ScreenOfHostName(screenName);
}

bool moveFrameWorkWnd(std::string /*screenName*/, int /*x*/, int /*y*/)
{
    return false;
}

bool mainViewVisible(bool /*visible*/)
{
    return mainViewUI() != nullptr;
}

bool GetMainViewWndId(int /*reserved*/, int* /*windowId*/)
{
    return false;
}

bool GetAssistScreenWndId(int* /*windowId*/, const std::string& /*screenName*/)
{
    return false;
}

bool getAuxiliaryScreenAppId(std::string* appId, std::string* displayName, std::string* iconPath,
                             std::string* selectedIconPath)
{
    for (std::string* text : {appId, displayName, iconPath, selectedIconPath}) {
        if (text)
            text->clear();
    }
    return false;
}

void setMainviewWorkState(bool /*start*/, bool /*stop*/, int /*screen*/) {}

void saveMainviewFisheyeWorkState() {}

void stopVoiceTalk() {}
