// One step of a custom window cycle in the editor: its division, its tiles, its name, and the view it is stored as.
#pragma once

#include <OvixGUIToolkit/layout/AddCustomLayoutWidget.h>
#include <OvixGUIToolkit/layout/SplitType.h>

#include <QModelIndex>
#include <QPointer>
#include <QRect>
#include <QWidget>

#include <memory>
#include <string>

class CMVResourceModel;
class QDropEvent;
class QLabel;
class Ui_CycleElement;

namespace OvixGUIToolkit {
class CSelectCutNum;
class CShadeFrame;
class CWidgetLayoutMgr;
} // namespace OvixGUIToolkit

namespace WatchDeckPlugin {

class CCycleElementController;
class COverlayFrame;

class CCyleElement : public QWidget {
    Q_OBJECT

public:
    using SplitType = OvixGUIToolkit::SplitTypeData::SplitType;

    explicit CCyleElement(QWidget* parent = nullptr);
    ~CCyleElement() override;

    /// The 1-based number that the element shows; 0 before it has one.
    void SetIndex(int index);
    int GetIndex() const;
    void SetName(const QString& name);
    QString GetName() const;
    void SetSplitType(SplitType type);

    /// The custom cycle that the element belongs to, and the view that it is stored as (empty while it is new).
    void SetCycleGUID(const std::string& cycleGuid) { m_cycleGuid = cycleGuid; }
    std::string GetCycleGUID() const { return m_cycleGuid; }
    void SetViewGUID(const std::string& viewGuid) { m_viewGuid = viewGuid; }
    std::string GetViewGUID() const { return m_viewGuid; }
    /// Starts afresh with the stored view.
    void LoadView(const std::string& viewGuid);

    /// True shows the button that maximises the element, false the one that restores it.
    void SetMaxBtnState(bool showMaximise);
    /// The page over which the custom division editor opens.
    void SetScreenRect(const QRect& rect) { m_screenRect = rect; }
    void SetPageWidget(QWidget* page) { m_pageWidget = page; }
    void SetMaximized(bool maximized) { m_bMaximized = maximized; }
    bool IsMaximized() const { return m_bMaximized; }
    void SetCutMoreBtnVisible(bool visible);
    void SetBottomWidgetVisible(bool visible);
    /// Cameras and views of the tree are found through it; the element does not own it.
    void SetResourceModel(CMVResourceModel* model);

    /// For the guide: the drop hints as if a camera hovered over the left half, and a sample tile.
    void SetGuideStyle();
    void SetGuidePicture();
    void ShowGuideTipLabel();
    void HideGuideTipLabel();

    CCycleElementController& Controller() const { return *m_pController; }

signals:
    void signalCloseCycleElement();
    void signalMaxCycleElement();
    /// A drop that adds to the element, and one that replaces what it shows.
    void SignalDropEvent(QDropEvent* pEvent);
    void SignalReplaceDropEvent(QDropEvent* pEvent);
    void SignalDragEvent();
    /// Clicks in the tree, passed on by the canvas.
    void SignalAddOper(QModelIndex mIndex, bool bView);
    void SignalReplaceOper(QModelIndex mIndex);
    void SignalDragLeave();
    void SignalSaveCycleElement();
    void signalCurrentLayoutChanged(OvixGUIToolkit::SplitTypeData::SplitType type);

public slots:
    void onDragReceive();
    void onDropReceive();
    void onCutMoreBtnClicked();
    void onCloseCycleElement();
    void onCutBtnClicked(int iSplitType);
    void onMaxWindow();
    void onSaveCycleElement();
    void onChangeCycleElementName(const QString& strName, bool bCustom = false);
    void onCycleCtrlReDisplay(OvixGUIToolkit::SplitTypeData::SplitType enumSplitType);
    void OnEditCustomBtnClicked(bool bAddMode);
    void onHideShadeWindow();
    void OnCustomLayoutConfigChanged(OvixGUIToolkit::CAddCustomLayoutWidget::ConfigChangedType enumChangedType,
                                     OvixGUIToolkit::SplitTypeData::SplitType enumSplitType);
    /// Takes the type and the division as two ints; null does nothing.
    void OnCustomLayoutConfigChanged(void* msg);
    void OnClearViewGuid();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dragLeaveEvent(QDragLeaveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    enum class HintLook { Normal, Replace, Add, Guide };
    enum class Half { None, Left, Right };

    void connectParts();
    void showName();
    void onReplaceRequested(const QModelIndex& index);
    bool overPictures(const QPoint& position) const;
    Half halfAt(const QPoint& position) const;
    void createHints();
    void setHintLook(HintLook look);
    void followCursor(const QPoint& position);
    void saveAsView();
    void storeInCycle();
    void ensureDivisionEditor();
    QString customLayoutFile() const;

    bool m_bMaximized = false;
    const std::unique_ptr<Ui_CycleElement> ui;
    OvixGUIToolkit::CSelectCutNum* m_pSelectCutNum = nullptr;
    OvixGUIToolkit::CWidgetLayoutMgr* m_pLayoutMgr = nullptr;
    CCycleElementController* m_pController = nullptr;
    QPointer<OvixGUIToolkit::CAddCustomLayoutWidget> m_pCustomLayout;
    QPointer<COverlayFrame> m_pOverlayFrame;
    QPointer<OvixGUIToolkit::CShadeFrame> m_pShadeFrame;
    QPointer<QWidget> m_pageWidget;
    QWidget* m_pWidLeft = nullptr;
    QWidget* m_pWidRight = nullptr;
    QLabel* m_pLabelLeftPic = nullptr;
    QLabel* m_pLabelLeftTip = nullptr;
    QLabel* m_pLabelRightPic = nullptr;
    QLabel* m_pLabelRightTip = nullptr;
    QString m_name;
    std::string m_cycleGuid;
    std::string m_viewGuid;
    QRect m_screenRect;
};

} // namespace WatchDeckPlugin
