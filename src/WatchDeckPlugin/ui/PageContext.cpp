#include "PageContext.h"

#include "MainViewForm.h"

#include <ScreenModelKit/InformationMgr.h>
#include <viewmodels/MVResourceModel.h>
#include <viewmodels/MainViewGroupModel.h>

namespace WatchDeckPlugin {

CMainViewController& PageContext::currentController() const
{
    return ui.m_widgetTop->currentWidget() == ui.m_pBtnResource ? resourceController : cycleController;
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

void PageContext::notify(const QString& text) const
{
    ScreenModelKit::CInformationMgr::Instance()->ShowInformationAtScreenRightBottom(text, &page);
}

} // namespace WatchDeckPlugin
