#include "WindowThermometry.h"

#include "LiveViewMenuMgr.h"

#include <AvBridge/TemperatureData.h>
#include <Bedrock/Error.h>
#include <Bedrock/Logger.h>
#include <LiveCore/PreviewICamera.h>
#include <OvixGUIToolkit/widgets/ToolTip.h>
#include <QuarnNetSDK/QuarnNetSDK.h>
#include <ScreenModelKit/ErrorInfoMgr.h>
#include <ScreenModelKit/InformationMgr.h>
#include <ovixzentor/ICamera.h>
#include <playwindow/controller/LiveView/LiveViewController.h>
#include <playwindow/ui/PTZ/OnScreenPtzController.h>
#include <utility_kit/SDKError.h>

#include <QCoreApplication>
#include <QMouseEvent>
#include <QStringList>
#include <QWidget>

#include <cmath>
#include <cstring>

namespace {

using ScreenModelKit::CErrorInfoMgr;
using ScreenModelKit::CInformationMgr;

constexpr int kNoMoreRules = 3006;
/// The fire-point display that a window other than the first hides when its stream connects.
constexpr int kSecondFirePoint = 2;
/// Half the side of the square that a point answers to, and half the width of a line's band.
constexpr int kRuleMargin = 5;

/// The fields that a readout shows, from either kind of reading.
struct Readout {
    float maximum;
    float minimum;
    float average;
    float difference;
    float current;
    int32_t unit;
    int32_t ruleType;
};

QString unitText(int32_t unit)
{
    switch (unit) {
    case AvBridge::TemperatureData::Celsius:
        return CWindowThermometry::tr("DegreeC");
    case AvBridge::TemperatureData::Fahrenheit:
        return CWindowThermometry::tr("DegreeF");
    case AvBridge::TemperatureData::Kelvin:
        return CWindowThermometry::tr("xYyCxaTr");
    default:
        return {};
    }
}

QString readoutText(const Readout& reading)
{
    const QString unit = unitText(reading.unit);
    const auto line = [&unit](const char* key, float value) {
        return CWindowThermometry::tr(key).arg(QString::number(static_cast<double>(value), 'f', 1) + unit);
    };
    if (reading.ruleType == AvBridge::TemperatureData::PointRule)
        return line("CurrentTemperature%1", reading.current);
    QStringList lines{line("AverageTemperature%1", reading.average), line("MaxTemperature%1", reading.maximum),
                      line("MinTemperature%1", reading.minimum)};
    if (reading.ruleType != AvBridge::TemperatureData::LineRule)
        lines << line("TemperatureDifference%1", reading.difference);
    return lines.join(QLatin1Char('\n'));
}

QPolygon squareAround(const QPoint& p)
{
    const QPoint m(kRuleMargin, kRuleMargin);
    return QPolygon({p - m, p + QPoint(-kRuleMargin, kRuleMargin), p + m, p + QPoint(kRuleMargin, -kRuleMargin)});
}

/// The corners go round the band, so that it is as wide in its middle as at its ends, whichever way the line runs.
QPolygonF bandAlong(const QPoint& a, const QPoint& b)
{
    const QPointF along = b - a;
    const QPointF side = QPointF(-along.y(), along.x()) * (kRuleMargin / std::hypot(along.x(), along.y()));
    return QPolygonF({a + side, b + side, b - side, a - side});
}

} // namespace

bool CWindowThermometry::RuleHit(const QPolygon& rule, const QPoint& at)
{
    // What a press can hit of a rule: a point is a small square, a line a thin band, anything else its outline.
    if (rule.size() == 1 || (rule.size() == 2 && rule.at(0) == rule.at(1)))
        return squareAround(rule.at(0)).containsPoint(at, Qt::WindingFill);
    if (rule.size() == 2)
        return bandAlong(rule.at(0), rule.at(1)).containsPoint(at, Qt::WindingFill);
    return rule.containsPoint(at, Qt::WindingFill);
}

