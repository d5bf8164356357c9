#include "Workplace.h"

#include <Bedrock/Logger.h>
#include <UtilityKit/UserDataPath.h>
#include <WatchDeckPlugin/Screens.h>

#include <QCoreApplication>
#include <QMessageBox>
#include <QWindow>

#include <utility>

namespace host {

using WatchDeckPlugin::kPrimaryScreen;
using WatchDeckPlugin::kScreenCount;

namespace {

QString windowSettingsPath()
{
    return QString::fromStdString(utilkitlib::CUserDataPath::Instance()->componentPath()) + "HostWindows.ini";
}

QString openKey(int screen)
{
    return QStringLiteral("Screen%1/Open").arg(screen);
}

QString geometryKey(int screen)
{
    return QStringLiteral("Screen%1/Geometry").arg(screen);
}

} // namespace

CWorkplace::CWorkplace(const CPlugin& plugin)
    : m_plugin(plugin), m_windowSettings(windowSettingsPath(), QSettings::IniFormat)
{
    for (int screen = 0; screen < kScreenCount; ++screen) {
        if (screen == kPrimaryScreen || m_windowSettings.value(openKey(screen)).toBool())
            createWindow(screen);
    }
}

CWorkplace::~CWorkplace()
{
    saveWork();
    saveWindows();
    // What the windows do as they go is not where the operator left them.
    for (const auto& [screen, window] : m_windows)
        window->disconnect(this);
}

QMainWindow& CWorkplace::mainWindow() const
{
    return *m_windows.at(kPrimaryScreen);
}

void CWorkplace::start()
{
    showWindows();

    // Restoring may run an event loop, in which the operator can close a screen.
    for (int screen = 0; screen < kScreenCount; ++screen) {
        if (m_windows.count(screen))
            m_plugin.setMainviewWorkState(/*start*/ true, /*stop*/ false, screen);
    }
    m_working = true;
}

// The window manager gives the focus to the main window, the first to show, and may stack the screens that show
// after it below it, where one on the same display would be hidden. Each of them is raised once it is on the screen,
// and the focus stays with the main window. After a switch of user they are open already and keep their order.
void CWorkplace::showWindows()
{
    if (mainWindow().isVisible())
        return;
    for (const auto& [screen, window] : m_windows) {
        window->show();
        if (screen != kPrimaryScreen)
            window->windowHandle()->installEventFilter(this);
    }
}

bool CWorkplace::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Expose) {
        auto* window = static_cast<QWindow*>(watched);
        if (window->isExposed()) {
            window->removeEventFilter(this);
            window->raise();
        }
    }
    return QObject::eventFilter(watched, event);
}

bool CWorkplace::canOpenAuxiliaryScreen() const
{
    return m_windows.size() < kScreenCount;
}

void CWorkplace::openAuxiliaryScreen()
{
    std::string screenName, displayName, icon, selectedIcon;
    if (!m_plugin.getAuxiliaryScreenAppId(&screenName, &displayName, &icon, &selectedIcon))
        return;
    const auto screen = WatchDeckPlugin::ScreenOfHostName(screenName);
    if (!screen || m_windows.count(*screen))
        return;

    createWindow(*screen);
    saveOpenScreens();
    m_windows.at(*screen)->show();
    m_plugin.setMainviewWorkState(/*start*/ true, /*stop*/ false, *screen);
}

void CWorkplace::switchUser()
{
    saveWork();
    m_plugin.switchUserStopMainViewWorking();

    auto* box = new QMessageBox(QMessageBox::NoIcon, tr("Host.SwitchUser"), tr("Host.WorkStoppedForNextUser"),
                                QMessageBox::Ok, &mainWindow());
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setWindowModality(Qt::ApplicationModal);
    connect(box, &QDialog::finished, this, &CWorkplace::start, Qt::QueuedConnection);
    box->show();
}

void CWorkplace::createWindow(int screen)
{
    auto window = std::make_unique<CScreenWindow>(m_plugin, screen);
    // A place that was never saved, that cannot be read or that lies on no display that is there puts an auxiliary
    // screen beside what is open.
    const QByteArray saved = m_windowSettings.value(geometryKey(screen)).toByteArray();
    if (!window->restorePlace(saved) && screen != kPrimaryScreen) {
        QVector<const QWidget*> open;
        for (const auto& [openScreen, openWindow] : m_windows)
            open.append(openWindow.get());
        window->placeAmong(open);
    }
    connect(
        window.get(), &CScreenWindow::closeRequested, this, [this, screen] { closeScreen(screen); },
        Qt::QueuedConnection);
    connect(window.get(), &CScreenWindow::placeChanged, this, [this, screen] { savePlace(screen); });
    m_windows[screen] = std::move(window);
}

// As the operator moves a window, so that a start after a crash opens it where the operator left it. QSettings writes
// the file once the events of the move have been handled.
void CWorkplace::savePlace(int screen)
{
    if (const auto window = m_windows.find(screen); window != m_windows.end())
        m_windowSettings.setValue(geometryKey(screen), window->second->saveGeometry());
}

void CWorkplace::closeScreen(int screen)
{
    if (screen == kPrimaryScreen) {
        LOG_INFO("Quitting, as the main window was closed.");
        QCoreApplication::quit();
        return;
    }
    // A second close, as of a double click on the close button, may come before the first is taken.
    const auto closing = m_windows.find(screen);
    if (closing == m_windows.end())
        return;
    // Its place is kept for the next time it opens. Stored before the window goes, as the window is what shows it.
    m_windowSettings.setValue(geometryKey(screen), closing->second->saveGeometry());
    m_windowSettings.setValue(openKey(screen), false);
    m_windowSettings.sync();
    m_windows.erase(closing);
}

// Stopped pages are empty: saving them would wipe the work that was saved before they stopped.
void CWorkplace::saveWork()
{
    if (!std::exchange(m_working, false))
        return;
    m_plugin.stopVoiceTalk();
    m_plugin.saveMainviewFisheyeWorkState();
    m_plugin.setMainviewWorkState(/*start*/ false, /*stop*/ true, kPrimaryScreen);
}

// At once, so that a start after a crash opens the screens that the operator left open.
void CWorkplace::saveOpenScreens()
{
    for (int screen = 0; screen < kScreenCount; ++screen)
        m_windowSettings.setValue(openKey(screen), m_windows.count(screen) != 0);
    m_windowSettings.sync();
}

void CWorkplace::saveWindows()
{
    for (const auto& [screen, window] : m_windows)
        m_windowSettings.setValue(geometryKey(screen), window->saveGeometry());
    saveOpenScreens();
}

} // namespace host
