#include "PlayAreaScreen.h"

#include "FullScreenNotifyWidget.h"

#include <OvixGUIToolkit/core/SharedIcon.h>
#include <OvixGUIToolkit/menus/Action.h>
#include <OvixGUIToolkit/widgets/FullScreenWidget.h>
#include <WatchDeckPlugin/controller/LiveView/MWController.h>
#include <WatchDeckPlugin/ui/MainViewMulit.h>
#include <playwindow/ui/Window/StreamPlayWindow.h>

#include <QKeyEvent>
#include <QLoggingCategory>
#include <QScreen>
#include <QToolButton>

namespace WatchDeckPlugin {
namespace {

// A line for every event: silent unless QT_LOGGING_RULES asks for it.
Q_LOGGING_CATEGORY(playAreaEvents, "watchdeck.page.events", QtInfoMsg)

} // namespace

CPlayAreaScreen::CPlayAreaScreen(const PageContext& context, const Widgets& widgets)
    : m_context(context), m_ui(widgets), m_pQuitFullScreenAction(new OvixGUIToolkit::CAction(this)),
      m_pFullScreenNotify(std::make_unique<CFullScreenNotifyWidget>())
{
    OvixGUIToolkit::CFullScreenWidget* playArea = widgets.m_pWidgetPlayArea;
    playArea->setObjectName("_vovudod_MainView_Lock");
    playArea->installEventFilter(this);
    playArea->installEventFilter(QCoreApplication::instance());
    UpdateFullScreenAction(false);

    connect(playArea, &OvixGUIToolkit::CFullScreenWidget::SignalFullScreenChanged, this,
            &CPlayAreaScreen::UpdateFullScreenAction);
    connect(widgets.m_pBtnFullScreen, &QToolButton::clicked, this, &CPlayAreaScreen::toggle);
    connect(m_pQuitFullScreenAction, &QAction::triggered, this, &CPlayAreaScreen::toggle);
}

CPlayAreaScreen::~CPlayAreaScreen() = default;

void CPlayAreaScreen::SetFullScreen(bool on)
{
    OvixGUIToolkit::CFullScreenWidget* playArea = m_ui.m_pWidgetPlayArea;
    if (!on) {
        m_pFullScreenNotify->hide();
        playArea->ExitFullScreen();
        return;
    }
    if (playArea->IsFullScreen())
        return;

    playArea->EnterFullScreen();
    m_pFullScreenNotify->move(playArea->screen()->geometry().center() - m_pFullScreenNotify->rect().center());
    // Not modal: Qt would keep trying to give the focus to a window that refuses it.
    m_pFullScreenNotify->show();
    playArea->activateWindow();
    playArea->setFocus();
}

bool CPlayAreaScreen::eventFilter(QObject* watched, QEvent* event)
{
    qCDebug(playAreaEvents) << "pObj: " << watched->objectName() << ", pEvent " << event->type();

    if (event->type() == QEvent::Hide) {
        emit playAreaHidden();
    } else if (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->type() == QEvent::KeyPress && key->key() == Qt::Key_Escape) {
            SetFullScreen(false);
            return true;
        }
        emit signalMainViewPCEvent(key->type(), key->isAutoRepeat(), key->key());
    }
    return QObject::eventFilter(watched, event);
}

void CPlayAreaScreen::toggle()
{
    SetFullScreen(!m_ui.m_pWidgetPlayArea->IsFullScreen());
}

void CPlayAreaScreen::UpdateFullScreenAction(bool fullScreen)
{
    m_pQuitFullScreenAction->setText(fullScreen ? CMainViewMulit::tr("QuitFullScreen")
                                                : CMainViewMulit::tr("FullScreen"));
    m_pQuitFullScreenAction->setIcon(
        OvixGUIToolkit::SharedIcon(fullScreen ? ":/OvixZentor/Icon/Images/Public/Icon/FullScreenExit_nor.svg"
                                              : ":/OvixZentor/Icon/Images/Public/Icon/FullScreen.svg"));
    for (OvixPlayWindow::IPlayWindow* window : m_context.area.GetPlayWindows())
        StreamPlayWindowOf(window)->SetFullScreen(fullScreen);
}

} // namespace WatchDeckPlugin
