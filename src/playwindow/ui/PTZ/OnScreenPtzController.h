// Gives the mouse a meaning on the picture of one play window: while an on-video mode is on, presses, drags,
// releases and wheel turns become PTZ directions, a digital-zoom region, a 3D-positioning box, tracking and linkage
// requests, regional exposure and focus boxes or manual thermometry marks. It only computes geometry and keeps the
// mode; what it finds leaves as signals, which the window turns into calls on the panel and the preview, and shapes
// for the player leave as overlay records. It also paints the box being dragged, the marks and the camera's
// thermometry rules over the picture.
#pragma once

#include <AvBridge/Sharp.h>
#include <QuarnNetSDK/ManualThermometry.h>
#include <playwindow/ui/PTZ/PTZControlWnd.h>

#include <QBrush>
#include <QCursor>
#include <QMap>
#include <QMetaObject>
#include <QObject>
#include <QPen>
#include <QPointer>
#include <QPolygon>
#include <QRect>
#include <QVector>

#include <mutex>
#include <vector>

class CLiveViewMenuMgr;
class CPtzPopupWatch;
class QPainter;

namespace ovixzentor {
class ICamera;
}

class COnScreenPtzController : public QObject {
    Q_OBJECT

public:
    enum Mode : int {
        NoMode = 0,
        PtzByMouse = 1,
        DigitalZoom = 2,
        Position3D = 3,
        ManualTrack = 4,
        BallLinkage = 5,
        ManualThermometry = 6,
        RegionalExposure = 7,
        RegionalFocus = 8,
        ManualPersonTrack = 9,
    };
    enum ThermometryDrawType : int { NoThermometryDraw = -1, PointRuleDraw = 1, FrameRuleDraw = 2 };

    /// The window becomes the parent, and the controller watches its events. The menu manager may be null.
    COnScreenPtzController(QWidget* playWindow, CLiveViewMenuMgr* menu);
    ~COnScreenPtzController() override;

    void SetMode(int mode, bool on, bool keepLinkage);
    int GetMode() const { return m_iMode; }
    /// The mode that the panel's buttons last chose, or that the live view had when it stopped.
    void SaveMode(int mode) { m_iSavedMode = mode; }
    int GetSavedMode() const { return m_iSavedMode; }
    /// The modes that come back when the live view starts again.
    static bool IsRectangleMode(int mode);
    /// Sets the mode without entering it; nothing else happens.
    void SetModeWithLinkFlag(int mode, bool deviceBallLink);
    /// The camera whose linkage state the device tasks set; null while the window previews none.
    void SetCamera(ovixzentor::ICamera* camera) { m_pCamera = camera; }
    /// Null unbinds. A bound panel is connected once, however often it is bound.
    void SetPTZControlWnd(CPTZControlWnd* panel);

    /// Positions are mapped into the video widget; the window writes both rectangles after each layout. The picture
    /// rectangle starts at (0, 0) and has the widget's size; a press is accepted only inside the render area.
    void SetPictureRect(const QRect& rect);
    void SetRenderRect(const QRect& rect) { m_rcRender = rect; }
    QRect GetDisplayRect() const { return m_rcDisplay; }
    /// True while the pointer is over one of the window's own child widgets, such as its close button.
    void SetPointerOverOverlay(bool over) { m_bPointerOverOverlay = over; }

    bool OnMousePress(const QPoint& pos, QCursor* cursor);
    bool OnMouseMove(const QPoint& pos, QCursor* cursor, bool leftButtonHeld);
    bool OnMouseRelease(const QPoint& pos);
    void UpdateCursor(const QPoint& pos, QCursor* cursor);

    // Digital zoom, a step of 1/50 for each wheel event, in fractions of the picture.
    void ZoomInAtPoint(const QPoint& pos);
    void ZoomOutAtPoint(const QPoint& pos);
    void UpdateDigitalZoom();
    void SetZoomRect(float left, float top, float right, float bottom);
    void ResetZoomRect() { SetZoomRect(0, 0, 1, 1); }
    QRectF GetZoomRect() const
    {
        return QRectF(QPointF(m_fZoomLeft, m_fZoomTop), QPointF(m_fZoomRight, m_fZoomBottom));
    }

