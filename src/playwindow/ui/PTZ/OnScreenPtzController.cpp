/*
 * Turns mouse gestures over a play window's picture into PTZ, zoom, tracking, exposure, focus and
 * thermometry requests. One mode is current at a time: SetMode and the panel's slots switch it,
 * leaving the old mode before entering the new one, and the mode decides how OnMousePress,
 * OnMouseMove and OnMouseRelease read a gesture. Press and move record points under the mutex and
 * emit shapes for the picture; release converts the points and emits the request. Digital zoom
 * keeps its state twice, as fractions of the picture and as the rectangle m_rcDisplay. The event
 * filter sees the window's events before the window does, so a press that has lost its release can
 * still be stopped.
 */
#include "OnScreenPtzController.h"

#include "PtzPanelBinding.h"

#include <ScreenModelKit/ErrorInfoMgr.h>
#include <ScreenModelKit/InformationMgr.h>
#include <ovixzentor/ICamera.h>
#include <playwindow/controller/PTZ/PTZCfgManager.h>
#include <playwindow/ui/LiveView/LiveViewMenuMgr.h>
#include <playwindow/ui/PTZ/PtzPopupWatch.h>

#include <QEvent>
#include <QFocusEvent>
#include <QPixmap>
#include <QWidget>

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

using PtzType = CPTZControlWnd::PtzControlType;

// The centre zone. A turn started here is the one kind that a release, or an abandoned press, may
// leave running.
constexpr int kZoneAutoPan = 9;
constexpr int kZoneStop = 10; // a stop of type "up" ends any direction
// A zoom step trims or adds one fiftieth of the part now shown, so steps shrink as the zoom gets
// deeper.
constexpr int kZoomSteps = 50;
constexpr int kSmallestZoomPixels = 4;
// Fractions this close to 0 or 1 count as the picture's edge, which absorbs the rounding of many
// small float steps.
constexpr float kZoomEdge = 0.001F;
constexpr int kMarkBoxSize = 26;
constexpr int kPressDotRadius = 13;
// Positions for 3D positioning go out as integers from 0 to about 255 across the picture; those
// for regional exposure and focus use 1000 instead.
constexpr int k3DPositionScale = 255;
constexpr int kRegionalScale = 1000;
constexpr int kSmallestFrameRule = 10;
// The type codes sent along with the positions. A manual thermometry request of type 0 is ignored
// by CWindowThermometry::OnManualTherData, so rules need a code other than 0.
constexpr int kBallLinkageType = 1;
constexpr int kPointRuleType = 2;
constexpr int kFrameRuleType = 3;
const QPoint kMarkStartOutside(-kMarkBoxSize, -kMarkBoxSize);

// Packs red into the lowest byte and blue into the third, the reverse of QRgb. For example
// rgb(213, 65, 65) gives 0x4141D5.
constexpr uint32_t rgb(int r, int g, int b)
{
    return static_cast<uint32_t>(r) | static_cast<uint32_t>(g) << 8 | static_cast<uint32_t>(b) << 16;
}
constexpr uint32_t kPressDotColour = rgb(213, 65, 65);
constexpr uint32_t kDragColour = rgb(172, 168, 168);
constexpr uint32_t kThermometryDragColour = rgb(255, 0, 0);

// By row and column, top left first.
constexpr int kZones[3][3] = {{17, 10, 11}, {16, 9, 12}, {15, 14, 13}};

constexpr char kCursorFolder[] = ":/OvixZentor/PTZ/Images/Public/Component/PTZ/";

struct ZoneCursor {
    int zone;
    const char* file;
};
// Zone 17, the upper left, has no row here; GetModeCursor falls back to kUpLeftCursor for a zone
// that it does not find.
constexpr ZoneCursor kZoneCursors[] = {
    {9, "PtzAutoCursor.png"},      {10, "PtzUpCursor.png"},        {11, "PtzUpRightCursor.png"},
    {12, "PtzRightCursor.png"},    {13, "PtzDownRightCursor.png"}, {14, "PtzDownCursor.png"},
    {15, "PtzDownLeftCursor.png"}, {16, "PtzLeftCursor.png"},
};
constexpr char kUpLeftCursor[] = "PtzUpLeftCursor.png";

// A negative hot spot makes Qt use the centre of the pixmap.
QCursor pixmapCursor(const char* file, int hotX, int hotY)
{
    return QCursor(QPixmap(QString::fromLatin1(kCursorFolder) + QString::fromLatin1(file)), hotX, hotY);
}

} // namespace

COnScreenPtzController::COnScreenPtzController(QWidget* playWindow, CLiveViewMenuMgr* menu)
    : QObject(playWindow), m_pPlayWindow(playWindow), m_pMenuMgr(menu),
      m_lightPen(QColor(172, 168, 168), 1, Qt::SolidLine), m_darkPen(QColor(169, 172, 172), 2, Qt::SolidLine),
      m_markPen(QColor(213, 65, 65), 1, Qt::SolidLine), m_markBrush(QColor(213, 65, 65), Qt::SolidPattern)
{
    // Queued connections copy their arguments through the meta-type system and look the types up
    // by these names, so both are registered before a signal can carry them.
    qRegisterMetaType<CPTZControlWnd::PtzControlType>("CPTZControlWnd::PtzControlType");
    qRegisterMetaType<QVector<AvBridge::Sharp>>("QVector<AvBridge::Sharp>");
    // The menu makes its entries when it first needs them, switched off, so an idle window is not told here.
    if (m_pPlayWindow)
        m_pPlayWindow->installEventFilter(this);
    // The callback marks the press as ended before it abandons it. An OnMousePress that is still
    // on its way then sees that it must not start a turn.
    m_pPopupWatch = new CPtzPopupWatch(
        [this] {
            m_bPressEnded = true;
            abandonPress();
        },
        this);
    // The manager is one shared instance, so a controller also hears of failures of tasks that
    // others posted; onShowErrorInfo sorts them out by their origin.
    connect(OvixPlayWindow::CPTZCfgManager::Instance(), &OvixPlayWindow::CPTZCfgManager::signalShowErrorInfo, this,
            &COnScreenPtzController::onShowErrorInfo);
}