CWindowThermometry::CWindowThermometry(QWidget& window, QWidget& videoWidget, CLiveViewMenuMgr& menu,
                                       CLiveViewController& controller, COnScreenPtzController& onScreen)
    : m_window(window), m_videoWidget(videoWidget), m_menu(menu), m_controller(controller), m_onScreen(onScreen)
{
    connect(&m_thermometricData, &CThermometricData::SignalRealRect, this, &CWindowThermometry::OnRealRects);
    connect(&m_manualData, &CLiveManualThermometryData::SignalManualThermometryRect, &m_manualBatches,
            [this](const QMap<int, LiveManualStruct>& rules) { OnManualThermometryRects(rules); });
    connect(&m_manualData, &CLiveManualThermometryData::SignalManualThermometryData, &m_manualBatches,
            [this](const std::vector<QKIT_MANUAL_THERMOMETRY>& records) { OnManualThermometryData(records); });
    connect(&m_onScreen, &COnScreenPtzController::SignalManualTherData, this, &CWindowThermometry::OnManualTherData);
    connect(&m_controller, &CLiveViewController::SignalCloseShow, this, &CWindowThermometry::OnCloseShow);
    // The picture's widget is laid out within the window also when the window keeps its size.
    m_videoWidget.installEventFilter(this);
    Layout();
}

bool CWindowThermometry::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == &m_videoWidget && event->type() == QEvent::Resize)
        Layout();
    return QObject::eventFilter(watched, event);
}

// The receivers' streams end before the receivers go, so that nothing is delivered to a window that has gone.
CWindowThermometry::~CWindowThermometry()
{
    ShowThermometricRegion(false);
    m_manualData.StopCallBack();
    m_controller.CloseGoodsInfoData();
}

void CWindowThermometry::Layout()
{
    m_thermometricData.SetPictureSize(m_videoWidget.width(), m_videoWidget.height());
    m_manualData.SetPictureSize(m_videoWidget.width(), m_videoWidget.height());
    m_goodsInfo.SetSize(m_videoWidget.width(), m_videoWidget.height());
}

bool CWindowThermometry::ShowThermometricRegion(bool on)
{
    if (on) {
        if (!m_controller.GetPreviewCamera() || !m_controller.GetManualThermometryData(&m_thermometricData))
            return false;
        m_controller.GetPreview().OpenShowRegion();
        m_bShowThermometry = true;
        return true;
    }
    if (m_bShowThermometry) {
        m_controller.GetPreview().CloseShowRegion();
        m_controller.CloseThermometricData();
    }
    m_bShowThermometry = false;
    return true;
}

// The entries are offered for every camera of a device with video features, whether or not it measures
// temperatures, so a camera that does not is told, and the entry keeps offering to show them.
bool CWindowThermometry::showRegionsOrTell()
{
    if (ShowThermometricRegion(true))
        return true;
    const ovixzentor::ICamera* camera = m_controller.GetPreviewCamera();
    CInformationMgr::Instance()->ShowLastErrorInfo(CErrorInfoMgr::Instance()->GetErrorInfo(),
                                                   camera ? ScreenModelKit::NoticeSubject::ofCamera(*camera)
                                                          : ScreenModelKit::NoticeSubject(),
                                                   tr("ShowingTemperaturesFailed"), &m_window);
    return false;
}

void CWindowThermometry::OnManualThermometryAction()
{
    if (!m_menu.IsManualThermometryDisplay()) {
        if (!m_bRegionByInfoAction) {
            if (!showRegionsOrTell())
                return;
            m_menu.SetTemperatureInfoState(true);
        }
        m_menu.SetManualThermometryState(true);
        m_onScreen.SetThermometryDrawType(COnScreenPtzController::PointRuleDraw);
        m_onScreen.SetMode(COnScreenPtzController::ManualThermometry, true, false);
        return;
    }
    if (!m_bRegionByInfoAction) {
        ShowThermometricRegion(false);
        m_menu.SetTemperatureInfoState(false);
    }
    m_menu.SetManualThermometryState(false);
    m_onScreen.SetMode(COnScreenPtzController::ManualThermometry, false, false);
    m_onScreen.SetThermometryDrawType(COnScreenPtzController::NoThermometryDraw);
}

// A failed stream has taken the regions away; they come back when they are asked for again.
void CWindowThermometry::OnCloseShow()
{
    if (m_bShowThermometry)
        m_controller.CloseThermometricData();
    m_bShowThermometry = false;
    m_menu.SetTemperatureInfoState(false);
}

