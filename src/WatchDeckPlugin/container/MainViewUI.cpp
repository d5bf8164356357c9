/*
 * Passes the calls of the host's frame on to one container, which is created and initialised
 * within the constructor, so later calls find it ready. No page or window is kept here; pages are
 * looked up through the container at each call.
 */
#include "MainViewUI.h"

#include <WatchDeckPlugin/ui/MainViewMulit.h>

#include <DeskSharedCore/CloudP2PManager.h>
#include <WatchDeckPlugin/container/MainViewContainer.h>
#include <WatchDeckPlugin/container/Screens/ScreenSet.h>

namespace WatchDeckPlugin {

CMainViewUI::CMainViewUI(std::shared_ptr<ovixzentor::IGroupManager> groupManager, ovixzentor::IViewManager* viewManager,
                         QObject* parent)
    : QObject(parent), m_pContainer(CMainViewContainer::CreateInstance(this))
{
    m_pContainer->InitUi(std::move(groupManager), viewManager);
}

// Defaulted here and not in the header, where the container is only a declared name: the
// unique_ptr needs the complete type to delete it.
CMainViewUI::~CMainViewUI() = default;

CMainViewMulit* CMainViewUI::GetMainViewWidget()
{
    return m_pContainer->GetPrimaryMainView();
}

CMainViewMulit* CMainViewUI::GetAuxiliaryMainViewWidget(const std::string& screenName)
{
    return m_pContainer->GetAuxiliaryMainView(screenName);
}

QString CMainViewUI::GetAppID() const
{
    return tr("AuxiliaryScreenPreview");
}

QPixmap CMainViewUI::GetAppIcon() const
{
    return QPixmap(":/OvixZentor/MainView/Images/MainView/AuxiliaryScreen.png");
}

void CMainViewUI::StartWorking(int screen)
{
    const auto* cloud = desksharedcore::CCloudP2PManager::Instance();
    if (cloud->isGetDevListEx())
        cloud->isGetDevListExFinish();
    m_pContainer->RestoreState(screen);
}

void CMainViewUI::StopWorking()
{
    m_pContainer->SaveWorkState();
}

void CMainViewUI::SaveFisheyeWorkState()
{
    m_pContainer->SaveFisheyeWorkState();
}

void CMainViewUI::StopVoiceTalk()
{
    m_pContainer->StopVoiceTalk();
}

bool CMainViewUI::ShowForceDeleteCustomViewDlg(int screen)
{
    // Asks for page and not openPage, so a page that exists but is closed gets the request too.
    if (CMainViewMulit* page = m_pContainer->GetScreens().page(screen))
        page->ShowForceDeleteCustomViewDlg();
    return true;
}

} // namespace WatchDeckPlugin