// Only the dome linkage posts tasks from here; a device without a head refuses it.
void COnScreenPtzController::onShowErrorInfo(const QString& headline, const OvixPlayWindow::PTZTaskOrigin& origin)
{
    // postBallLinkState stores this controller and the camera of that moment in the origin. The
    // check compares them with the present ones before the camera is dereferenced for the notice.
    if (!origin.isFrom(this, m_pCamera))
        return;
    ScreenModelKit::CInformationMgr::Instance()->ShowLastErrorInfo(
        ScreenModelKit::CErrorInfoMgr::Instance()->GetErrorInfoByCode(origin.error),
        ScreenModelKit::NoticeSubject::ofCamera(*m_pCamera), headline, m_pPlayWindow);
}

// The watch is a child object and its callback uses this controller, so its hold is ended here,
// while the members still exist.
COnScreenPtzController::~COnScreenPtzController()
{
    m_pPopupWatch->SetHeld(false);
}

// Keeps the flag and the popup watch in step. Writing m_bPtzPressed directly would leave the watch
// with a stale idea of whether a button is held.
void COnScreenPtzController::setPtzPressed(bool pressed)
{
    m_bPtzPressed = pressed;
    m_pPopupWatch->SetHeld(pressed);
}

bool COnScreenPtzController::IsRectangleMode(int mode)
{
    return mode == Position3D || mode == ManualTrack || mode == RegionalExposure || mode == RegionalFocus;
}

// Modes whose gesture is kept in m_ptDragStart and m_ptDragEnd, clamped to the picture. A new mode
// listed here also needs a case in OnMouseRelease, or its drag would never end.
bool COnScreenPtzController::isBoxMode(int mode)
{
    return mode == DigitalZoom || mode == Position3D || mode == RegionalExposure || mode == RegionalFocus
           || mode == ManualPersonTrack;
}

// Modes whose gesture is kept in m_ptMarkStart and m_ptMarkEnd, with the pointer's position as it
// came, not clamped.
bool COnScreenPtzController::isMarkMode(int mode)
{
    return mode == ManualTrack || mode == BallLinkage || mode == ManualThermometry;
}

// The mode is stored without entering it: no button is marked, no task is posted and the previous
// mode is not left. The flag decides whether dome linkage later posts its state to the device.
void COnScreenPtzController::SetModeWithLinkFlag(int mode, bool deviceBallLink)
{
    setCurrentMode(mode);
    m_bDeviceBallLink = deviceBallLink;
}

// The one place in this code that writes m_iMode. Setting the mode that is already current emits
// nothing.
void COnScreenPtzController::setCurrentMode(int mode)
{
    {
        const std::lock_guard lock(m_mutex);
        if (m_iMode == mode)
            return;
        m_iMode = mode;
    }
    // Emitted after the lock's block has ended, so a directly connected slot may call back into
    // the controller without meeting the held mutex.
    emit SignalModeChanged(mode);
}

void COnScreenPtzController::SetPictureRect(const QRect& rect)
{
    const QRect before = m_rcPicture;
    m_rcPicture = rect;
    // Without a zoom the display rectangle simply follows the picture. An empty earlier rectangle
    // takes this way too, as the scaling below would divide by its width and height.
    if (m_rcDisplay == before || before.isEmpty()) {
        m_rcDisplay = rect;
        return;
    }
    // The part of the picture that is zoomed into stays the same part of a picture of another size.
    const auto scaled = [](int value, int from, int to) {
        return static_cast<int>(std::lround(1.0 * value * to / from));
    };
    // For example, a picture of 400x300 at the origin that shows (100, 75, 200x150) and grows to
    // 800x600 then shows (200, 150, 400x300), again the middle half.
    m_rcDisplay = QRect(rect.left() + scaled(m_rcDisplay.left() - before.left(), before.width(), rect.width()),
                        rect.top() + scaled(m_rcDisplay.top() - before.top(), before.height(), rect.height()),
                        scaled(m_rcDisplay.width(), before.width(), rect.width()),
                        scaled(m_rcDisplay.height(), before.height(), rect.height()));
}

// Switching on leaves the current mode first. Switching off ends whichever mode is current,
// without consulting the mode argument. With keepLinkage the panel's linkage status is left as it
// is.
void COnScreenPtzController::SetMode(int mode, bool on, bool keepLinkage)
{
    if (on) {
        if (mode == m_iMode)
            return;
        if (m_iMode >= PtzByMouse && m_iMode <= ManualPersonTrack) {
            // The old mode is left before the new one is stored and entered, so its menu entry or
            // panel button is cleared and a running turn is stopped before the new mode marks its
            // own.
            leaveMode(m_iMode, keepLinkage);
            emit SignalRestoreMouseCursor();
        }
        setCurrentMode(mode);
        enterMode(mode);
        m_rcDisplay = m_rcPicture;
        return;
    }

    switch (m_iMode) {
    case PtzByMouse:
        leaveMode(PtzByMouse, keepLinkage);
        emit SignalRestoreMouseCursor();
        if (m_pMenuMgr && m_pPanel && !keepLinkage)
            m_pPanel->SetLinkageStatus(true);
        break;
    case DigitalZoom:
    case Position3D:
    case ManualTrack:
    case RegionalExposure:
    case RegionalFocus:
    // Manual person tracking leaves as the other box modes do, so that the panel's button does not stay marked.
    case ManualPersonTrack:
        leaveMode(m_iMode, keepLinkage);
        emit SignalRestoreMouseCursor();
        break;
    case BallLinkage:
        if (m_bDeviceBallLink)
            postBallLinkState(false);
        emit SignalRestoreMouseCursor();
        break;
    case ManualThermometry:
        emit SignalRestoreMouseCursor();
        break;
    default:
        break;
    }
    // The switch above still needed the old mode; from here on mouse events are refused. The
    // display rectangle goes back to the whole picture, whichever mode has ended.
    setCurrentMode(NoMode);
    m_rcDisplay = m_rcPicture;
}