void CWindowThermometry::OnTemperatureInfoAction()
{
    if (!m_bShowThermometry) {
        if (!showRegionsOrTell())
            return;
        m_menu.SetTemperatureInfoState(true);
        m_bRegionByInfoAction = true;
        return;
    }
    ShowThermometricRegion(false);
    m_menu.SetTemperatureInfoState(false);
    m_menu.SetManualThermometryState(false);
    m_onScreen.SetMode(COnScreenPtzController::ManualThermometry, false, false);
    m_bRegionByInfoAction = false;
}

void CWindowThermometry::OnManualTherData(float x, float y, float width, float height, int type)
{
    ovixzentor::ICamera* camera = m_controller.GetPreviewCamera();
    if (type == 0 || !camera)
        return;
    if (m_manualData.SetManualThermometryData(x, y, width, height, type, camera))
        return;
    const int code = m_manualData.GetLastError();
    if (code == kNoMoreRules)
        return notify(tr("NoMoreRulesAllowed"));
    notify(tr("SettingRuleFailed%1").arg(CErrorInfoMgr::Instance()->GetErrorInfoByCode(50, code)));
}

void CWindowThermometry::OnManualThermometryRects(QMap<int, CLiveManualThermometryData::LiveManualStruct> rules)
{
    for (auto rule = rules.cbegin(); rule != rules.cend(); ++rule)
        m_mapManualThermometry.insert(rule.key(), rule.value());
}

void CWindowThermometry::OnManualThermometryData(std::vector<QKIT_MANUAL_THERMOMETRY> records)
{
    if (!m_menu.IsManualThermometryDisplay())
        records.clear();
    m_onScreen.SetManualThermometryData(records);
    m_onScreen.SetManualThermometryOn(m_menu.IsManualThermometryDisplay());
    m_onScreen.UpdateThermometryShapes();
}

void CWindowThermometry::OnRealRects(QMap<int, QPolygon> regions)
{
    for (auto region = regions.cbegin(); region != regions.cend(); ++region)
        m_mapRealRects.insert(region.key(), region.value());
}

void CWindowThermometry::OnPress(const QPoint& inVideo, const QPoint& global)
{
    m_readout.clear();
    if (m_bShowThermometry)
        showReadout(inVideo, global);
    deleteRuleAt(inVideo);
}

void CWindowThermometry::OnPointerPress(const QMouseEvent& event, const PointerInput& input)
{
    if (input.mode == PictureMode::LiveView && event.button() == Qt::LeftButton)
        OnPress(input.inPicture, event.globalPos());
}

void CWindowThermometry::OnPointerRelease(const QMouseEvent& /*event*/, const PointerInput& /*input*/)
{
    OnRelease();
}

void CWindowThermometry::showReadout(const QPoint& inVideo, const QPoint& global)
{
    const int width = m_videoWidget.width();
    const int height = m_videoWidget.height();
    if (width <= 0 || height <= 0)
        return;
    AvBridge::TemperatureData point;
    if (m_controller.GetTemperatureData(point, width, height, static_cast<float>(inVideo.x()) / width,
                                        static_cast<float>(inVideo.y()) / height)) {
        if (!point.show)
            return OvixGUIToolkit::CToolTip::HideText();
        return showTip(global, readoutText({point.maximum, point.minimum, point.average, point.difference,
                                            point.current, point.unit, point.ruleType}));
    }
    for (auto region = m_mapRealRects.cbegin(); region != m_mapRealRects.cend(); ++region) {
        if (!RuleHit(region.value(), inVideo)) {
            OvixGUIToolkit::CToolTip::HideText();
            continue;
        }
        const TemperatureInfo info = m_thermometricData.GetTemperatureInfo(region.key());
        if (!info.invalid)
            showTip(global, readoutText({info.maximum, info.minimum, info.average, info.difference, info.current,
                                         info.unit, info.ruleType}));
        return;
    }
}

void CWindowThermometry::showTip(const QPoint& global, const QString& text)
{
    m_readout = text;
    m_readoutAt = global;
    OvixGUIToolkit::CToolTip::ShowText(global, text, &m_window);
}

