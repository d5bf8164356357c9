/*
 * Builds the running client in a fixed order: the signal connections, the plug-in, the workplace
 * over it, the host's docks and menu in the workplace's main window, and last the start of the
 * workplace. Requests of the plug-in arrive as signals of the request router and end in small
 * methods here, which offer the settings panel, save an email as a draft or note the selected tree
 * item. That noted item later decides which camera gets the test alarm.
 */
#include "Client.h"

#include "ActivityList.h"
#include "DarkLook.h"
#include "DownloadCentreView.h"
#include "EmailDraft.h"
#include "SettingsPanel.h"
#include "Workplace.h"

#include <Bedrock/Logger.h>
#include <LiveCore/CaptureFormat.h>
#include <ScreenModelKit/EmailOutbox.h>
#include <ScreenModelKit/InformationMgr.h>
#include <ovixzentor/AlarmType.h>

#include <QCoreApplication>
#include <QDockWidget>
#include <QMenuBar>

namespace host {

using namespace ScreenModelKit;

namespace {

constexpr int kStandardClientType = 0;
// The plug-in asks for the settings panel when it first needs it.
constexpr int kNoWindowYet = 0;

constexpr int kCameraEventKind = 1;
constexpr ovixzentor::Alarm::AlarmType kMotionAlarm = 3;

} // namespace

CClient::CClient(const CSite& site, const QString& pluginPath) : m_site(site), m_plugin(pluginPath)
{
    connect(&m_requests, &CRequestRouter::treeItemSelected, this,
            [this](const std::string& guid) { m_selectedTreeItem = guid; });
    connect(&m_requests, &CRequestRouter::settingsPanelClaimed, this, m_plugin.HideMainViewShadeWindow);
    connect(&m_requests, &CRequestRouter::settingsPanelIdWanted, this, &CClient::offerSettingsPanel);
    connect(&m_requests, &CRequestRouter::emailRequested, this, &CClient::takeEmail);
    // The answer goes back through the reference, so the lambda has to run within the emit; a
    // queued connection would answer too late.
    connect(CEmailOutbox::Instance(), &CEmailOutbox::SignalEmailSubmitted, this,
            [this](const EmailMessage& message, bool& taken) { taken = takeEmail(message); });

    removeInterruptedDrafts();
    applyCaptureFormat();
    startPlugin();
    // The workplace is built over the started plug-in, and furnishMainWindow() needs the
    // workplace's main window, so these steps can't change places.
    m_pWorkplace = std::make_unique<CWorkplace>(m_plugin);
    furnishMainWindow();
    m_pWorkplace->start();
}

CClient::~CClient()
{
    // Pausing goes through the plug-in, so it comes while the plug-in still runs.
    m_downloads.stopAll();
    m_pWorkplace.reset();
    // The pointer is null if the panel was never made or went with a parent that showed it; the
    // delete then does nothing.
    delete m_pSettingsPanel;
    m_plugin.UninitPreview(0);
}

void CClient::applyCaptureFormat()
{
    LiveCore::SetCaptureFormat(m_site.videoSystemConfig()->getCaptureFormat());
}

void CClient::startPlugin()
{
    int initialised = 0;
    // A failure is reported and start-up goes on. The main window doesn't exist yet, so none is
    // passed with the message.
    if (!m_plugin.InitPreview(m_site.groupManager(), m_site.deviceManager(), m_site.videoSystemConfig(),
                              m_site.localDataManager(), kNoWindowYet, kStandardClientType, CRequestRouter::callback(),
                              initialised))
        CInformationMgr::Instance()->ShowInfoAtRightBottomANDAddEvent(tr("Host.StoredWorkNotLoaded"), nullptr);
}

void CClient::furnishMainWindow()
{
    QMainWindow& window = m_pWorkplace->mainWindow();

    auto* dock = new QDockWidget(tr("Host.Activity"), &window);
    dock->setFeatures(QDockWidget::DockWidgetClosable);
    dock->setWidget(new CActivityList);
    window.addDockWidget(Qt::BottomDockWidgetArea, dock);
    dock->hide();

    auto* downloads = new QDockWidget(tr("Host.Downloads"), &window);
    downloads->setObjectName("downloads");
    downloads->setFeatures(QDockWidget::DockWidgetClosable);
    // The view keeps a reference to m_downloads, which is declared before m_pWorkplace and so is
    // destroyed after it.
    downloads->setWidget(new CDownloadCentreView(m_downloads));
    window.addDockWidget(Qt::BottomDockWidgetArea, downloads);
    downloads->hide();
    connect(&m_downloads, &CDownloadCentre::added, downloads, &QDockWidget::show);

    QMenu* menu = window.menuBar()->addMenu(tr("Host.Menu"));
    dressMenu(*menu);
    QAction* auxiliary =
        menu->addAction(tr("Host.OpenAuxiliaryScreen"), m_pWorkplace.get(), &CWorkplace::openAuxiliaryScreen);
    menu->addAction(tr("Host.SwitchUser"), m_pWorkplace.get(), &CWorkplace::switchUser);
    QAction* alarm = menu->addAction(tr("Host.PostTestAlarm"), this, &CClient::postTestAlarm);
    menu->addSeparator();
    menu->addAction(dock->toggleViewAction());
    menu->addAction(downloads->toggleViewAction());
    menu->addSeparator();
    QAction* quit = menu->addAction(tr("Host.Quit"), [] {
        LOG_INFO("Quitting, as the operator asked.");
        QCoreApplication::quit();
    });
    quit->setShortcut(Qt::CTRL | Qt::Key_Q);
    // Also from the program's other windows, such as the pickers that the page opens beside itself, which stay the
    // active window while they are open. A modal dialog still holds the key back.
    quit->setShortcutContext(Qt::ApplicationShortcut);

    // Checked anew at each opening, because the tree selection and the screens may change while
    // the menu is closed.
    connect(menu, &QMenu::aboutToShow, this, [this, auxiliary, alarm] {
        auxiliary->setEnabled(m_pWorkplace->canOpenAuxiliaryScreen());
        alarm->setEnabled(cameraForTestAlarm());
    });
}

void CClient::offerSettingsPanel()
{
    // Made on the first request and kept for later ones. If a parent has deleted it meanwhile, the
    // QPointer is null and a new one is made and connected.
    if (!m_pSettingsPanel) {
        m_pSettingsPanel =
            new CSettingsPanel(*m_site.videoSystemConfig(), *m_site.localDataManager()->getToolbarConfig());
        connect(m_pSettingsPanel, &CSettingsPanel::changed, this, &CClient::applyCaptureFormat);
        connect(m_pSettingsPanel, &CSettingsPanel::closeRequested, this, m_plugin.HideMainViewShadeWindow);
    }
    m_plugin.SetPreviewSystemConfigWidgetWndID(static_cast<int>(m_pSettingsPanel->winId()));
}

bool CClient::takeEmail(const EmailMessage& message)
{
    // An empty optional means that nothing was saved; the operator is told either way, and the
    // outbox's signal gets false.
    const auto draft = saveEmailDraft(message);
    CInformationMgr::Instance()->ShowInfoAtRightBottomANDAddEvent(
        draft ? tr("Host.DraftSavedAs%1").arg(*draft) : tr("Host.DraftNotSaved"), &m_pWorkplace->mainWindow());
    return draft.has_value();
}

void CClient::postTestAlarm()
{
    const CCamera* camera = cameraForTestAlarm();
    if (!camera)
        return;

    WatchDeckPlugin::ClientAlarmEventData alarm;
    alarm.strSourceGUID = camera->getElementGUID();
    alarm.iEventKind = kCameraEventKind;
    alarm.iAlarmType = kMotionAlarm;
    alarm.iAlarmState = WatchDeckPlugin::AlarmState::kPulse;
    m_plugin.postMainViewAlarmMessage(&alarm);
    CInformationMgr::Instance()->ShowEventInformation(
        tr("Host.TestAlarmOn%1").arg(QString::fromStdString(camera->getName())));
}

// The camera that is selected in the tree, or else the first.
const CCamera* CClient::cameraForTestAlarm() const
{
    // With cameras A, B and C and B selected this gives B; with nothing or a group selected it
    // gives A, and with no cameras null.
    const std::vector<CCamera*> cameras = m_site.groupManager()->cameras();
    for (const CCamera* camera : cameras) {
        if (camera->getGUID() == m_selectedTreeItem)
            return camera;
    }
    return cameras.empty() ? nullptr : cameras.front();
}

} // namespace host