// Marks the mode where the operator switched it on: the menu for mouse PTZ and digital zoom, the
// panel's button for the others that have one. Dome linkage tells the device instead.
void COnScreenPtzController::enterMode(int mode)
{
    switch (mode) {
    case PtzByMouse:
        if (m_pMenuMgr)
            m_pMenuMgr->ShowPTZControlState(true);
        break;
    case DigitalZoom:
        if (m_pMenuMgr)
            m_pMenuMgr->SetDigitalZoomState(true);
        break;
    case BallLinkage:
        if (m_bDeviceBallLink)
            postBallLinkState(true);
        break;
    default:
        setPanelButton(mode, true);
        break;
    }
}

// Undoes what the mode has marked or started, but changes neither m_iMode nor the cursor; callers
// do both afterwards.
void COnScreenPtzController::leaveMode(int mode, bool keepLinkage)
{
    switch (mode) {
    case PtzByMouse:
        if (m_pMenuMgr)
            m_pMenuMgr->ShowPTZControlState(false);
        setPtzPressed(false);
        // The stop goes out even when no button is held, because a release in the centre may have
        // left the automatic pan running.
        emit SignalOnScreenPtzCtrl(static_cast<PtzType>(kZoneStop), true, false);
        break;
    case DigitalZoom:
        if (m_pMenuMgr)
            m_pMenuMgr->SetDigitalZoomState(false);
        m_rcDisplay = m_rcPicture;
        // The inverted rectangle 1, 1, 0, 0 stands for showing the whole picture again;
        // releaseDigitalZoom sends the same. ResetZoomRect then brings the stored fractions into
        // line, so the next zoom does not start from the old part.
        emit SignalEZoomCtrl(1, 1, 0, 0);
        ResetZoomRect();
        break;
    case BallLinkage:
        if (m_pMenuMgr && m_pPanel && !keepLinkage)
            m_pPanel->SetLinkageStatus(false);
        break;
    default:
        setPanelButton(mode, false);
        break;
    }
}

// Modes without a panel button fall through to the default, so enterMode and leaveMode can pass
// any mode they do not handle themselves. Without a panel nothing is marked.
void COnScreenPtzController::setPanelButton(int mode, bool selected)
{
    if (!m_pPanel)
        return;
    switch (mode) {
    case Position3D:
        return m_pPanel->SetBtn3DSelected(selected);
    case ManualTrack:
        return m_pPanel->SetBtnManualTrackSelected(selected);
    case RegionalExposure:
        return m_pPanel->SetBtnRegionalExposureSelected(selected);
    case RegionalFocus:
        return m_pPanel->SetBtnRegionalFocusSelected(selected);
    case ManualPersonTrack:
        return m_pPanel->SetBtnManualPersonTrackSelected(selected);
    default:
        return;
    }
}

void COnScreenPtzController::postBallLinkState(bool on)
{
    if (!m_pCamera)
        return;
    // The origin travels with the task and comes back with a failure, which is how onShowErrorInfo
    // recognises it. The task gets a stream of its own, held by a shared pointer.
    OvixPlayWindow::PTZTaskOrigin origin;
    origin.poster = this;
    origin.camera = m_pCamera;
    origin.stream = std::make_shared<LiveCore::CPTZCtrlStream>();
    origin.stream->SetStream(m_pCamera);
    OvixPlayWindow::CPTZCfgManager::Instance()->PostSetBallLinkStateTask(on, origin);
}

void COnScreenPtzController::SetPTZControlWnd(CPTZControlWnd* panel)
{
    // Connections are made only after a successful rebinding to a panel that is not null. They are
    // kept in m_panelConnections, which the next rebinding is given along with the old panel.
    if (!RebindPtzPanel(m_pPanel, m_panelConnections, panel) || !panel)
        return;
    m_panelConnections = {
        connect(panel, &CPTZControlWnd::SignalPTZWndClosed, this, &COnScreenPtzController::OnPTZCtrlWndClose),
        connect(panel, &CPTZControlWnd::SignalOpen3DPos, this, &COnScreenPtzController::On3DPositionChange),
        connect(panel, &CPTZControlWnd::SignalOpenManualTrack, this, &COnScreenPtzController::OnManualTrackChange),
        connect(panel, &CPTZControlWnd::signalOpenManualPersonTrack, this,
                &COnScreenPtzController::onOpenManualPersonTrack),
        connect(panel, &CPTZControlWnd::SignalOpenRegionalExposure, this,
                &COnScreenPtzController::OnRegionalExposureChange),
        connect(panel, &CPTZControlWnd::SignalOpenRegionalFocus, this, &COnScreenPtzController::OnRegionalFocusChange),
    };
}

