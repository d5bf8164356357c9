/*
 * Paints a round direction pad and turns mouse events over it into press and release signals for
 * numbered sections. A transparent graphics view lies over the whole disc, shows the blurred
 * shadows and passes the mouse on to the disc's On... methods. Those find the section by testing
 * the pointer against the painter paths, change the sections' status and ask for a repaint, which
 * colours each section by that status. The ring sections act while held, whereas the centre is a
 * switch that toggles on the press. All paths have their origin at the centre of the disc, so
 * positions must pass through relative() first.
 */
#include "PTZCloud.h"

#include <OvixGUIToolkit/core/SharedIcon.h>

#include <QEvent>
#include <QGraphicsBlurEffect>
#include <QGraphicsPathItem>
#include <QGraphicsScene>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

// All in pixels, around the centre of the disc.
constexpr int kCentre = CPTZCloud::kSide / 2;
constexpr double kOuterEdge = 68;
constexpr double kRingOuter = 58;
constexpr double kRingInner = 27;
constexpr double kCentreButton = 16;
// The straight sections are 38 pixels wide, so their cutting lines run 19 pixels off the axes.
constexpr double kHalfStraight = 38 / 2.0;
// The lowered circles of the shadows.
constexpr double kShadowDrop = 2;

// One ring sector: its outer arc and its inner arc (a sweep of 0 is a point), in degrees counter-clockwise from
// the right, as QPainterPath::arcTo takes them.
struct SectorRow {
    // Numbered row by row from the top left, so 2 is up, 4 is left and 8 is down; the table has no
    // 5.
    int number;
    const char* objectName;
    double outerStart;
    double outerSweep;
    double innerStart;
    double innerSweep;
    const char* toolTip;
};

constexpr SectorRow kSectors[] = {
    {1, "section8", 110, 50, 135, 0, QT_TRANSLATE_NOOP("CPTZCloud", "LeftUp")},
    {2, "section1", 70, 40, 135, -90, QT_TRANSLATE_NOOP("CPTZCloud", "TurnUp")},
    {3, "section2", 20, 50, 45, 0, QT_TRANSLATE_NOOP("CPTZCloud", "TurnUpToTheRight")},
    {4, "section7", 160, 40, -135, -90, QT_TRANSLATE_NOOP("CPTZCloud", "TurningToTheLeft")},
    {6, "section3", -20, 40, 45, -90, QT_TRANSLATE_NOOP("CPTZCloud", "ToTheRightTurn")},
    {7, "section6", -160, 50, -135, 0, QT_TRANSLATE_NOOP("CPTZCloud", "LeftDown")},
    {8, "section5", -110, 40, -45, -90, QT_TRANSLATE_NOOP("CPTZCloud", "TurnDown")},
    {9, "section4", -70, 50, -45, 0, QT_TRANSLATE_NOOP("CPTZCloud", "TurnDownToTheRight")},
};

constexpr auto kImages = ":/OvixZentor/PTZ/Images/Public/Component/PTZ/";

// The square around a circle, in the form that Qt's ellipse and arc calls take. Y grows downwards,
// so a positive drop lowers it: radius 27 with drop 2 reaches from -25 to 29.
QRectF square(double radius, double dropY = 0)
{
    return {-radius, -radius + dropY, 2 * radius, 2 * radius};
}

QPainterPath circle(double radius, double dropY = 0)
{
    QPainterPath path;
    path.addEllipse(square(radius, dropY));
    return path;
}

// The inner arc runs against the outer one, so the path goes round the sector once. For the upper
// section it goes from 70 to 110 outside, straight in to 135, back to 45 inside, and closes. If
// both arcs ran the same way, the sides would cross.
QPainterPath sectorArea(const SectorRow& row)
{
    QPainterPath path;
    path.arcMoveTo(square(kRingOuter), row.outerStart);
    path.arcTo(square(kRingOuter), row.outerStart, row.outerSweep);
    path.arcTo(square(kRingInner), row.innerStart, row.innerSweep);
    path.closeSubpath();
    return path;
}

// The outer arc alone, left open, for the bright edge that paintEvent adds to a hovered or pressed
// section.
QPainterPath sectorOutline(const SectorRow& row)
{
    QPainterPath path;
    path.arcMoveTo(square(kRingOuter), row.outerStart);
    path.arcTo(square(kRingOuter), row.outerStart, row.outerSweep);
    return path;
}

