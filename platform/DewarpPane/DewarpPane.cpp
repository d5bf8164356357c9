/*
 * Shows one fisheye preview as a set of child views, each a native window that the port's player
 * draws into. The expansion mode picks a table row, build creates its views, layoutViews places
 * them and attach hands their windows to the player. Later changes of pan, tilt, zoom or mount go
 * into the view's fields first and reach the player through apply. Manual control, auto scan,
 * cruise and setPTZ steer the same PTZ view. Views must be detached before they are deleted or the
 * port changes, because the player knows them by the numbers it gave out for that port.
 */
#include "DewarpPane.h"

#include "PlayPorts.h"

#include <OvixGUIToolkit/core/Windows.h>
#include <media/Player.h>

#include <QContextMenuEvent>
#include <QDateTime>
#include <QDir>
#include <QMenu>
#include <QMouseEvent>

#include <algorithm>
#include <cmath>

namespace dewarppane {
namespace {

enum class ViewKind { Circle, Panorama, HalfPanorama, Ptz };

/// What a mode shows: the circle, panoramas (all round, or two halves) and PTZ views.
struct ExpandMode {
    int type;
    int circles;
    int panoramas;
    int halfPanoramas;
    int ptzViews;
};

// Rows are searched by type, not indexed, since the numbers jump from 3 to 7. {15, 0, 0, 1, 3}
// means type 15 with one half panorama and three PTZ views. The first row also serves unknown
// types.
constexpr ExpandMode kExpandModes[] = {
    {0, 1, 0, 0, 0},  {1, 0, 1, 0, 0},  {2, 0, 0, 2, 0},  {3, 1, 1, 0, 0},  {7, 0, 0, 0, 2},
    {8, 0, 0, 0, 4},  {9, 1, 0, 0, 3},  {10, 1, 0, 0, 8}, {11, 0, 1, 0, 1}, {12, 0, 1, 0, 3},
    {13, 0, 1, 0, 6}, {14, 0, 1, 0, 8}, {15, 0, 0, 1, 3}, {16, 0, 0, 1, 8},
};

// Zoom is expressed against this angle: 80 degrees is zoom 1, so the two limits below allow about
// 0.73 (80 / 110) to 5.33 (80 / 15).
constexpr float kPtzFieldOfView = 80;
constexpr float kLeastFieldOfView = 15;
constexpr float kMostFieldOfView = 110;
constexpr float kPtzTilt = 35;
constexpr float kMostTilt = 90;
// At speed 1 that makes 20 degrees a second, so an auto scan needs about 18 seconds for a full
// turn.
constexpr float kDegreesPerSpeedStep = 0.6F; // a step of 30 ms at speed 1
constexpr float kZoomPerSpeedStep = 0.01F;
constexpr float kFullTurn = 360;
constexpr float kHalfTurn = 180;
constexpr int kStepMs = 30;
constexpr int kPictureWaitMs = 200;
constexpr int kDefaultDwellSeconds = 5;
constexpr int kMillisecondsPerSecond = 1000;

const ExpandMode& modeOf(int type)
{
    const auto found = std::find_if(std::begin(kExpandModes), std::end(kExpandModes),
                                    [type](const ExpandMode& mode) { return mode.type == type; });
    return found == std::end(kExpandModes) ? kExpandModes[0] : *found;
}

media::Dewarp::Mount mountOf(MountType::Type type)
{
    switch (type) {
    case MountType::Wall:
        return media::Dewarp::Mount::Wall;
    case MountType::Desktop:
        return media::Dewarp::Mount::Desk;
    case MountType::Ceiling:
        break;
    }
    // Shared by Ceiling and by any value outside the enumeration.
    return media::Dewarp::Mount::Ceiling;
}

float wrapped(float degrees)
{
    // The result lies between -180 and 180: 270 becomes -90 and 190 becomes -170, so pan never
    // grows however long a scan runs.
    return std::remainder(degrees, kFullTurn);
}

} // namespace

/// One view: a native window that the preview's player draws into.
class DewarpView : public QWidget {
public:
    DewarpView(ViewKind kind, float pan, QWidget* parent) : QWidget(parent), kind(kind), pan(pan)
    {
        setAutoFillBackground(true);
        QPalette black = palette();
        black.setColor(QPalette::Window, Qt::black);
        setPalette(black);
        // The pane lies over a cell of the grid, whose neighbours must not get windows of their own with it.
        OvixGUIToolkit::NativeWindowOf(*this, parent->parentWidget() ? parent->parentWidget() : parent);
    }