// Common path of the panel's mode buttons. A close report counts only for the current mode: if
// regional focus has already replaced 3D positioning, a late close of 3D positioning leaves
// regional focus on. Either way an unfinished drag is dropped.
void COnScreenPtzController::panelModeSwitched(int mode, bool open)
{
    if (open) {
        SetMode(mode, true, false);
        m_iSavedMode = mode;
    } else if (m_iMode == mode) {
        m_iSavedMode = NoMode;
        leaveMode(mode, false);
        emit SignalRestoreMouseCursor();
        setCurrentMode(NoMode);
        m_rcDisplay = m_rcPicture;
    }
    resetDrag();
}

void COnScreenPtzController::resetDrag()
{
    const std::lock_guard lock(m_mutex);
    m_bDragging = false;
    m_ptDragStart = QPoint();
    m_ptDragEnd = QPoint();
}

void COnScreenPtzController::On3DPositionChange(bool bOpen)
{
    panelModeSwitched(Position3D, bOpen);
}

void COnScreenPtzController::OnManualTrackChange(bool bOpen)
{
    panelModeSwitched(ManualTrack, bOpen);
}

void COnScreenPtzController::onOpenManualPersonTrack(bool bOpen)
{
    panelModeSwitched(ManualPersonTrack, bOpen);
}

void COnScreenPtzController::OnRegionalExposureChange(bool bOpen)
{
    panelModeSwitched(RegionalExposure, bOpen);
}

void COnScreenPtzController::OnRegionalFocusChange(bool bOpen)
{
    panelModeSwitched(RegionalFocus, bOpen);
}

void COnScreenPtzController::OnPTZCtrlWndClose()
{
    // Only mouse PTZ and 3D positioning end with the panel; a digital zoom or a thermometry mode,
    // for example, outlives it.
    if (m_iMode != PtzByMouse && m_iMode != Position3D)
        return;
    leaveMode(m_iMode, false);
    emit SignalRestoreMouseCursor();
    setCurrentMode(NoMode);
    m_rcDisplay = m_rcPicture;
}

// Only observes: it returns false throughout, so the window still handles its events. As it runs
// before the window's own handlers, m_bPressEnded is already up to date when OnMousePress or
// OnMouseRelease is called.
bool COnScreenPtzController::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != m_pPlayWindow)
        return false;
    if (event->type() == QEvent::Enter) {
        const std::lock_guard lock(m_mutex);
        m_rcMark = QRect(0, 0, kMarkBoxSize, kMarkBoxSize);
        m_ptMarkStart = kMarkStartOutside;
    } else if (event->type() == QEvent::Leave) {
        {
            const std::lock_guard lock(m_mutex);
            m_rcMark = QRect();
            m_ptMarkStart = kMarkStartOutside;
        }
        // The shapes are wiped when the pointer leaves, except in manual thermometry, whose drawn
        // rules stay on the picture.
        if (m_iMode != ManualThermometry)
            emit SignalDrawDigitalZoom({});
    } else if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick) {
        // A new press starts with a clean slate. A stop sent for an earlier abandoned press must
        // not swallow the stop that this press will need.
        m_bPressEnded = false;
        m_bStopSent = false;
    } else if (event->type() == QEvent::MouseButtonRelease) {
        m_bPressEnded = true;
    } else if (event->type() == QEvent::WindowBlocked
               || (event->type() == QEvent::FocusOut
                   && static_cast<QFocusEvent*>(event)->reason() == Qt::PopupFocusReason)) {
        m_bPressEnded = true;
        abandonPress();
    }
    return false;
}

// A modal box that opens while the mouse is held blocks the window, and a popup takes the mouse, also before the
// window has the focus, as on a display whose page the window manager has not yet made active: either way the window
// gets no release. The turn that the press started stops as a release would stop it.
void COnScreenPtzController::abandonPress()
{
    // Read before setPtzPressed clears it, as the stop below is due only if a turn was being held.
    // The automatic pan is spared, as it is by a release in the centre.
    const bool pressed = m_bPtzPressed;
    setPtzPressed(false);
    if (!pressed || m_iCurrentZone == kZoneAutoPan)
        return;
    // A box that closes again before the button is let go hands the window the release after all.
    m_bStopSent = true;
    emit SignalOnScreenPtzCtrl(static_cast<PtzType>(kZoneStop), true, false);
}

// Splits the picture into a 3x3 grid. With 300x300 at the origin the lines lie at 100 and 200:
// (250, 50) is column 2, row 0, zone 11, and (150, 150) is the centre, zone 9. Points on a line
// belong to the middle, and pixels left over by the integer division go to the last column or row.
int COnScreenPtzController::GetDirectionZone(const QPoint& p) const
{
    const int w3 = m_rcPicture.width() / 3;
    const int h3 = m_rcPicture.height() / 3;
    const int x1 = m_rcPicture.left() + w3;
    const int x2 = x1 + w3;
    const int y1 = m_rcPicture.top() + h3;
    const int y2 = y1 + h3;
    const int column = p.x() < x1 ? 0 : p.x() > x2 ? 2 : 1;
    const int row = p.y() < y1 ? 0 : p.y() > y2 ? 2 : 1;
    return kZones[row][column];
}

QCursor COnScreenPtzController::GetModeCursor() const
{
    switch (m_iMode) {
    case PtzByMouse: {
        const auto found = std::find_if(std::begin(kZoneCursors), std::end(kZoneCursors),
                                        [this](const ZoneCursor& row) { return row.zone == m_iCurrentZone; });
        return pixmapCursor(found == std::end(kZoneCursors) ? kUpLeftCursor : found->file, -1, -1);
    }
    case DigitalZoom:
        return pixmapCursor("EZoom.png", 11, 11);
    case Position3D:
    case ManualPersonTrack:
        return pixmapCursor("3DPosition.png", 14, 14);
    case RegionalExposure:
    case RegionalFocus:
        return pixmapCursor("MouseCursor.png", 16, 16);
    case ManualTrack:
        return QCursor(Qt::CrossCursor);
    default:
        return QCursor();
    }
}