// A tip goes when a button is pressed or released anywhere, so the readout of the press would last only as long as
// the button is held. It comes back once the release has taken it away.
void CWindowThermometry::OnRelease()
{
    if (m_readout.isEmpty())
        return;
    QMetaObject::invokeMethod(
        this,
        [this, text = std::exchange(m_readout, {}), at = m_readoutAt] {
            OvixGUIToolkit::CToolTip::ShowText(at, text, &m_window);
        },
        Qt::QueuedConnection);
}

void CWindowThermometry::deleteRuleAt(const QPoint& inVideo)
{
    ovixzentor::ICamera* camera = m_controller.GetPreviewCamera();
    // Only in the mode that sets point rules does a press on a rule take it away.
    if (!camera || m_onScreen.GetThermometryDrawType() != COnScreenPtzController::PointRuleDraw)
        return;
    for (auto rule = m_mapManualThermometry.cbegin(); rule != m_mapManualThermometry.cend(); ++rule) {
        if (!RuleHit(rule.value().shape, inVideo))
            continue;
        const int id = rule.key();
        if (!m_manualData.DeleteManualTherData(camera, id)) {
            notify(tr("DeletingRuleFailed%1")
                       .arg(CErrorInfoMgr::Instance()->GetErrorInfoByCode(Bedrock::Error::GetLastError())));
            return;
        }
        // The window forgets a rule that has gone, so that a press where it lay does not take another rule that
        // the device gives its id later.
        m_mapManualThermometry.remove(id);
        m_onScreen.SetSelectedThermometryRule(id);
        return;
    }
}

bool CWindowThermometry::DeleteManualTherData(ovixzentor::ICamera* camera, QKIT_MANUAL_THERMOMETRY& rule)
{
    if (!camera)
        return false;
    rule.dwSize = sizeof rule;
    rule.dwChannel = static_cast<uint32_t>(camera->getChannelNo());
    rule.byEnable = 0;
    const int32_t channel = camera->getChannelNo();
    QDEV_STD_CONFIG configuration;
    std::memset(&configuration, 0, sizeof configuration);
    configuration.lpCondBuffer = &channel;
    configuration.dwCondSize = sizeof channel;
    configuration.lpInBuffer = &rule;
    configuration.dwInSize = sizeof rule;
    if (!QDEV_SetSTDConfig(camera->getUserID(0), QDEV_SET_MANUALTHERM, &configuration)) {
        int module = 0;
        int code = 0;
        utility_kit::getLastSDKError(module, code, true);
        LOG_ERROR("QDEV_SetSTDConfig failed, [%d]-[%d].", module, code);
        Bedrock::Error::SetLastError({module, code});
        return false;
    }
    m_mapManualThermometry.remove(rule.byRuleID);
    return true;
}

void CWindowThermometry::OnStreamConnected(const ovixzentor::ICamera* camera, bool firstWindow)
{
    // The host may hand out more than one object for a camera.
    const ovixzentor::ICamera* previewed = m_controller.GetPreviewCamera();
    if (!camera || !previewed || camera->getGUID() != previewed->getGUID())
        return;
    m_controller.StopCallBack(&m_manualData);
    forgetManualRules();
    m_onScreen.SetManualThermometryData({});
    m_controller.StartGetThermometry(&m_manualData);
    if (!firstWindow)
        m_controller.GetPreview().SetFirePointInfo(kSecondFirePoint, false);
}

void CWindowThermometry::OnLiveViewStopped()
{
    ShowThermometricRegion(false);
    m_controller.StopCallBack(&m_manualData);
    forgetManualRules();
    m_bRegionByInfoAction = false;
    m_mapRealRects.clear();
    m_menu.SetTemperatureInfoState(false);
    m_menu.SetManualThermometryState(false);
}

// Batches of the stream that has just closed may still be on their way; they speak of rules that are gone.
void CWindowThermometry::forgetManualRules()
{
    QCoreApplication::removePostedEvents(&m_manualBatches, QEvent::MetaCall);
    m_mapManualThermometry.clear();
}

void CWindowThermometry::notify(const QString& text) const
{
    CInformationMgr::Instance()->ShowInformationAtScreenRightBottom(text, &m_window);
}