    /// Paints the dragged box, the marks and the thermometry rules. For any thread: the player may paint on its own.
    void DrawOverlay(QPainter& painter);
    void SetManualThermometryData(const std::vector<QKIT_MANUAL_THERMOMETRY>& records);
    void SetManualThermometryOn(bool on) { m_bThermometryOn = on; }
    /// Hands the rules to the player as shapes, or clears them there while the controller paints them itself.
    void UpdateThermometryShapes();
    void SetThermometryDrawType(int type) { m_iThermometryDrawType = type; }
    int GetThermometryDrawType() const { return m_iThermometryDrawType; }
    void SetSelectedThermometryRule(int ruleId) { m_iSelectedThermometryRule = ruleId; }
    void SetVideoSize(int width, int height);
    void SetDrawByPlayer(bool byPlayer);
    void SetRulePolygons(const QMap<int, QPolygon>& polygons);
    /// The label of a rule: its temperature with one decimal and its unit.
    QString FormatRuleLabel(int ruleId) const;

signals:
    void SignalOnScreenPtzCtrl(CPTZControlWnd::PtzControlType enumCommand, bool bStop, bool bNeedJudge3DPTZAbility);
    /// Fractions of the picture; (1, 1, 0, 0) switches the region off.
    void SignalEZoomCtrl(float fLefPer, float fTopPer, float fRightPer, float fBottomPer);
    /// In 255ths of the picture.
    void Signal3DPosition(int iXStart, int iYStart, int iXEnd, int iYEnd);
    /// In 1000ths of the picture.
    void SignalRegionalExposurePosition(int iXStart, int iYStart, int iXEnd, int iYEnd);
    void SignalRegionalFocusPosition(int iXStart, int iYStart, int iXEnd, int iYEnd);
    void SignalRestoreMouseCursor();
    void SignalManualTrack(float fStartX, float fStartY, float fEndX, float fEndY);
    /// The y fractions count from the bottom.
    void signalManualPersonTrack(float fStartX, float fStartY, float fEndX, float fEndY);
    void SignalBallLinkage(float fStartX, float fStartY, float fEndX, float fEndY, int iType);
    /// In the video widget's pixels; the type is 2 for a point rule, 3 for a frame rule.
    void SignalManualTherData(float fStartX, float fStartY, float fEndX, float fEndY, int iType);
    /// Every shape that the player is to draw; an empty list clears them.
    void SignalDrawDigitalZoom(QVector<AvBridge::Sharp> vssharp);
    /// After the current mode has changed, whatever changed it.
    void SignalModeChanged(int mode);

public slots:
    void OnPTZCtrlWndClose();
    void On3DPositionChange(bool bOpen);
    void OnManualTrackChange(bool bOpen);
    void onOpenManualPersonTrack(bool bOpen);
    void OnRegionalExposureChange(bool bOpen);
    void OnRegionalFocusChange(bool bOpen);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // What the painting reads, copied under the lock so that it paints without it.
    struct Overlay;
    struct RuleLabel;

    static bool isBoxMode(int mode);
    static bool isMarkMode(int mode);
    void setCurrentMode(int mode);
    void onShowErrorInfo(const QString& headline, const OvixPlayWindow::PTZTaskOrigin& origin);
    void enterMode(int mode);
    void leaveMode(int mode, bool keepLinkage);
    void panelModeSwitched(int mode, bool open);
    void setPanelButton(int mode, bool selected);
    void postBallLinkState(bool on);
    void resetDrag();
    void abandonPress();
    void setPtzPressed(bool pressed);

    int GetDirectionZone(const QPoint& p) const;
    QCursor GetModeCursor() const;
    QPoint clamped(const QPoint& p) const;
    bool IsZoomAtEdge() const;
    QRect MapDragToDisplayRect(int x, int y, int w, int h) const;
    static QRect MakeNormalizedRect(int x1, int y1, int x2, int y2);
    bool releaseDigitalZoom();
    void emitScaledBox(int scale, void (COnScreenPtzController::*signal)(int, int, int, int));

    // The rules' records, polygons and shapes; the caller holds the lock.
    void AddRulePolygon(const QKIT_MANUAL_THERMOMETRY& record);
    QString formatRuleLabelLocked(int ruleId) const;
    QVector<AvBridge::Sharp> shapesWith(const AvBridge::Sharp& extra) const;
    AvBridge::Sharp dragRectangle(const QPoint& from, const QPoint& to) const;
    static AvBridge::Sharp pressDot(const QPoint& at);

    Overlay overlaySnapshot() const;
    void drawTwoPenBox(QPainter& painter, const QPoint& a, const QPoint& b) const;
    void drawCross(QPainter& painter, const QPoint& p) const;
    void drawRule(QPainter& painter, const RuleLabel& rule, int videoWidth, int videoHeight) const;
    void DrawLabel(QPainter& painter, const QRect& box, const QString& text) const;

    // Guards what the painting reads from another thread: the mode, the drag and mark points, the mark box, the
    // rules and the shapes. Only the GUI thread writes them, so it reads them without the lock. A standard mutex,
    // since the thread checker sees its hand-over and not that of Qt's.
    mutable std::mutex m_mutex;
    QWidget* const m_pPlayWindow;
    CLiveViewMenuMgr* const m_pMenuMgr;
    QPointer<CPTZControlWnd> m_pPanel;
    std::vector<QMetaObject::Connection> m_panelConnections;

    int m_iMode = NoMode;
    int m_iSavedMode = NoMode;
    int m_iCurrentZone = 0;
    QRect m_rcPicture;
    QRect m_rcRender;
    QPoint m_ptDragStart;
    QPoint m_ptDragEnd;
    bool m_bDragging = false;
    QRect m_rcDisplay;
    bool m_bPtzPressed = false;
    // Whether the window's last press was released or lost, as the window's events tell.
    bool m_bPressEnded = false;
    // Whether the stop of the last press went out before its release, as a box or a popup took the release.
    bool m_bStopSent = false;
    // Looks for a popup while a turn is held.
    CPtzPopupWatch* m_pPopupWatch = nullptr;

    QMap<int, QPolygon> m_rulePolygons;
    std::vector<QKIT_MANUAL_THERMOMETRY> m_ruleRecords;

    const QPen m_lightPen;
    const QPen m_darkPen;
    const QPen m_markPen;
    const QBrush m_markBrush;

    bool m_bPointerOverOverlay = false;
    QPoint m_ptMarkStart;
    QPoint m_ptMarkEnd;
    QRect m_rcMark;
    int m_iThermometryDrawType = NoThermometryDraw;
    int m_iSelectedThermometryRule = -1;
    int m_iVideoWidth = 0;
    int m_iVideoHeight = 0;
    bool m_bThermometryOn = true;
    float m_fZoomLeft = 0;
    float m_fZoomTop = 0;
    float m_fZoomRight = 1;
    float m_fZoomBottom = 1;
    QVector<AvBridge::Sharp> m_shapes;
    bool m_bDrawByPlayer = false;
    bool m_bDeviceBallLink = false;
    ovixzentor::ICamera* m_pCamera = nullptr;
};