// Tracks the zone under a hovering pointer, since the mouse-PTZ cursor is chosen from
// m_iCurrentZone. The zone must therefore be set before GetModeCursor is asked.
void COnScreenPtzController::UpdateCursor(const QPoint& pos, QCursor* cursor)
{
    if (m_iMode == PtzByMouse)
        m_iCurrentZone = GetDirectionZone(pos);
    if (cursor)
        *cursor = GetModeCursor();
}

QPoint COnScreenPtzController::clamped(const QPoint& p) const
{
    // QRect::right() is left + width - 1, so an empty picture has its right edge before its left.
    // The std::max keeps the bounds in order, which std::clamp requires; any point then lands on
    // the top left corner.
    return QPoint(std::clamp(p.x(), m_rcPicture.left(), std::max(m_rcPicture.left(), m_rcPicture.right())),
                  std::clamp(p.y(), m_rcPicture.top(), std::max(m_rcPicture.top(), m_rcPicture.bottom())));
}

AvBridge::Sharp COnScreenPtzController::pressDot(const QPoint& at)
{
    AvBridge::Sharp dot;
    dot.kind = AvBridge::Sharp::Dot;
    dot.fill = 1;
    dot.colour = kPressDotColour;
    // A dot is described by two opposite corners of its bounding square: a press at (100, 50)
    // gives (87, 37) and (113, 63).
    dot.points = {{at.x() - kPressDotRadius, at.y() - kPressDotRadius},
                  {at.x() + kPressDotRadius, at.y() + kPressDotRadius}};
    return dot;
}

// The corners stay in the order of the drag and are not normalised, so after a drag to the left or
// upwards the second one lies before the first. Thermometry drags are red, the others grey.
AvBridge::Sharp COnScreenPtzController::dragRectangle(const QPoint& from, const QPoint& to) const
{
    AvBridge::Sharp box;
    box.kind = AvBridge::Sharp::Rectangle;
    box.fill = 0;
    box.colour = m_iMode == ManualThermometry ? kThermometryDragColour : kDragColour;
    box.points = {{from.x(), from.y()}, {to.x(), to.y()}};
    return box;
}

// Returns true when the press has been taken up as a gesture. Both pairs of points are reset
// first, so even a refused press leaves no old drag behind.
bool COnScreenPtzController::OnMousePress(const QPoint& pos, QCursor* cursor)
{
    if (m_iMode == NoMode)
        return false;
    {
        const std::lock_guard lock(m_mutex);
        m_bDragging = false;
        m_ptDragStart = m_ptDragEnd = QPoint();
        m_ptMarkStart = m_ptMarkEnd = QPoint();
    }
    const QPoint p = clamped(pos);
    // The position is clamped to the picture first, so a press just outside it counts as one on
    // its border, provided that the border point lies in the render rectangle.
    if (!m_rcRender.contains(p))
        return false;

    if (isBoxMode(m_iMode)) {
        if (cursor)
            *cursor = GetModeCursor();
        const std::lock_guard lock(m_mutex);
        m_ptDragStart = m_ptDragEnd = p;
        m_bDragging = true;
        return true;
    }
    switch (m_iMode) {
    case PtzByMouse:
        m_iCurrentZone = GetDirectionZone(p);
        // What the window does with a press before it reaches here, such as selecting the window, may wait for a
        // device under a modal box; a release or a box meanwhile has ended the press already, and nothing would stop
        // the turn that it started now.
        if (m_bPressEnded)
            return false;
        emit SignalOnScreenPtzCtrl(static_cast<PtzType>(m_iCurrentZone), false, false);
        setPtzPressed(true);
        if (cursor)
            *cursor = GetModeCursor();
        return true;
    case ManualTrack:
    case BallLinkage: {
        {
            const std::lock_guard lock(m_mutex);
            m_ptMarkStart = m_ptMarkEnd = pos;
            m_bDragging = true;
        }
        // The dot is emitted after the lock's block has ended, as a slot called directly might
        // need the same mutex.
        emit SignalDrawDigitalZoom({pressDot(pos)});
        return true;
    }
    case ManualThermometry: {
        // Without a drawing type there is nothing to place, so the press is left to the caller and
        // no drag begins.
        if (m_iThermometryDrawType == 0)
            return false;
        QVector<AvBridge::Sharp> shapes;
        {
            const std::lock_guard lock(m_mutex);
            m_ptMarkStart = m_ptMarkEnd = pos;
            m_bDragging = true;
            // The shape list is put together under the lock and emitted after it. When the player
            // does not draw the rules, an empty list goes out.
            if (m_bDrawByPlayer)
                shapes = shapesWith(pressDot(pos));
        }
        emit SignalDrawDigitalZoom(shapes);
        return true;
    }
    default:
        return false;
    }
}