    std::optional<media::Dewarp> dewarp(MountType::Type mount) const
    {
        // No dewarp settings means that the player shows the lens's picture unchanged.
        if (kind == ViewKind::Circle)
            return std::nullopt;
        media::Dewarp dewarp;
        dewarp.mount = mountOf(mount);
        dewarp.pan = pan;
        if (kind == ViewKind::Ptz) {
            dewarp.tilt = tilt;
            dewarp.fieldOfView = fieldOfView;
        } else {
            dewarp.projection = media::Dewarp::Projection::Panorama;
            dewarp.fieldOfView = kind == ViewKind::Panorama ? kFullTurn : kHalfTurn;
        }
        return dewarp;
    }

    const ViewKind kind;
    float pan;
    float tilt = kPtzTilt;
    float fieldOfView = kPtzFieldOfView;
    // The number the player gave this view, or -1 while it is not attached.
    int playerView = -1;
};

DewarpPane::DewarpPane(int port, QWidget* parent) : QWidget(parent), m_port(port)
{
    setAttribute(Qt::WA_StyledBackground);
    setObjectName("DewarpPane");
    // A window of its own, painted black, so that the live picture beneath shows nowhere beside a circle that keeps
    // its proportions; the other windows of the grid get none with it.
    OvixGUIToolkit::NativeWindowOf(*this);
    setAutoFillBackground(true);
    QPalette black = palette();
    black.setColor(QPalette::Window, Qt::black);
    setPalette(black);
    m_autoScan.setInterval(kStepMs);
    connect(&m_autoScan, &QTimer::timeout, this, &DewarpPane::stepAutoScan);
    connect(&m_cruise, &QTimer::timeout, this, &DewarpPane::stepCruise);
    m_pictureWait.setInterval(kPictureWaitMs);
    connect(&m_pictureWait, &QTimer::timeout, this, &DewarpPane::layoutViews);
    // Comes last because building lays out the views, which may start m_pictureWait, and that
    // timer needs its interval by then.
    build();
}

DewarpPane::~DewarpPane()
{
    // Runs before the base class deletes the child views, so the player lets go of their windows
    // while these still exist.
    detach();
}

bool DewarpPane::enableFishEye(int port)
{
    // The action is empty because only withPlayer's answer for the port matters.
    return withPlayer(port, [](media::Player&) {});
}

bool DewarpPane::disableFishEye(int port)
{
    return withPlayer(port, [](media::Player& player) { player.removeAllViews(); });
}

bool DewarpPane::setDecodeTypeFishEye(int port, int /*decodeType*/)
{
    return enableFishEye(port);
}

void DewarpPane::refreshLiveview(int port, int /*decodeType*/)
{
    // Must come before the port changes, since the view numbers belong to the old port's player.
    detach();
    m_port = port;
    attach();
}

void DewarpPane::stopAllLiveview()
{
    stopCurise();
    m_autoScan.stop();
    detach();
}

QList<QWidget*> DewarpPane::getAllWnd() const
{
    QList<QWidget*> views;
    for (DewarpView* view : m_views)
        views.append(view);
    return views;
}

std::vector<SubWindowState> DewarpPane::viewStates() const
{
    std::vector<SubWindowState> states;
    for (size_t i = 0; i < m_views.size(); ++i) {
        const DewarpView& view = *m_views[i];
        // The third value is the zoom: a field of view of 40 degrees is reported as 2.
        states.push_back({static_cast<int>(i), view.pan, view.tilt, kPtzFieldOfView / view.fieldOfView});
    }
    return states;
}

void DewarpPane::setViewStates(const std::vector<SubWindowState>& states)
{
    for (const SubWindowState& state : states) {
        if (state.index < 0 || state.index >= static_cast<int>(m_views.size()))
            continue;
        DewarpView& view = *m_views[static_cast<size_t>(state.index)];
        view.pan = wrapped(state.x);
        view.tilt = std::clamp(state.y, 0.0F, kMostTilt);
        // Zoom 2 gives 40 degrees, while zoom 10 would give 8 and is held at 15. Zero or a
        // negative zoom keeps the present field of view, which also avoids dividing by zero.
        if (state.z > 0)
            view.fieldOfView = std::clamp(kPtzFieldOfView / state.z, kLeastFieldOfView, kMostFieldOfView);
        apply(view);
    }
}

void DewarpPane::setExpandType(int expandType)
{
    if (expandType == m_expandType && !m_views.empty())
        return;
    stopCurise();
    m_autoScan.stop();
    // The player must drop the views here, because build deletes them and their numbers with them.
    detach();
    // Stores the type of the row found, so an unknown 5 is kept as 0.
    m_expandType = modeOf(expandType).type;
    build();
}

void DewarpPane::onMountTypeChanged(MountType::Type mountType)
{
    m_mountType = mountType;
    for (DewarpView* view : m_views)
        apply(*view);
}

// Deletes the old views and makes those of the present mode, so the caller detaches first. Circles
// come first, then panoramas, then PTZ views; layoutViews and the indexes in SubWindowState depend
// on this order. Two half panoramas start at 0 and 180 degrees, four PTZ views at 0, 90, 180 and
// -90.
void DewarpPane::build()
{
    qDeleteAll(m_views);
    m_views.clear();
    // Both pointers would otherwise refer to deleted views.
    m_selected = nullptr;
    m_maximized = nullptr;

    const ExpandMode& mode = modeOf(m_expandType);
    const auto add = [this](ViewKind kind, float pan) {
        auto* view = new DewarpView(kind, pan, this);
        view->installEventFilter(this);
        m_views.push_back(view);
    };
    for (int i = 0; i < mode.circles; ++i)
        add(ViewKind::Circle, 0);
    for (int i = 0; i < mode.panoramas; ++i)
        add(ViewKind::Panorama, 0);
    for (int i = 0; i < mode.halfPanoramas; ++i)
        add(ViewKind::HalfPanorama, static_cast<float>(i) * kHalfTurn);
    // PTZ views start looking round the room, evenly spread.
    for (int i = 0; i < mode.ptzViews; ++i)
        add(ViewKind::Ptz, wrapped(kFullTurn * static_cast<float>(i) / static_cast<float>(mode.ptzViews)));
    layoutViews();
    for (DewarpView* view : m_views)
        view->show();
    attach();
}

// The circle is the lens's picture as it is: stretched to its area it would come out as an ellipse, so it keeps the
// picture's proportions, in the middle of the area.
void DewarpPane::place(DewarpView& view, const QRect& area) const
{
    const QSize picture = view.kind == ViewKind::Circle ? pictureSize() : QSize();
    // Covers views other than the circle, and a circle whose first picture has not come yet: they
    // fill the area.
    if (picture.isEmpty()) {
        view.setGeometry(area);
        return;
    }
    // A square picture in an area of 800 by 600 becomes 600 by 600, leaving about 100 black pixels
    // on either side.
    QRect fitted({}, picture.scaled(area.size(), Qt::KeepAspectRatio));
    fitted.moveCenter(area.center());
    view.setGeometry(fitted);
}

QSize DewarpPane::pictureSize() const
{
    // Stays empty if the action is not run or the player has no picture yet.
    QSize size;
    withPlayer(m_port, [&size](media::Player& player) { size = player.pictureSize(); });
    return size;
}

void DewarpPane::layoutViews()
{
    const bool hasCircle = std::any_of(m_views.begin(), m_views.end(),
                                       [](const DewarpView* view) { return view->kind == ViewKind::Circle; });
    // The timer calls this method again, so the check repeats every 200 ms and ends by itself once
    // the size is known. Modes without a circle never wait.
    if (hasCircle && pictureSize().isEmpty())
        m_pictureWait.start();
    else
        m_pictureWait.stop();

    const QRect area = rect();
    if (m_maximized) {
        for (DewarpView* view : m_views)
            view->setVisible(view == m_maximized);
        place(*m_maximized, area);
        return;
    }
    for (DewarpView* view : m_views)
        view->setVisible(true);

    std::vector<DewarpView*> large;
    std::vector<DewarpView*> ptz;
    for (DewarpView* view : m_views)
        (view->kind == ViewKind::Ptz ? ptz : large).push_back(view);

    const bool circleFirst = !large.empty() && large.front()->kind == ViewKind::Circle;
    QRect largeArea = area;
    QRect ptzArea = area;
    // The area is split only if both kinds are present; otherwise the one kind keeps all of it. At
    // 1000 by 500, a circle leaves the PTZ views the right 500 pixels, and a panorama leaves them
    // the lower 300.
    if (!large.empty() && !ptz.empty()) {
        if (circleFirst) { // the circle on the left, the PTZ views beside it
            largeArea.setWidth(area.width() / 2);
            ptzArea.setLeft(largeArea.right() + 1);
        } else { // the panorama across the top
            largeArea.setHeight(area.height() * 2 / 5);
            ptzArea.setTop(largeArea.bottom() + 1);
        }
    }
    // Each edge is computed from the whole height, not by adding up rounded rows, so no gap
    // remains: a height of 101 for two views splits into 50 and 51.
    for (size_t i = 0; i < large.size(); ++i) {
        const int top = largeArea.top() + largeArea.height() * static_cast<int>(i) / static_cast<int>(large.size());
        const int bottom =
            largeArea.top() + largeArea.height() * static_cast<int>(i + 1) / static_cast<int>(large.size());
        place(*large[i], {largeArea.left(), top, largeArea.width(), bottom - top});
    }
    if (ptz.empty())
        return;
    const int count = static_cast<int>(ptz.size());
    // Beside a circle, or alone, the grid is nearly square: 8 views get 3 columns and 3 rows, with
    // one cell left empty. Under a panorama the strip is wide, so up to 4 stand in a row and 8
    // views make 2 rows.
    const int columns =
        circleFirst || large.empty() ? static_cast<int>(std::ceil(std::sqrt(count))) : std::min(count, 4);
    // Rounds up, so a last row that is only partly filled still gets its place.
    const int rows = (count + columns - 1) / columns;
    for (int i = 0; i < count; ++i) {
        const int column = i % columns;
        const int row = i / columns;
        const int left = ptzArea.left() + ptzArea.width() * column / columns;
        const int right = ptzArea.left() + ptzArea.width() * (column + 1) / columns;
        const int top = ptzArea.top() + ptzArea.height() * row / rows;
        const int bottom = ptzArea.top() + ptzArea.height() * (row + 1) / rows;
        ptz[static_cast<size_t>(i)]->setGeometry(left, top, right - left, bottom - top);
    }
}

void DewarpPane::attach()
{
    // If the port has no player the numbers stay -1, and the views keep their settings for a later
    // attach.
    withPlayer(m_port, [this](media::Player& player) {
        for (DewarpView* view : m_views)
            view->playerView = player.addView(view->winId(), view->dewarp(m_mountType));
    });
}

void DewarpPane::detach()
{
    withPlayer(m_port, [this](media::Player& player) {
        for (DewarpView* view : m_views) {
            if (view->playerView >= 0)
                player.removeView(view->playerView);
        }
    });
    // Done even when no player was reached, so that apply does not use a stale number.
    for (DewarpView* view : m_views)
        view->playerView = -1;
}

void DewarpPane::apply(DewarpView& view)
{
    // The new values remain in the view's fields, and the next attach passes them on.
    if (view.playerView < 0)
        return;
    withPlayer(m_port, [&](media::Player& player) { player.setDewarp(view.playerView, view.dewarp(m_mountType)); });
}

DewarpView* DewarpPane::ptzView() const
{
    // A click on a circle or panorama also selects it, but these cannot be steered, so the first
    // PTZ view is taken instead. Null means that the mode has none.
    if (m_selected && m_selected->kind == ViewKind::Ptz)
        return m_selected;
    const auto first = std::find_if(m_views.begin(), m_views.end(),
                                    [](const DewarpView* view) { return view->kind == ViewKind::Ptz; });
    return first == m_views.end() ? nullptr : *first;
}

void DewarpPane::PTZControl(int command, int speed)
{
    DewarpView* view = ptzView();
    if (!view)
        return;
    // Speeds below 1 count as 1; speed 5 moves the view 3 degrees per call.
    const float step = kDegreesPerSpeedStep * static_cast<float>(std::max(speed, 1));
    float pan = 0;
    float tilt = 0;
    switch (command) {
    case PTZCtrlCmd::ZoomIn:
    case PTZCtrlCmd::ZoomOut: {
        // Zooming multiplies instead of adding: speed 5 gives 1.05, so zooming in from 80 degrees
        // leads to about 76.2, and zooming out once returns to 80.
        const float factor = 1 + kZoomPerSpeedStep * static_cast<float>(std::max(speed, 1));
        view->fieldOfView =
            std::clamp(command == PTZCtrlCmd::ZoomIn ? view->fieldOfView / factor : view->fieldOfView * factor,
                       kLeastFieldOfView, kMostFieldOfView);
        return apply(*view);
    }
    case PTZCtrlCmd::Up:
        tilt = -step;
        break;
    case PTZCtrlCmd::Down:
        tilt = step;
        break;
    case PTZCtrlCmd::Left:
        pan = -step;
        break;
    case PTZCtrlCmd::Right:
        pan = step;
        break;
    case PTZCtrlCmd::UpLeft:
        pan = -step;
        tilt = -step;
        break;
    case PTZCtrlCmd::UpRight:
        pan = step;
        tilt = -step;
        break;
    case PTZCtrlCmd::DownLeft:
        pan = -step;
        tilt = step;
        break;
    case PTZCtrlCmd::DownRight:
        pan = step;
        tilt = step;
        break;
    default:
        return;
    }
    // Pan runs on round the circle, whereas tilt stops at 0 and 90 degrees.
    view->pan = wrapped(view->pan + pan);
    view->tilt = std::clamp(view->tilt + tilt, 0.0F, kMostTilt);
    apply(*view);
}

void DewarpPane::PTZAutoScan(int speed)
{
    // A second call stops the scan whatever its speed, so changing the speed takes two calls.
    if (m_autoScan.isActive() || speed <= 0) {
        m_autoScan.stop();
        return;
    }
    m_autoScanSpeed = speed;
    m_autoScan.start();
}

void DewarpPane::stepAutoScan()
{
    PTZControl(PTZCtrlCmd::Right, m_autoScanSpeed);
}

void DewarpPane::setPTZ(const WndCtrlParam& position)
{
    DewarpView* view = ptzView();
    if (!view)
        return;
    // Goes through setViewStates so that the same wrapping and limits apply. The search always
    // finds the view, since build clears m_selected whenever it replaces the views.
    const SubWindowState state{static_cast<int>(std::find(m_views.begin(), m_views.end(), view) - m_views.begin()),
                               position.x, position.y, position.z};
    setViewStates({state});
}

WndCtrlParam DewarpPane::getPTZ() const
{
    const DewarpView* view = ptzView();
    // Without a PTZ view the result is a default WndCtrlParam.
    if (!view)
        return {};
    return {view->pan, view->tilt, kPtzFieldOfView / view->fieldOfView};
}

bool DewarpPane::startCurise(const std::vector<FisheyeCruiseInfo>& points)
{
    // Comes before the checks, so a refused start also ends a cruise that was running.
    stopCurise();
    if (!isCruiseMode(m_expandType) || points.empty() || !ptzView())
        return false;
    m_cruisePoints = points;
    m_cruiseAt = 0;
    // Goes to the first point at once; the timer only times the stay there.
    stepCruise();
    return true;
}

void DewarpPane::stepCruise()
{
    if (m_cruisePoints.empty())
        return;
    const FisheyeCruiseInfo& point = m_cruisePoints[m_cruiseAt];
    setPTZ({point.x, point.y, point.z});
    // After the last point the tour begins again: three points are visited as 0, 1, 2, 0.
    m_cruiseAt = (m_cruiseAt + 1) % m_cruisePoints.size();
    const int dwell = point.dwell > 0 ? point.dwell : kDefaultDwellSeconds;
    // Restarts the timer with this point's own stay in seconds; a stay of 0 or less becomes 5
    // seconds, or 5000 ms.
    m_cruise.start(dwell * kMillisecondsPerSecond);
}

void DewarpPane::stopCurise()
{
    m_cruise.stop();
    m_cruisePoints.clear();
}

void DewarpPane::setCapturePath(const QString& folder, const QString& prefix)
{
    m_captureFolder = folder;
    m_capturePrefix = prefix;
}

std::vector<std::string> DewarpPane::snapshot()
{
    std::vector<std::string> paths;
    if (m_captureFolder.isEmpty() || !QDir().mkpath(m_captureFolder))
        return paths;
    // Taken once, so the pictures of one snapshot share a stamp and differ only in the view's
    // number.
    const QString stamp = QDateTime::currentDateTime().toString("yyyyMMddhhmmsszzz");
    for (size_t i = 0; i < m_views.size(); ++i) {
        DewarpView* view = m_views[i];
        // Views hidden behind a maximized one are skipped but keep their numbers, so a maximized
        // second view is saved with the ending _2.
        if (!view->isVisible() || view->size().isEmpty())
            continue;
        const QString path =
            QDir(m_captureFolder).filePath(QString("%1_%2_%3.jpg").arg(m_capturePrefix, stamp).arg(i + 1));
        // A picture that cannot be written is left out, so the list may be shorter than the number
        // of visible views.
        if (view->grab().save(path, "JPG"))
            paths.push_back(QDir::toNativeSeparators(path).toStdString());
    }
    return paths;
}

void DewarpPane::select(DewarpView* view)
{
    const bool changed = view != m_selected;
    // Set before the signals, so a slot that calls getPTZ already gets the new view. Every press
    // is announced, but a change of selection only when the view differs.
    m_selected = view;
    emit signalMousePress();
    if (changed)
        emit signalSelWndChange();
}

void DewarpPane::toggleMaximized(DewarpView* view)
{
    // While a view is maximized, any double click restores the layout. The signals follow the new
    // layout, so slots see the final geometry.
    m_maximized = m_maximized ? nullptr : view;
    layoutViews();
    if (m_maximized)
        emit signalMaximized(view);
    else
        emit signalNormal();
}

bool DewarpPane::eventFilter(QObject* watched, QEvent* event)
{
    // The pane filters its own views, and the play window that it lies in.
    if (watched == parent()) {
        // The pane fills its parent, and its own resizeEvent then lays out the views. Returning
        // false lets the parent still handle the event.
        if (event->type() == QEvent::Resize)
            setGeometry(parentWidget()->rect());
        return false;
    }
    auto* view = dynamic_cast<DewarpView*>(watched);
    if (!view)
        return false;
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        select(view);
        break;
    case QEvent::MouseButtonDblClick:
        toggleMaximized(view);
        // The double click is consumed here, while a press is passed on after selecting.
        return true;
    default:
        break;
    }
    return false;
}

void DewarpPane::resizeEvent(QResizeEvent* /*event*/)
{
    layoutViews();
}

void DewarpPane::contextMenuEvent(QContextMenuEvent* event)
{
    // The menu lives on the stack, as exec returns only after it has closed. Its entries just emit
    // signals and leave the work to whoever is connected.
    QMenu menu(this);
    connect(menu.addAction(tr("Screenshot")), &QAction::triggered, this, &DewarpPane::signalSnapshot);
    connect(menu.addAction(tr("FullScreen")), &QAction::triggered, this, &DewarpPane::signalFullScreen);
    QAction* expansion = menu.addAction(tr("FisheyeExpansion"));
    expansion->setCheckable(true);
    expansion->setChecked(true);
    connect(expansion, &QAction::triggered, this, &DewarpPane::signalCloseFisheye);
    menu.exec(event->globalPos());
}

} // namespace dewarppane
