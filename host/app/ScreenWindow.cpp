/*
 * Computes where windows open and wraps the plug-in's page in a top-level window. The free
 * functions work on plain rectangles and are given the displays, so they need no real screen; the
 * window class feeds them the current ones. A saved place goes through readSavedPlace() and
 * reopen(), which corrects the display of a window that was maximised or full screen and then fits
 * the area to the displays. Rectangles of windows are client areas throughout, and the frame is
 * allowed for by margins. The class also reports moves and visibility to the plug-in and leaves
 * closing to its owner.
 */
#include "ScreenWindow.h"

#include <Bedrock/Logger.h>
#include <WatchDeckPlugin/Screens.h>

#include <QDataStream>
#include <QGuiApplication>
#include <QLabel>
#include <QRegion>
#include <QScreen>

#include <algorithm>

namespace host {

using WatchDeckPlugin::kPrimaryScreen;

namespace {

constexpr QSize kPreferredSize{1600, 900};
// The window manager adds its frame later, and the toolbar must not end up below the screen.
constexpr QMargins kRoomForFrame{8, 40, 8, 8};

// The lower bound wins: a window longer than the room starts at `first` and runs over the far end.
// With room from 8 to 1912, a length of 1600 and a start of 2500, the result is 312.
int boundedStart(int start, int length, int first, int end)
{
    return std::max(first, std::min(start, end - length));
}

// The display on which the middle of a window lies, else the one that shows the most of it; -1 for none.
int displayOf(const QRect& window, const QVector<QRect>& displays)
{
    int most = -1;
    qint64 mostShown = 0;
    for (int display = 0; display < displays.size(); ++display) {
        if (displays[display].contains(window.center()))
            return display;
        const QRect shown = displays[display] & window;
        // An empty intersection has area 0 and never counts, and on equal areas the earlier
        // display stays. The product is taken in 64 bits so that it cannot overflow.
        if (const qint64 area = qint64(shown.width()) * shown.height(); area > mostShown) {
            most = display;
            mostShown = area;
        }
    }
    return most;
}

QVector<QRect> availableAreas()
{
    QVector<QRect> displays;
    for (const QScreen* display : QGuiApplication::screens())
        displays.append(display->availableGeometry());
    return displays;
}

} // namespace

QRect placeInside(const QRect& window, const QRect& available, const QMargins& frame, const QSize& minimum)
{
    const QRect room = available - frame;
    // The minimum is applied last, so it wins even where the room is smaller.
    const QSize size = window.size().boundedTo(room.size()).expandedTo(minimum);
    // left() + width() is the end just past the area; QRect::right() would be one pixel less.
    return {boundedStart(window.x(), size.width(), room.left(), room.left() + room.width()),
            boundedStart(window.y(), size.height(), room.top(), room.top() + room.height()), size.width(),
            size.height()};
}

QRect placeAmong(const QVector<QRect>& open, const QVector<QRect>& displays, const QMargins& frame,
                 const QSize& preferred, const QSize& minimum)
{
    if (displays.isEmpty())
        return {QPoint(), preferred.expandedTo(minimum)};
    const int count = static_cast<int>(displays.size());
    // Display 0 stands in when no window is open or the main window lies on none of the displays.
    const int mainDisplay = std::max(open.isEmpty() ? 0 : displayOf(open.first(), displays), 0);
    QVector<int> shown(count, 0);
    for (const QRect& window : open) {
        if (const int display = displayOf(window, displays); display >= 0)
            ++shown[display];
    }
    // The displays after the main window's come first, round to the main window's own.
    int chosen = (mainDisplay + 1) % count;
    // Only a strictly smaller count replaces the choice, so on a tie the display that comes first
    // in this round wins. With three displays and the main window on display 1, the order is 2, 0,
    // 1.
    for (int step = 2; step <= count; ++step) {
        const int display = (mainDisplay + step) % count;
        if (shown[display] < shown[chosen])
            chosen = display;
    }

    const QRect& available = displays[chosen];
    QRect neighbours;
    for (const QRect& window : open) {
        if (displayOf(window, displays) == chosen)
            neighbours |= window;
    }
    // No window lies on the chosen display, so the new one starts at its corner with the preferred
    // size.
    if (neighbours.isNull())
        return placeInside({available.topLeft(), preferred}, available, frame, minimum);

    // Client areas whose frames touch those of the neighbours on their right and on their left.
    const QRect room = available - frame;
    // Two frame edges lie between the client areas: the neighbour's right one and the new window's
    // left one.
    const int rightStart = neighbours.right() + 1 + frame.right() + frame.left();
    const int leftEnd = neighbours.left() - frame.left() - frame.right();
    const int rightRoom = room.left() + room.width() - rightStart;
    const int leftRoom = leftEnd - room.left();
    const bool right = rightRoom >= leftRoom;
    // Half the display is the least, even if it covers a neighbour. On a display of 1920 by 1040
    // with kRoomForFrame and a neighbour at x 8, 1000 wide, rightStart is 1024 and rightRoom 888.
    // Half of the room, 952, is more, so that is the width, and placeInside() then moves the start
    // back from 1024 to 960.
    const int width = std::min(preferred.width(), std::max(right ? rightRoom : leftRoom, room.width() / 2));
    const QSize size = QSize(width, preferred.height()).boundedTo(room.size()).expandedTo(minimum);
    const QPoint start(right ? rightStart : leftEnd - size.width(), neighbours.top());
    return placeInside({start, size}, available, frame, minimum);
}

std::optional<QRect> placeAgain(const QRect& saved, const QVector<QRect>& displays, const QMargins& frame,
                                const QSize& minimum)
{
    // The displays are joined into one region, so a window that spans two of them still counts as
    // lying there whole.
    QRegion desktop;
    for (const QRect& display : displays)
        desktop += display;
    if (QRegion(saved + frame).subtracted(desktop).isEmpty())
        return saved;
    if (const int display = displayOf(saved, displays); display >= 0)
        return placeInside(saved, displays[display], frame, minimum);
    return std::nullopt;
}

QRect onTheDisplayFilled(const QRect& normal, const QRect& filled, const QVector<QRect>& displays,
                         const QMargins& frame, const QSize& minimum)
{
    const int display = displayOf(filled, displays);
    const int normalDisplay = displayOf(normal, displays);
    if (display < 0 || display == normalDisplay)
        return normal;
    // A normal area at 100,100 on a display whose corner is 0,0 moves to 2020,100 when the filled
    // display starts at 1920,0. If it lies on no display there is no offset to keep, and
    // placeInside() alone brings it in.
    const QRect moved =
        normalDisplay < 0 ? normal : normal.translated(displays[display].topLeft() - displays[normalDisplay].topLeft());
    return placeInside(moved, displays[display], frame, minimum);
}

std::optional<SavedPlace> readSavedPlace(const QByteArray& saved)
{
    // As QWidget::saveGeometry() writes it. Version 2 added the display's width, version 3 the client area of a
    // window that is neither maximised nor full screen; before that the normal area was that too.
    constexpr quint32 kMagic = 0x1D9D0CB;
    constexpr quint16 kNewestVersion = 3;
    QDataStream stream(saved);
    // The encoding is fixed to the one that saveGeometry() uses, whatever Qt version runs here.
    stream.setVersion(QDataStream::Qt_4_0);
    quint32 magic = 0;
    quint16 version = 0;
    quint16 minorVersion = 0;
    QRect frameArea, normalArea, area;
    // The display's number and width are read only to move the stream on to the fields behind
    // them.
    qint32 display = 0;
    qint32 displayWidth = 0;
    quint8 maximised = 0;
    quint8 fullScreen = 0;
    stream >> magic >> version >> minorVersion >> frameArea >> normalArea >> display >> maximised >> fullScreen;
    if (version >= 2)
        stream >> displayWidth;
    if (version >= 3)
        stream >> area;
    // One check after all the reads is enough, because data that ends early leaves the stream in
    // an error state. A newer version is refused, as its layout is not known here.
    if (stream.status() != QDataStream::Ok || magic != kMagic || version > kNewestVersion || !normalArea.isValid())
        return std::nullopt;

    Qt::WindowStates state;
    state.setFlag(Qt::WindowMaximized, maximised != 0);
    state.setFlag(Qt::WindowFullScreen, fullScreen != 0);
    const bool normal = state == Qt::WindowNoState && area.isValid();
    // For a maximised window `area` is what it filled, so it returns to normalArea and `area`
    // tells the display. Data older than version 3 leaves `area` invalid, and the frame's area
    // takes its place.
    return SavedPlace{normal ? area : normalArea, state, area.isValid() ? area : frameArea};
}

Reopening reopen(const SavedPlace& saved, const QVector<QRect>& displays, const QMargins& frame, const QSize& minimum)
{
    const QRect normal = saved.state == Qt::WindowNoState
                             ? saved.area
                             : onTheDisplayFilled(saved.area, saved.shown, displays, frame, minimum);
    // A window that filled a display that is gone fills the one where it opens now.
    return {placeAgain(normal, displays, frame, minimum), saved.state};
}

// findPage() reads m_plugin, m_screen and m_screenName, so m_pPage must stay declared after them.
CScreenWindow::CScreenWindow(const CPlugin& plugin, int screen)
    : m_plugin(plugin), m_screen(screen), m_screenName(WatchDeckPlugin::kHostScreenNames.at(screen)),
      m_pPage(findPage())
{
    setWindowTitle(screen == kPrimaryScreen ? tr("Host.Title") : tr("Host.AuxiliaryTitle%1").arg(screen + 1));
    setContextMenuPolicy(Qt::NoContextMenu);

    if (m_pPage) {
        // This makes the page a child of the window, which the destructor has to undo.
        setCentralWidget(m_pPage);
        m_pPage->show();
    } else {
        LOG_ERROR("The plug-in gave no page for [%s].", m_screenName.c_str());
        auto* notice = new QLabel(tr("Host.NoPage"));
        notice->setAlignment(Qt::AlignCenter);
        setCentralWidget(notice);
    }
    // Where the main window opens when it has no place of its own to return to.
    const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
    // The minimum is asked for only now, when the central widget is set and counts towards it.
    setGeometry(placeInside({available.topLeft(), kPreferredSize}, available, kRoomForFrame, minimumSizeHint()));
}

CScreenWindow::~CScreenWindow()
{
    // The page is closed first, and the QPointer turns null should that delete it. A page that
    // still exists is taken out, or QMainWindow would delete it with its other children.
    m_plugin.closeWnd(m_screenName);
    if (m_pPage)
        takeCentralWidget();
}

// Before the window is shown, screen() answers the primary display whatever the place, so the displays are
// taken from the place itself.
bool CScreenWindow::restorePlace(const QByteArray& saved)
{
    const std::optional<SavedPlace> place = readSavedPlace(saved);
    if (!place)
        return false;
    const Reopening reopening = reopen(*place, availableAreas(), kRoomForFrame, minimumSizeHint());
    if (reopening.area)
        setGeometry(*reopening.area);
    // The state follows the geometry, so that the area set above is the one to which a maximised
    // window returns.
    setWindowState(reopening.state);
    return reopening.area.has_value();
}

void CScreenWindow::placeAmong(const QVector<const QWidget*>& open)
{
    QVector<QRect> places;
    for (const QWidget* window : open)
        places.append(window->geometry());
    // The qualifier is needed because the member function of the same name hides the free one.
    setGeometry(host::placeAmong(places, availableAreas(), kRoomForFrame, kPreferredSize, minimumSizeHint()));
}

bool CScreenWindow::event(QEvent* event)
{
    switch (event->type()) {
    case QEvent::Close:
        // An ignored close event keeps the window open.
        event->ignore();
        emit closeRequested();
        return true;
    case QEvent::Move:
        // x() and y() include the window's frame, unlike geometry().
        m_plugin.moveFrameWorkWnd(m_screenName, x(), y());
        emit placeChanged();
        break;
    case QEvent::Resize:
    case QEvent::WindowStateChange:
        emit placeChanged();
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
    // find() gives null for an id that belongs to no widget of this process, and the constructor
    // then shows its notice instead of a page.
    return found ? QWidget::find(static_cast<unsigned>(windowId)) : nullptr;
}

} // namespace host