// Returns the untranslated key, which updateToolTip translates. A number outside the table, such
// as the -1 for no section, gives a null pointer.
const char* toolTipOf(int section, bool centreChecked)
{
    if (section == CPTZCloud::kCentreSection)
        return centreChecked ? QT_TRANSLATE_NOOP("CPTZCloud", "StopAudoRotation")
                             : QT_TRANSLATE_NOOP("CPTZCloud", "StartAutoRotation");
    for (const SectorRow& row : kSectors)
        if (row.number == section)
            return row.toolTip;
    return nullptr;
}

// Loose sections are those whose status the pointer may change. Checked and disabled ones keep
// theirs until a click on the centre or a call from outside changes it.
bool isLoose(int status)
{
    return status != CPathWithStatus::Checked && status != CPathWithStatus::Disabled;
}

} // namespace

CPathWithStatus::CPathWithStatus(QWidget* parent) : QWidget(parent)
{
    // The widget takes no room of its own. It carries a path, a status and colours, and the disc
    // paints the path in its own paintEvent.
    setFixedSize(0, 0);
}

QColor CPathWithStatus::StatusColor(int status) const
{
    // A status outside the list gives an invalid colour.
    switch (status) {
    case Normal:
        return m_colorNormal;
    case Hovered:
        return m_colorHover;
    case Pressed:
        return m_colorPress;
    case Checked:
        return m_colorCheck;
    case Disabled:
        return m_colorDisable;
    default:
        return {};
    }
}

CPTZCloud::CPTZCloud(QWidget* parent)
    : QFrame(parent), m_xorPath(new CPathWithStatus(this)), m_circle3Path(new CPathWithStatus(this)),
      m_circle4Path(new CPathWithStatus(this)), m_scene(new QGraphicsScene(0, 0, kSide, kSide, this))
{
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    setMouseTracking(true);
    setAttribute(Qt::WA_TranslucentBackground);
    m_xorPath->setObjectName("m_xorPath");
    m_circle3Path->setObjectName("m_circle3Path");
    m_circle4Path->setObjectName("m_circle4Path");

    m_view = new CPTZGraphicsView(m_scene, this);
    m_view->setObjectName("m_pShadowView");
    // The view has the size of the scene and of the disc's drawing, sits at its origin and has no
    // frame, so a position in the viewport is also a position on the disc. The hit tests rely on
    // that.
    m_view->setFixedSize(kSide, kSide);
    m_view->move(0, 0);
    m_view->setRenderHint(QPainter::Antialiasing);
    m_view->setFrameShape(QFrame::NoFrame);
    m_view->setStyleSheet(QStringLiteral("background: transparent;"));
    m_view->viewport()->setAutoFillBackground(false);
    buildPaths();
}

CPTZCloud::~CPTZCloud() = default;

// Can be run again: the cutting lines are cleared first, and sections that exist are reused, so
// they keep their status and only get their paths anew.
void CPTZCloud::buildPaths()
{
    m_cuttingLines.clear();

    m_xorPath->m_area = circle(kOuterEdge).subtracted(circle(kRingOuter));
    m_circle4Path->m_area = circle(kCentreButton);
    m_circle3Path->m_area = circle(kRingInner);
    m_directionRing.m_area = circle(kRingOuter).subtracted(circle(kRingInner));

    // The sections have two owners, the shared pointer and the disc as Qt parent. The map is a
    // member, so it is destroyed before the base class deletes its children, and each section
    // leaves the parent's list as it goes. A shared pointer kept longer than the disc would break
    // this.
    Section& centre = m_sections[kCentreSection];
    if (!centre) {
        centre = std::make_shared<CPathWithStatus>(this);
        centre->setObjectName("sectionCenter");
    }
    centre->m_area = circle(kCentreButton);

    // Where the cutting lines meet the edges of the ring.
    const double outer = std::sqrt(kRingOuter * kRingOuter - kHalfStraight * kHalfStraight);
    const double inner = std::sqrt(kRingInner * kRingInner - kHalfStraight * kHalfStraight);
    // Each line is drawn in two pieces, which leaves out the inner disc between them.
    for (const double across : {-kHalfStraight, kHalfStraight}) {
        QPainterPath horizontal;
        horizontal.moveTo(-outer, across);
        horizontal.lineTo(-inner, across);
        horizontal.moveTo(inner, across);
        horizontal.lineTo(outer, across);
        m_cuttingLines.push_back(horizontal);
    }
    for (const double across : {-kHalfStraight, kHalfStraight}) {
        QPainterPath vertical;
        vertical.moveTo(across, -outer);
        vertical.lineTo(across, -inner);
        vertical.moveTo(across, inner);
        vertical.lineTo(across, outer);
        m_cuttingLines.push_back(vertical);
    }

    for (const SectorRow& row : kSectors) {
        Section& section = m_sections[row.number];
        if (!section) {
            section = std::make_shared<CPathWithStatus>(this);
            section->setObjectName(row.objectName);
        }
        section->m_area = sectorArea(row);
        section->m_outline = sectorOutline(row);
    }
}

