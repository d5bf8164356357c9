// The pointer and touch input of the playback surface: the panoramic view turned by dragging and zoomed by the
// wheel or two fingers, the temperature readout at a click, and the player's picture drawn again at a new size.
#include "BasePlaybackDisplayWnd.h"

#include <OvixGUIToolkit/widgets/ToolTip.h>
#include <playwindow/controller/Playback/CameraPlaybackController.h>

#include <QMouseEvent>
#include <QTouchEvent>
#include <QWheelEvent>

#include <cmath>
#include <utility>

namespace OvixPlayWindow {
namespace {

constexpr float kPi = 3.1415926f;
/// A drag across the whole surface turns the view this many half turns.
constexpr float kHorizontalTurn = 8.0f;
constexpr float kVerticalTurn = 4.0f;
constexpr float kWheelNotch = 120.0f;
constexpr float kZoomPerNotch = 0.3f;
constexpr float kPinchPixelsPerZoom = 1200.0f;
/// Half the side of the square that a point rule answers to, and the width of a line rule.
constexpr int kRuleMargin = 5;

QString unitText(int32_t unit)
{
    switch (unit) {
    case 0:
        return CBasePlaybackDisplayWnd::tr("DegreeC");
    case 1:
        return CBasePlaybackDisplayWnd::tr("DegreeF");
    case 2:
        return CBasePlaybackDisplayWnd::tr("xYyCxaTr");
    default:
        return {};
    }
}

/// A polygon that a click can fall into: a point rule becomes a small square, a line rule a thin band.
QPolygon clickableArea(const QPolygon& rule)
{
    if (rule.size() == 1) {
        const QPoint p = rule.at(0);
        return QPolygon({p + QPoint(-kRuleMargin, -kRuleMargin), p + QPoint(-kRuleMargin, kRuleMargin),
                         p + QPoint(kRuleMargin, kRuleMargin), p + QPoint(kRuleMargin, -kRuleMargin)});
    }
    if (rule.size() == 2) {
        const QPoint a = rule.at(0);
        const QPoint b = rule.at(1);
        return QPolygon({a + QPoint(0, -kRuleMargin), a + QPoint(0, kRuleMargin), b + QPoint(0, -kRuleMargin),
                         b + QPoint(0, kRuleMargin)});
    }
    return rule;
}

} // namespace

QString CBasePlaybackDisplayWnd::TemperatureText(const PlaybackRuleTemperature& reading)
{
    const QString unit = unitText(reading.unit);
    const auto line = [&](const char* key, float value) {
        return tr(key).arg(value, 0, 'g', -1, QLatin1Char(' ')) + unit;
    };
    if (reading.ruleType == CPlaybackThermometricData::PointRule)
        return line("CurrentTemperature%1", reading.current);
    QStringList lines{line("AverageTemperature%1", reading.average), line("MaxTemperature%1", reading.maximum),
                      line("MinTemperature%1", reading.minimum)};
    if (reading.ruleType != CPlaybackThermometricData::LineRule)
        lines << line("TemperatureDifference%1", reading.difference);
    return lines.join(QLatin1Char('\n'));
}

void CBasePlaybackDisplayWnd::OnPlaybackDisplayWndSizeChanged()
{
    // Once a click has found the thermometry, the rules follow the surface's size; asked of the controller that is
    // bound now, whose data it is.
    CBaseCameraPlaybackController* controller = cameraController();
    CPlaybackThermometricData* data = controller ? controller->GetThermometricData() : nullptr;
    if (!m_pThermometricData || !data)
        return;
    int width = 0;
    int height = 0;
    GetDisplaySize(width, height);
    data->SetPictureSize(width, height);
}

void CBasePlaybackDisplayWnd::OnPlaybackCondoraStateChanged(bool bState)
{
    bState ? OpenCondoraView() : CloseCondoraView();
}

void CBasePlaybackDisplayWnd::onChangeCondoraIsExpand(bool bState)
{
    m_bCondoraExpanded = bState;
}

// The panoramic view

namespace {

/// What the linkage takes to enter or leave the panoramic view.
struct CondoraCommand {
    uint8_t bEnter = 0;
    uint8_t reserved[3] = {};
    int32_t values[4] = {0, 1, 0, 1};
};
static_assert(sizeof(CondoraCommand) == 20, "the linkage's parameter");
constexpr int kCondoraViewCommand = 1177;

} // namespace

void CBasePlaybackDisplayWnd::OpenCondoraView()
{
    if (!cameraController())
        return;
    CondoraCommand command;
    command.bEnter = 1;
    m_bCondoraExpanded = HandleCondoraView(kCondoraViewCommand, &command);
}

void CBasePlaybackDisplayWnd::CloseCondoraView()
{
    if (!cameraController())
        return;
    const CondoraCommand command;
    if (HandleCondoraView(kCondoraViewCommand, &command)) {
        m_bCondoraExpanded = false;
        m_bDragging = false;
    } else {
        m_bCondoraExpanded = true;
    }
}

bool CBasePlaybackDisplayWnd::HandleCondoraView(int /*iCommand*/, const void* /*pParam*/)
{
    // A playback's player has no movable view of a panoramic picture yet: the linkage knows only the ports of live
    // previews, so the view cannot be entered or left here.
    return false;
}

void CBasePlaybackDisplayWnd::UpdateCondoraView(const float* /*movement*/)
{
    // Nothing moves without the linkage, as above.
}

// Input

bool CBasePlaybackDisplayWnd::event(QEvent* event)
{
    if (!event)
        return false;
    switch (event->type()) {
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
        if (!m_bCondoraExpanded)
            break;
        if (event->type() == QEvent::TouchUpdate) {
            const QList<QTouchEvent::TouchPoint> points = static_cast<QTouchEvent*>(event)->touchPoints();
            if (points.size() == 2) {
                const QLineF now(points.at(0).pos(), points.at(1).pos());
                const QLineF start(points.at(0).startPos(), points.at(1).startPos());
                const float zoom =
                    static_cast<float>(static_cast<int>(now.length() - start.length())) / kPinchPixelsPerZoom;
                const float movement[4] = {0, 0, 0, zoom};
                UpdateCondoraView(movement);
            }
        }
        event->accept();
        return true;
    case QEvent::Resize:
        if (CBaseCameraPlaybackController* controller = cameraController(); controller && controller->IsPlaybacking())
            controller->RefreshPlay();
        break;
    default:
        break;
    }
    return CBasePlayDisplayWnd::event(event);
}

void CBasePlaybackDisplayWnd::mousePressEvent(QMouseEvent* event)
{
    CBaseCameraPlaybackController* controller = cameraController();
    if (!controller)
        return;
    if (m_bCondoraExpanded) {
        m_lastDragPoint = event->pos();
        m_bDragging = true;
    }
    m_strReadout.clear();
    m_pThermometricData = controller->GetThermometricData();
    if (!m_pThermometricData)
        return;
    readTemperature(*controller, event->pos());
    CBasePlayDisplayWnd::mousePressEvent(event);
}

void CBasePlaybackDisplayWnd::readTemperature(CBaseCameraPlaybackController& controller, const QPoint& position)
{
    int width = 0;
    int height = 0;
    GetDisplaySize(width, height);
    // The rules are placed by the surface's size; before it has one there is nothing to point at.
    if (width <= 0 || height <= 0)
        return;
    m_pThermometricData->SetPictureSize(width, height);
    QMap<int, QPolygon> rules;
    controller.GetRealRects(rules);
    m_bTemperatureShown = controller.IsTemperatureShown();
    if (!m_bTemperatureShown)
        return;
    // The player gives no reading of a single point, so only the rules are read.
    for (auto rule = rules.cbegin(); rule != rules.cend(); ++rule) {
        if (!clickableArea(rule.value()).containsPoint(position, Qt::WindingFill)) {
            OvixGUIToolkit::CToolTip::HideText();
            continue;
        }
        const PlaybackRuleTemperature reading = m_pThermometricData->GetRuleTemperature(rule.key());
        if (!reading.invalid) {
            m_strReadout = TemperatureText(reading);
            m_readoutAt = mapToGlobal(position);
            OvixGUIToolkit::CToolTip::ShowText(m_readoutAt, m_strReadout, this);
        }
        break;
    }
}

void CBasePlaybackDisplayWnd::mouseMoveEvent(QMouseEvent* event)
{
    if (m_bCondoraExpanded && m_bDragging && width() > 0 && height() > 0) {
        m_currentDragPoint = event->pos();
        const QPoint step = m_currentDragPoint - m_lastDragPoint;
        const float movement[4] = {static_cast<float>(step.x()) / static_cast<float>(width()) * kPi * kHorizontalTurn,
                                   static_cast<float>(step.y()) / static_cast<float>(height()) * kPi * kVerticalTurn, 0,
                                   0};
        UpdateCondoraView(movement);
        m_lastDragPoint = m_currentDragPoint;
    }
    CBasePlayDisplayWnd::mouseMoveEvent(event);
}

void CBasePlaybackDisplayWnd::mouseReleaseEvent(QMouseEvent* event)
{
    if (m_bCondoraExpanded && m_bDragging) {
        m_bDragging = false;
        m_lastDragPoint = m_currentDragPoint = event->pos();
    }
    // A tip goes when a button is pressed or released anywhere, so the readout of the press would last only as
    // long as the button is held. It comes back after the tip that the release takes away has gone.
    if (!m_strReadout.isEmpty()) {
        QMetaObject::invokeMethod(
            this,
            [this, text = std::exchange(m_strReadout, {}), at = m_readoutAt] {
                OvixGUIToolkit::CToolTip::ShowText(at, text, this);
            },
            Qt::QueuedConnection);
    }
    CBasePlayDisplayWnd::mouseReleaseEvent(event);
}

void CBasePlaybackDisplayWnd::wheelEvent(QWheelEvent* event)
{
    if (m_bCondoraExpanded) {
        const float movement[4] = {0, 0, 0, static_cast<float>(event->angleDelta().y()) / kWheelNotch * kZoomPerNotch};
        UpdateCondoraView(movement);
    }
    CBasePlayDisplayWnd::wheelEvent(event);
}

} // namespace OvixPlayWindow