bool COnScreenPtzController::OnMouseMove(const QPoint& pos, QCursor* cursor, bool leftButtonHeld)
{
    if (m_iMode == NoMode)
        return false;
    // An overlay under the pointer takes plain hovering for itself, but a drag or turn that has
    // begun goes on across it.
    if (!m_bDragging && !m_bPtzPressed && m_bPointerOverOverlay)
        return false;
    const QPoint p = clamped(pos);

    if (isBoxMode(m_iMode)) {
        if (cursor)
            *cursor = GetModeCursor();
        {
            const std::lock_guard lock(m_mutex);
            // The end follows the pointer whether or not a button is held; the rectangle is drawn
            // only while the left button is down.
            m_ptDragEnd = p;
        }
        if (leftButtonHeld)
            emit SignalDrawDigitalZoom({dragRectangle(m_ptDragStart, m_ptDragEnd)});
        return true;
    }
    switch (m_iMode) {
    case PtzByMouse: {
        const int zone = GetDirectionZone(p);
        // A direction goes out only when the pointer crosses into another zone. Moving from zone
        // 10 to 11 with the button held sends 11 straight away, with no stop between, while moves
        // within a zone send nothing.
        if (zone != m_iCurrentZone) {
            m_iCurrentZone = zone;
            if (m_bPtzPressed)
                emit SignalOnScreenPtzCtrl(static_cast<PtzType>(zone), false, false);
        }
        if (cursor)
            *cursor = GetModeCursor();
        return true;
    }
    case ManualTrack:
    case BallLinkage: {
        // The lock covers only the write; its block closes before the rectangle is emitted below.
        const std::lock_guard lock(m_mutex);
        m_ptMarkEnd = pos;
    }
        if (m_bDragging)
            emit SignalDrawDigitalZoom({dragRectangle(m_ptMarkStart, m_ptMarkEnd)});
        return true;
    case ManualThermometry: {
        // A point rule has no extent, so both ends move with the pointer and no rectangle is
        // drawn. The release then places the rule at its own position.
        if (m_iThermometryDrawType == PointRuleDraw && m_bDragging) {
            const std::lock_guard lock(m_mutex);
            m_ptMarkStart = m_ptMarkEnd = pos;
            return true;
        }
        QVector<AvBridge::Sharp> shapes;
        {
            const std::lock_guard lock(m_mutex);
            m_ptMarkEnd = pos;
            if (!m_bDragging)
                return true;
            if (m_bDrawByPlayer)
                shapes = shapesWith(dragRectangle(m_ptMarkStart, m_ptMarkEnd));
        }
        emit SignalDrawDigitalZoom(shapes);
        return true;
    }
    default:
        return false;
    }
}

// Converts the clamped drag to whole numbers with truncation: in a picture 510 wide, x = 255 at
// scale 255 gives 127. Start and end keep their order, so the receiver can tell which way the box
// was drawn. The picture must not be empty, which OnMouseRelease checks first.
void COnScreenPtzController::emitScaledBox(int scale, void (COnScreenPtzController::*signal)(int, int, int, int))
{
    const int w = m_rcPicture.width();
    const int h = m_rcPicture.height();
    emit(this->*signal)(m_ptDragStart.x() * scale / w, m_ptDragStart.y() * scale / h, m_ptDragEnd.x() * scale / w,
                        m_ptDragEnd.y() * scale / h);
}

bool COnScreenPtzController::OnMouseRelease(const QPoint& pos)
{
    // The conversions below divide by the width and height. The check stands apart from
    // stopDragging so that a drag also ends when there is no picture to convert it with.
    const bool emptyPicture = m_rcPicture.width() <= 0 || m_rcPicture.height() <= 0;
    const auto stopDragging = [this] {
        const std::lock_guard lock(m_mutex);
        m_bDragging = false;
    };

    switch (m_iMode) {
    case PtzByMouse: {
        // A release in the centre leaves running the automatic pan that a press or a move there started. The window
        // can move under a pointer that stays, so the release may land in the centre after a turn went out, which it
        // still stops.
        const bool panning = m_iCurrentZone == kZoneAutoPan;
        setPtzPressed(false);
        m_iCurrentZone = GetDirectionZone(clamped(pos));
        // std::exchange uses the flag up: a stop already sent by abandonPress is not repeated, but
        // the next release sends one again. A press in zone 12 that is moved into the centre and
        // released there has switched to the automatic pan, which runs on.
        if (!std::exchange(m_bStopSent, false) && !(panning && m_iCurrentZone == kZoneAutoPan))
            emit SignalOnScreenPtzCtrl(static_cast<PtzType>(kZoneStop), true, false);
        return true;
    }
    case Position3D:
    case RegionalExposure:
    case RegionalFocus:
    // Manual person tracking ends its drag as the other box modes do, and never divides by an empty picture.
    case ManualPersonTrack:
        stopDragging();
        if (emptyPicture)
            return false;
        if (m_iMode == Position3D)
            emitScaledBox(k3DPositionScale, &COnScreenPtzController::Signal3DPosition);
        else if (m_iMode == RegionalExposure)
            emitScaledBox(kRegionalScale, &COnScreenPtzController::SignalRegionalExposurePosition);
        else if (m_iMode == RegionalFocus)
            emitScaledBox(kRegionalScale, &COnScreenPtzController::SignalRegionalFocusPosition);
        else {
            const double w = m_rcPicture.width();
            const double h = m_rcPicture.height();
            // Fractions with the vertical axis turned over, so 0 is the bottom. In a 400x300
            // picture a start at (100, 75) goes out as 0.25, 0.75.
            emit signalManualPersonTrack(
                static_cast<float>(m_ptDragStart.x() / w), static_cast<float>(1 - m_ptDragStart.y() / h),
                static_cast<float>(m_ptDragEnd.x() / w), static_cast<float>(1 - m_ptDragEnd.y() / h));
        }
        emit SignalDrawDigitalZoom({});
        return true;
    case DigitalZoom:
        return releaseDigitalZoom();
    case ManualTrack:
    case BallLinkage: {
        stopDragging();
        if (emptyPicture)
            return false;
        {
            const std::lock_guard lock(m_mutex);
            m_ptMarkEnd = pos;
        }
        const float w = static_cast<float>(m_rcPicture.width());
        const float h = static_cast<float>(m_rcPicture.height());
        const float sx = static_cast<float>(m_ptMarkStart.x()) / w;
        const float sy = static_cast<float>(m_ptMarkStart.y()) / h;
        const float ex = static_cast<float>(m_ptMarkEnd.x()) / w;
        const float ey = static_cast<float>(m_ptMarkEnd.y()) / h;
        // Both modes send the start and end of the drag as fractions of the picture; the linkage
        // adds its type code.
        if (m_iMode == ManualTrack)
            emit SignalManualTrack(sx, sy, ex, ey);
        else
            emit SignalBallLinkage(sx, sy, ex, ey, kBallLinkageType);
        emit SignalDrawDigitalZoom({});
        return true;
    }
    case ManualThermometry: {
        stopDragging();
        if (emptyPicture || m_iThermometryDrawType == NoThermometryDraw)
            return false;
        const auto x = [](const QPoint& p) { return static_cast<float>(p.x()); };
        const auto y = [](const QPoint& p) { return static_cast<float>(p.y()); };
        if (m_iThermometryDrawType == PointRuleDraw) {
            // Positions go out in pixels here, not as fractions, and a point rule gives the same
            // corner twice.
            emit SignalManualTherData(x(pos), y(pos), x(pos), y(pos), kPointRuleType);
        } else if (m_iThermometryDrawType == FrameRuleDraw) {
            // Compares with the end that the last move left, before the release position is
            // stored, so a plain click makes no frame rule.
            if (m_ptMarkStart == m_ptMarkEnd)
                return false;
            {
                const std::lock_guard lock(m_mutex);
                m_ptMarkEnd = pos;
            }
            // QRect counts both corner pixels: from x = 100 to 108 is a width of 9, too small,
            // while 109 gives 10. If either side is too small the end becomes start + (10, 10), so
            // a drag from (100, 100) to (104, 160) makes a frame ending at (110, 110).
            const QRect box(m_ptMarkStart, pos);
            QPoint end = pos;
            if (box.width() < kSmallestFrameRule || box.height() < kSmallestFrameRule)
                end = m_ptMarkStart + QPoint(kSmallestFrameRule, kSmallestFrameRule);
            emit SignalManualTherData(x(m_ptMarkStart), y(m_ptMarkStart), x(end), y(end), kFrameRuleType);
        } else {
            emit SignalManualTherData(0, 0, 0, 0, 0);
        }
        // When the player does not draw the shapes, press and move have sent empty lists, so the
        // shapes are brought up to date here.
        if (!m_bDrawByPlayer)
            UpdateThermometryShapes();
        return true;
    }
    default:
        return false;
    }
}

