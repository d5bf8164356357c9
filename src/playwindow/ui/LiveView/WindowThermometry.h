// The thermometry of a play window that shows a thermal camera: the temperatures of the device's own rules over the
// picture (the menu's temperature information), the rules that the operator clicks onto the picture (its manual
// thermometry), the readout under a click, and the rule lists that the window keeps between the two.
#pragma once

#include <playwindow/controller/Thermometry/LiveManualThermometryData.h>
#include <playwindow/controller/Thermometry/ThermometricData.h>
#include <playwindow/ui/LiveView/GoodsInfoOverlay.h>
#include <playwindow/ui/WindowParts/PointerTools.h>

#include <QMap>
#include <QObject>
#include <QPolygon>

class CLiveViewController;
class CLiveViewMenuMgr;
class COnScreenPtzController;
class QWidget;

namespace ovixzentor {
class ICamera;
}

/// For the GUI thread. The receivers deliver from the stream's threads through queued signals.
class CWindowThermometry : public QObject, public CPointerHandler {
    Q_OBJECT

public:
    using LiveManualStruct = CLiveManualThermometryData::LiveManualStruct;

    /// Positions are the video widget's; the window is the parent of the notices.
    CWindowThermometry(QWidget& window, QWidget& videoWidget, CLiveViewMenuMgr& menu, CLiveViewController& controller,
                       COnScreenPtzController& onScreen);
    ~CWindowThermometry() override;

    CThermometricData& ThermometricData() { return m_thermometricData; }
    CLiveManualThermometryData& ManualData() { return m_manualData; }
    const QMap<int, LiveManualStruct>& ManualRules() const { return m_mapManualThermometry; }
    const QMap<int, QPolygon>& RealRects() const { return m_mapRealRects; }
    bool IsRegionShown() const { return m_bShowThermometry; }
    /// Labels the goods that a stream reports, in the video widget's size.
    CGoodsInfoOverlay& GoodsInfo() { return m_goodsInfo; }

    /// False when the regions cannot be shown: nothing plays, or the camera does not measure temperatures.
    bool ShowThermometricRegion(bool on);
    /// The menu's manual temperature display: on when it is off, else off.
    void OnManualThermometryAction();
    /// The menu's temperature information.
    void OnTemperatureInfoAction();

    /// A press on the picture: the readout of the temperature there, and in the deleting mode the rule there goes.
    void OnPress(const QPoint& inVideo, const QPoint& global);
    void OnRelease();
    /// A left press on the live picture reads and deletes as `OnPress` does; every release ends the readout.
    void OnPointerPress(const QMouseEvent& event, const PointerInput& input) override;
    void OnPointerRelease(const QMouseEvent& event, const PointerInput& input) override;
    /// The stream of the camera has connected, the first time or again: the manual rules are asked for afresh.
    void OnStreamConnected(const ovixzentor::ICamera* camera, bool firstWindow);
    void OnLiveViewStopped();
    /// After each layout of the video widget.
    void Layout();
    /// Whether a press there lands on the rule: within 5 px of a point, within 5 px on either side of a line, or
    /// inside an area.
    static bool RuleHit(const QPolygon& rule, const QPoint& at);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

public slots:
    void OnManualTherData(float x, float y, float width, float height, int type);
    void OnManualThermometryRects(QMap<int, CLiveManualThermometryData::LiveManualStruct> rules);
    void OnManualThermometryData(std::vector<QKIT_MANUAL_THERMOMETRY> records);
    void OnRealRects(QMap<int, QPolygon> regions);
    /// The controller has closed the regions for a stream that failed.
    void OnCloseShow();
    /// Switches the rule off on the device.
    bool DeleteManualTherData(ovixzentor::ICamera* camera, QKIT_MANUAL_THERMOMETRY& rule);

private:
    /// Shows the regions, or tells the operator why they cannot be shown.
    bool showRegionsOrTell();
    void showReadout(const QPoint& inVideo, const QPoint& global);
    void showTip(const QPoint& global, const QString& text);
    void deleteRuleAt(const QPoint& inVideo);
    void forgetManualRules();
    void notify(const QString& text) const;

    QWidget& m_window;
    QWidget& m_videoWidget;
    CLiveViewMenuMgr& m_menu;
    CLiveViewController& m_controller;
    COnScreenPtzController& m_onScreen;
    CThermometricData m_thermometricData;
    bool m_bShowThermometry = false;
    CLiveManualThermometryData m_manualData;
    /// Where the batches of manual rules arrive.
    QObject m_manualBatches;
    /// The regions were opened by the temperature-information entry, so they stay when manual thermometry ends.
    bool m_bRegionByInfoAction = false;
    QMap<int, QPolygon> m_mapRealRects;
    QMap<int, LiveManualStruct> m_mapManualThermometry;
    QString m_readout;
    QPoint m_readoutAt;
    CGoodsInfoOverlay m_goodsInfo;
};