// Runs from paintEvent when the scene is empty and reads the shadow colours at that moment, so
// colours changed later show only after another run. The clear deletes the old items, and each new
// item owns its blur effect.
void CPTZCloud::buildShadows()
{
    m_scene->clear();
    const QPointF centre(kCentre, kCentre);
    const auto add = [&](const QPainterPath& shape, const QColor& colour, qreal blur) {
        auto* item = m_scene->addPath(shape.translated(centre), Qt::NoPen, QBrush(colour));
        auto* effect = new QGraphicsBlurEffect;
        effect->setBlurRadius(blur);
        effect->setEnabled(true);
        item->setGraphicsEffect(effect);
    };
    add(circle(kRingInner + 1).subtracted(circle(kRingInner)), m_colorCircle3OuterShadow, 3);
    // A circle lowered by two pixels, less the same circle in place, leaves a thin crescent below
    // the edge. Subtracted the other way round, it leaves one inside the upper edge. Blurred,
    // these make the outer and the inner shadow.
    add(circle(kRingInner, kShadowDrop).subtracted(circle(kRingInner)), m_colorCircle3OuterShadow, 4);
    add(circle(kRingInner).subtracted(circle(kRingInner, kShadowDrop)), m_colorCircle3InnerShadow, 2);
    add(circle(kRingOuter, kShadowDrop).subtracted(circle(kRingOuter)), m_colorCircle2OuterShadow, 3);
    add(circle(kRingOuter).subtracted(circle(kRingOuter, kShadowDrop)), m_colorCircle2InnerShadow, 3);
}

// Writes over any status, Disabled included, and emits no signal. A number without a section is
// ignored.
void CPTZCloud::SetSectionChecked(int section, bool checked)
{
    const auto found = m_sections.find(section);
    if (found != m_sections.end())
        found->second->m_status = checked ? CPathWithStatus::Checked : CPathWithStatus::Normal;
}

// Enabling sets the status to Normal whatever it was, so a checked centre in the list loses its
// check.
void CPTZCloud::SetSectionsEnabled(const std::vector<int>& sections, bool enabled)
{
    for (const int number : sections) {
        const auto found = m_sections.find(number);
        if (found != m_sections.end())
            found->second->m_status = enabled ? CPathWithStatus::Normal : CPathWithStatus::Disabled;
    }
    update();
}

int CPTZCloud::SectionStatus(int section) const
{
    const auto found = m_sections.find(section);
    return found == m_sections.end() ? -1 : found->second->m_status;
}

QPoint CPTZCloud::relative(const QPoint& pos)
{
    return pos - QPoint(kCentre, kCentre);
}

// Gives -1 where no section lies, which includes the band between the centre button and the ring:
// a pointer 20 pixels from the centre is outside 16 and inside 27.
int CPTZCloud::SectionAt(const QPoint& pos) const
{
    for (const auto& [number, section] : m_sections)
        if (section->m_area.contains(relative(pos)))
            return number;
    return -1;
}

void CPTZCloud::updateToolTip(int hitSection)
{
    // Moves within one section end here, so the tool tip is not set again for each of them.
    if (hitSection == m_currentSection)
        return;
    m_currentSection = hitSection;
    const bool centreChecked = SectionStatus(kCentreSection) == CPathWithStatus::Checked;
    const char* text = toolTipOf(hitSection, centreChecked);
    setToolTip(text ? tr(text) : QString());
}

bool CPTZCloud::anyPressed() const
{
    return std::any_of(m_sections.begin(), m_sections.end(),
                       [](const auto& entry) { return entry.second->m_status == CPathWithStatus::Pressed; });
}

void CPTZCloud::resetLoose()
{
    for (const auto& [number, section] : m_sections)
        if (isLoose(section->m_status))
            section->m_status = CPathWithStatus::Normal;
}