// Stores the shown part as fractions of the whole picture, where 0, 0, 1, 1 is all of it. Nothing
// is sent: after ZoomInAtPoint or ZoomOutAtPoint the change takes effect through
// UpdateDigitalZoom.
void COnScreenPtzController::SetZoomRect(float left, float top, float right, float bottom)
{
    m_fZoomLeft = left;
    m_fZoomTop = top;
    m_fZoomRight = right;
    m_fZoomBottom = bottom;
}

// True as soon as one of the four sides touches the picture's edge, not only when the zoom is
// fully out.
bool COnScreenPtzController::IsZoomAtEdge() const
{
    return m_fZoomLeft < kZoomEdge || m_fZoomTop < kZoomEdge || 1 - m_fZoomRight < kZoomEdge
           || 1 - m_fZoomBottom < kZoomEdge;
}

void COnScreenPtzController::ZoomInAtPoint(const QPoint& pos)
{
    if (m_iMode != DigitalZoom || !m_rcPicture.contains(pos) || !m_rcRender.contains(pos))
        return;
    const float W = static_cast<float>(m_rcPicture.width());
    const float H = static_cast<float>(m_rcPicture.height());
    const float fx = static_cast<float>(pos.x() - m_rcPicture.left()) / W;
    const float fy = static_cast<float>(pos.y() - m_rcPicture.top()) / H;
    const float w = m_fZoomRight - m_fZoomLeft;
    const float h = m_fZoomBottom - m_fZoomTop;
    // Each side gives way in proportion to its distance from the pointer, so the spot under the
    // pointer stays put. From the whole picture with the pointer in the middle, left becomes 0.01
    // and right 0.99; with the pointer at the left border, left stays 0 and right becomes 0.98.
    const float left = m_fZoomLeft + fx / kZoomSteps * w;
    const float top = m_fZoomTop + fy / kZoomSteps * h;
    const float right = m_fZoomRight - (1 - fx) / kZoomSteps * w;
    const float bottom = m_fZoomBottom - (1 - fy) / kZoomSteps * h;
    // A step that would leave less than 4 pixels of the picture is dropped as a whole: at a width
    // of 400 the part never gets narrower than 0.01.
    if (W * (right - left) >= kSmallestZoomPixels && H * (bottom - top) >= kSmallestZoomPixels)
        SetZoomRect(left, top, right, bottom);
}

