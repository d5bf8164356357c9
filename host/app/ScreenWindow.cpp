#include "ScreenWindow.h"

#include <Bedrock/Logger.h>
#include <WatchDeckPlugin/Screens.h>

#include <QLabel>
#include <QScreen>

#include <algorithm>

namespace host {

using WatchDeckPlugin::kPrimaryScreen;

namespace {

constexpr QSize kPreferredSize{1600, 900};
// The window manager adds its frame later, and the toolbar must not end up below the screen.
constexpr QMargins kRoomForFrame{8, 40, 8, 8};

int boundedStart(int start, int length, int first, int end)
{
    return std::max(first, std::min(start, end - length));
}

} // namespace

QRect placeInside(const QRect& window, const QRect& available, const QMargins& frame, const QSize& minimum)
{
    const QRect room = available - frame;
    const QSize size = window.size().boundedTo(room.size()).expandedTo(minimum);
    return {boundedStart(window.x(), size.width(), room.left(), room.left() + room.width()),
            boundedStart(window.y(), size.height(), room.top(), room.top() + room.height()), size.width(),
            size.height()};
}

CScreenWindow::CScreenWindow(const CPlugin& plugin, int screen)
    : m_plugin(plugin), m_screen(screen), m_screenName(WatchDeckPlugin::kHostScreenNames.at(screen)),
      m_pPage(findPage())
{
    setWindowTitle(screen == kPrimaryScreen ? tr("Host.Title") : tr("Host.AuxiliaryTitle%1").arg(screen + 1));
    setContextMenuPolicy(Qt::NoContextMenu);

    if (m_pPage) {
        setCentralWidget(m_pPage);
        m_pPage->show();
    } else {
        LOG_ERROR("The plug-in gave no page for [%s].", m_screenName.c_str());
        auto* notice = new QLabel(tr("Host.NoPage"));
        notice->setAlignment(Qt::AlignCenter);
        setCentralWidget(notice);
    }
    const QRect available = this->screen()->availableGeometry();
    setGeometry(placeInside({available.topLeft(), kPreferredSize}, available, kRoomForFrame, minimumSizeHint()));
}

CScreenWindow::~CScreenWindow()
{
    m_plugin.closeWnd(m_screenName);
    if (m_pPage)
        takeCentralWidget();
}

void CScreenWindow::restorePlace(const QByteArray& saved)
{
    if (!restoreGeometry(saved))
        return;
    setGeometry(placeInside(geometry(), screen()->availableGeometry(), kRoomForFrame, minimumSizeHint()));
}

bool CScreenWindow::event(QEvent* event)
{
    switch (event->type()) {
    case QEvent::Close:
        event->ignore();
        emit closeRequested();
        return true;
    case QEvent::Move:
        m_plugin.moveFrameWorkWnd(m_screenName, x(), y());
        break;
    case QEvent::Show:
    case QEvent::Hide:
        if (m_screen == kPrimaryScreen)
            m_plugin.mainViewVisible(event->type() == QEvent::Show);
        break;
    default:
        break;
    }
    return QMainWindow::event(event);
}

QWidget* CScreenWindow::findPage() const
{
    int windowId = 0;
    const bool found = m_screen == kPrimaryScreen ? m_plugin.GetMainViewWndId(0, &windowId)
                                                  : m_plugin.GetAssistScreenWndId(&windowId, m_screenName);
    return found ? QWidget::find(static_cast<unsigned>(windowId)) : nullptr;
}

} // namespace host