// The loose sections go back to normal and the first of them under the pointer is hovered; a checked centre under
// the pointer counts as hit too, so that its tool tip shows.
int CPTZCloud::hoverAt(const QPoint& pos)
{
    // This also releases a pressed section, so OnMove must not get here while one is pressed.
    resetLoose();
    const QPoint point = relative(pos);
    for (const auto& [number, section] : m_sections) {
        if (!section->m_area.contains(point))
            continue;
        // A disabled section under the pointer passes neither test, so the result for it is -1, as
        // for empty ground.
        if (isLoose(section->m_status)) {
            section->m_status = CPathWithStatus::Hovered;
            return number;
        }
        if (number == kCentreSection && section->m_status == CPathWithStatus::Checked)
            return number;
    }
    return -1;
}

void CPTZCloud::OnEnter(const QPoint& pos)
{
    if (!isEnabled())
        return;
    const QPoint point = relative(pos);
    int hitSection = -1;
    for (const auto& [number, section] : m_sections) {
        const bool under = section->m_area.contains(point);
        const int status = section->m_status;
        // The walk ends at a section still hovered or pressed from before, so that no later one is
        // hovered beside it. Its status stays even if the pointer is now elsewhere.
        if (status == CPathWithStatus::Hovered || status == CPathWithStatus::Pressed) {
            hitSection = under ? number : -1;
            break;
        }
        if (!under)
            continue;
        if (status == CPathWithStatus::Normal) {
            section->m_status = CPathWithStatus::Hovered;
            hitSection = number;
            break;
        }
        if (number == kCentreSection && status == CPathWithStatus::Checked) {
            hitSection = number;
            break;
        }
    }
    updateToolTip(hitSection);
    update();
}

void CPTZCloud::OnMove(const QPoint& pos)
{
    // A pressed section holds the disc until its release, or until the pointer leaves the disc.
    if (!isEnabled() || anyPressed())
        return;
    updateToolTip(hoverAt(pos));
    update();
}

void CPTZCloud::OnLeave()
{
    if (!isEnabled())
        return;
    // A pressed section loses its pressed look too, but m_pressedSection stays, so a release that
    // arrives after the pointer has left still reports that section.
    resetLoose();
    update();
}

void CPTZCloud::OnPress(QMouseEvent* event)
{
    if (!isEnabled() || event->button() != Qt::LeftButton)
        return;
    const QPoint point = relative(event->pos());
    // The first enabled section under the pointer takes the press, and the walk stops there. Empty
    // ground or a disabled section emits nothing.
    for (const auto& [number, section] : m_sections) {
        if (section->m_status == CPathWithStatus::Disabled || !section->m_area.contains(point))
            continue;
        // The centre reports both of its changes on the press: the first click emits a press, the
        // next one a release. It is not stored in m_pressedSection, so letting go over it sends no
        // second signal.
        if (number == kCentreSection) {
            const bool checked = section->m_status == CPathWithStatus::Checked;
            section->m_status = checked ? CPathWithStatus::Normal : CPathWithStatus::Checked;
            // The tool tip follows the centre's new state.
            m_currentSection = -1;
            updateToolTip(number);
            if (checked)
                emit signalReleaseSection(event, number);
            else
                emit signalPressSection(event, number);
        } else {
            section->m_status = CPathWithStatus::Pressed;
            m_pressedSection = number;
            emit signalPressSection(event, number);
        }
        break;
    }
    update();
}

void CPTZCloud::OnRelease(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    // The ring section under the pointer is reported. Let go anywhere else, or after the disc was disabled, the
    // release is that of the pressed section, so that the direction which the press started is stopped.
    const int pressed = std::exchange(m_pressedSection, -1);
    if (!isEnabled()) {
        if (pressed < 0)
            return;
        // The disc may not hover anything while it is disabled, so the looks are only reset here,
        // without hoverAt.
        resetLoose();
        emit signalReleaseSection(event, pressed);
        update();
        return;
    }
    const int hovered = hoverAt(event->pos());
    // With section 2 pressed and the button let go over the centre or outside the disc, there is
    // no ring section under the pointer, so 2 is reported. A release that follows a click on the
    // centre and stays there finds -1 in pressed and emits nothing.
    const int released = hovered >= 0 && hovered != kCentreSection ? hovered : pressed;
    if (released >= 0)
        emit signalReleaseSection(event, released);
    updateToolTip(hovered);
    update();
}

// Drops a held direction without a release signal, so ending what the press started is left to the
// caller. Does nothing when no ring section is held.
void CPTZCloud::CancelPress()
{
    if (std::exchange(m_pressedSection, -1) < 0)
        return;
    resetLoose();
    update();
}