void COnScreenPtzController::ZoomOutAtPoint(const QPoint& pos)
{
    if (m_iMode != DigitalZoom || !m_rcPicture.contains(pos) || !m_rcRender.contains(pos))
        return;
    // Chooses the share of growth that goes to the low side once the part touches an edge. At the
    // low edge it is 0, so only the high side moves; at the high edge it is 1. An axis between the
    // edges uses low / high: 0.2 to 0.8 gives 0.25, so the high side moves three times as far.
    const auto anchor = [](float low, float high) {
        if (low < kZoomEdge)
            return 0.0F;
        if (high > 1 - kZoomEdge)
            return 1.0F;
        if (high == 0)
            return 0.0F;
        return std::clamp(low / high, 0.0F, 1.0F);
    };
    float fx = 0;
    float fy = 0;
    if (IsZoomAtEdge()) {
        fx = anchor(m_fZoomLeft, m_fZoomRight);
        fy = anchor(m_fZoomTop, m_fZoomBottom);
    } else {
        fx = static_cast<float>(pos.x() - m_rcPicture.left()) / static_cast<float>(m_rcPicture.width());
        fy = static_cast<float>(pos.y() - m_rcPicture.top()) / static_cast<float>(m_rcPicture.height());
    }
    const float w = m_fZoomRight - m_fZoomLeft;
    const float h = m_fZoomBottom - m_fZoomTop;
    // Sides that come near the edge or overshoot it snap to exactly 0 or 1, so repeated steps end
    // at the whole picture and never beyond it.
    const auto low = [](float value) { return value < kZoomEdge ? 0.0F : value; };
    const auto high = [](float value) { return value > 1 - kZoomEdge ? 1.0F : value; };
    SetZoomRect(low(m_fZoomLeft - fx / kZoomSteps * w), low(m_fZoomTop - fy / kZoomSteps * h),
                high(m_fZoomRight + (1 - fx) / kZoomSteps * w), high(m_fZoomBottom + (1 - fy) / kZoomSteps * h));
}

void COnScreenPtzController::UpdateDigitalZoom()
{
    if (m_iMode != DigitalZoom)
        return;
    const float W = static_cast<float>(m_rcPicture.width());
    const float H = static_cast<float>(m_rcPicture.height());
    // Brings the display rectangle into line with the fractions before they are sent. In a 400x300
    // picture at the origin, 0.25 to 0.75 on both axes gives (100, 75, 200x150).
    m_rcDisplay =
        QRect(static_cast<int>(static_cast<float>(m_rcPicture.left()) + W * m_fZoomLeft),
              static_cast<int>(static_cast<float>(m_rcPicture.top()) + H * m_fZoomTop),
              static_cast<int>(W * (m_fZoomRight - m_fZoomLeft)), static_cast<int>(H * (m_fZoomBottom - m_fZoomTop)));
    emit SignalEZoomCtrl(m_fZoomLeft, m_fZoomTop, m_fZoomRight, m_fZoomBottom);
}

// Maps a drag on the zoomed view back to the picture, so one zoom can be made inside another. With
// a 400-wide picture at the origin that shows 200 pixels from x = 100, a drag from x = 200 with
// width 100 gives left 100 + 200 * 200 / 400 = 200 and width 50.
QRect COnScreenPtzController::MapDragToDisplayRect(int x, int y, int w, int h) const
{
    const float W = static_cast<float>(m_rcPicture.width());
    const float H = static_cast<float>(m_rcPicture.height());
    const QRect& D = m_rcDisplay;
    const QRect& P = m_rcPicture;
    // The left side stops 4 pixels before the picture's right edge, which leaves room for the
    // smallest width allowed below.
    const int left = std::min(
        static_cast<int>(static_cast<float>(P.x() + D.x()) + static_cast<float>(D.width()) * static_cast<float>(x) / W),
        P.x() + P.width() - kSmallestZoomPixels);
    const int top = std::min(static_cast<int>(static_cast<float>(P.y() + D.y())
                                              + static_cast<float>(D.height()) * static_cast<float>(y) / H),
                             P.y() + P.height() - kSmallestZoomPixels);
    const int width =
        std::max(static_cast<int>(static_cast<float>(D.width()) * static_cast<float>(w) / W), kSmallestZoomPixels);
    const int height =
        std::max(static_cast<int>(static_cast<float>(D.height()) * static_cast<float>(h) / H), kSmallestZoomPixels);
    return QRect(left, top, width, height);
}

bool COnScreenPtzController::releaseDigitalZoom()
{
    {
        const std::lock_guard lock(m_mutex);
        m_bDragging = false;
    }
    const QPoint ds = m_ptDragStart;
    const QPoint de = m_ptDragEnd;
    const float W = static_cast<float>(m_rcPicture.width());
    const float H = static_cast<float>(m_rcPicture.height());
    // Only a drag to the right and downwards zooms in. The size check also keeps the divisions
    // below from an empty picture.
    if (ds.x() < de.x() && ds.y() < de.y() && W > 0 && H > 0) {
        const bool wasTooSmall = W * (m_fZoomRight - m_fZoomLeft) < kSmallestZoomPixels
                                 || H * (m_fZoomBottom - m_fZoomTop) < kSmallestZoomPixels;
        m_rcDisplay = MapDragToDisplayRect(ds.x(), ds.y(), de.x() - ds.x(), de.y() - ds.y());
        if (wasTooSmall)
            return true;
        const QRect& D = m_rcDisplay;
        // The mapped rectangle becomes fractions of the whole picture, not of the part shown
        // before: left 200 and width 50 in a width of 400 give 0.5 and 0.625.
        SetZoomRect(static_cast<float>(D.x()) / W, static_cast<float>(D.y()) / H,
                    static_cast<float>(D.x() + D.width()) / W, static_cast<float>(D.y() + D.height()) / H);
        emit SignalEZoomCtrl(m_fZoomLeft, m_fZoomTop, m_fZoomRight, m_fZoomBottom);
    } else {
        // A drag to the left or upwards, or a plain click, shows the whole picture again.
        m_rcDisplay = m_rcPicture;
        emit SignalEZoomCtrl(1, 1, 0, 0);
        ResetZoomRect();
    }
    // Removes the drag rectangle that the moves have drawn, after a zoom as well as after a reset.
    emit SignalDrawDigitalZoom({});
    return true;
}
