/*
 * Answers a page's lookups from the current tab and models at the time of each call, so nothing is
 * cached and an answer may change between two calls. The element lookups cast what the group model
 * finds, so an element of the wrong kind comes back as null, just as a missing model does.
 */
#include "PageContext.h"

#include <ovixzentor/IAudioInput.h>

#include <ScreenModelKit/InformationMgr.h>
#include <viewmodels/MVResourceModel.h>
#include <viewmodels/MainViewGroupModel.h>

#include <QTabWidget>

namespace WatchDeckPlugin {

CMainViewController& PageContext::currentController() const
{
    // Any tab but the resource tab gets the cycle controller.
    return leftTabs.currentWidget() == &resourceTab ? resourceController : cycleController;
}

CMainViewModel* PageContext::viewsModel() const
{
    return resources.GetViewsModel();
}

CMainViewGroupModel* PageContext::groupModel() const
{
    return resources.GetGroupModel();
}

ovixzentor::ICamera* PageContext::GetCameraByID(const std::string& elementId) const
{
    const CMainViewGroupModel* groups = groupModel();
    return groups ? dynamic_cast<ovixzentor::ICamera*>(groups->FindElementByElementID(elementId)) : nullptr;
}

ovixzentor::IAudioInput* PageContext::GetAudioInputByID(const std::string& elementId) const
{
    const CMainViewGroupModel* groups = groupModel();
    return groups ? dynamic_cast<ovixzentor::IAudioInput*>(groups->FindElementByElementID(elementId)) : nullptr;
}

void PageContext::notify(const QString& text) const
{
    ScreenModelKit::CInformationMgr::Instance()->ShowInformationAtScreenRightBottom(text, &page);
}

} // namespace WatchDeckPlugin