void CPTZCloud::paintEvent(QPaintEvent* /*event*/)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // Moves the origin to the centre of the disc, where the paths, the lines and the icon places
    // have theirs.
    painter.translate(kCentre, kCentre);

    painter.setPen(Qt::NoPen);
    painter.fillPath(m_xorPath->m_area, m_xorPath->StatusColor(CPathWithStatus::Normal));
    painter.fillPath(m_directionRing.m_area, m_circle3Path->StatusColor(CPathWithStatus::Normal));

    painter.setPen(m_circle3Path->StatusColor(CPathWithStatus::Normal));
    painter.setBrush(m_circle3Path->StatusColor());
    painter.drawPath(m_circle3Path->m_area);
    painter.setPen(Qt::NoPen);
    painter.setBrush(m_circle4Path->StatusColor());
    painter.drawPath(m_circle4Path->m_area);

    for (const auto& [number, section] : m_sections) {
        const int status = section->m_status;
        // Normal sections are not painted, so the ring filled before shows through as their
        // colour.
        if (status == CPathWithStatus::Normal)
            continue;
        painter.setPen(Qt::NoPen);
        painter.setBrush(section->StatusColor());
        painter.drawPath(section->m_area);
        if (status == CPathWithStatus::Hovered || status == CPathWithStatus::Pressed) {
            painter.setPen(QPen(section->ForePressColor(), 2));
            painter.setBrush(Qt::NoBrush);
            painter.drawPath(section->m_outline);
        }
    }

    // The lines come after the sections, whose filled areas would otherwise cover them, and the
    // icons come last, on top of both.
    painter.setPen(m_colorCuttingLine);
    painter.setBrush(Qt::NoBrush);
    for (const QPainterPath& line : m_cuttingLines)
        painter.drawPath(line);

    const auto image = [&](const char* name, const QRect& where) {
        OvixGUIToolkit::SharedIcon(QString(kImages) + name).paint(&painter, where);
    };
    image("Middle.svg", {-12, -12, 24, 24});
    for (const QPoint corner : {QPoint(-35, -35), QPoint(31, -35), QPoint(31, 31), QPoint(-35, 31)})
        image("Bottom.svg", {corner, QSize(4, 4)});
    // The arrows sit in the middle of the ring: 24 pixels from 31 to 55 off the centre, in a band
    // that reaches from 27 to 58.
    image("PtzUp.svg", {-12, -55, 24, 24});
    image("PtzRight.svg", {31, -12, 24, 24});
    image("PtzDown.svg", {-12, 31, 24, 24});
    image("PtzLeft.svg", {-55, -12, 24, 24});

    if (m_scene->items().isEmpty())
        buildShadows();
}

CPTZGraphicsView::CPTZGraphicsView(QGraphicsScene* scene, QWidget* parent) : QGraphicsView(scene, parent)
{
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Without tracking, moves would arrive only while a button is down, and sections would not
    // light up under a free pointer.
    setMouseTracking(true);
    // Mouse events of a scroll area go to its viewport, so the filter is set there and not on the
    // view.
    viewport()->installEventFilter(this);
}

// Only watches: every event goes on to the base class, so the view handles it as usual. With a
// parent that is not a CPTZCloud nothing is forwarded.
bool CPTZGraphicsView::eventFilter(QObject* watched, QEvent* event)
{
    auto* disc = qobject_cast<CPTZCloud*>(parentWidget());
    if (watched == viewport() && disc) {
        switch (event->type()) {
        case QEvent::Enter:
            // A general enter event need not carry a position, so the current one of the cursor is
            // taken.
            disc->OnEnter(viewport()->mapFromGlobal(QCursor::pos()));
            break;
        case QEvent::Leave:
            disc->OnLeave();
            break;
        case QEvent::MouseButtonPress:
            disc->OnPress(static_cast<QMouseEvent*>(event));
            break;
        case QEvent::MouseButtonRelease:
            disc->OnRelease(static_cast<QMouseEvent*>(event));
            break;
        default:
            break;
        }
    }
    return QGraphicsView::eventFilter(watched, event);
}

// Moves take this way and not the filter, so each reaches the disc once. Qt creates events as
// accepted, so the base class sees a move only if it was set to ignored before.
void CPTZGraphicsView::mouseMoveEvent(QMouseEvent* event)
{
    if (auto* disc = qobject_cast<CPTZCloud*>(parentWidget()))
        disc->OnMove(event->pos());
    if (!event->isAccepted())
        QGraphicsView::mouseMoveEvent(event);
}
