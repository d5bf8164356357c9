// The live-view page of one screen: the resource tree, the grid of play windows and the toolbar.
#pragma once

#include <OvixGUIToolkit/layout/AddCustomLayoutWidget.h>

#include <QFrame>
#include <QModelIndex>

#include <functional>
#include <memory>
#include <string>
#include <vector>

class CMainViewGroupModel;
class CMainViewModel;
class CPTZControlWnd;
class CStreamPlayWindow;
class Ui_CMainViewMulitClass;

namespace ovixzentor {
class ICamera;
class IGroup;
} // namespace ovixzentor

namespace OvixGUIToolkit {
class CFullScreenWidget;
}

namespace OvixPlayWindow {
class CCameraStateWindow;
class CLiveViewEvent;
} // namespace OvixPlayWindow

namespace WatchDeckPlugin {

class CMainViewController;
class CMWController;

/// A facade: each theme of the page is a collaborator, and this class builds them and connects them.
class CMainViewMulit : public QFrame {
    Q_OBJECT

public:
    using SplitType = OvixGUIToolkit::SplitTypeData::SplitType;
    using LayoutChange = OvixGUIToolkit::CAddCustomLayoutWidget::ConfigChangedType;

    /// Index 0 is the primary screen, 1 to 3 are the auxiliary ones.
    explicit CMainViewMulit(int nMainViewIndex, QWidget* parent = nullptr);
    /// Deletes the page's play windows too.
    ~CMainViewMulit() override;

    int GetMainViewIndex() const { return m_nMainViewIndex; }
    std::string GetMainViewName() const;
    WId GetWndId() const { return winId(); }
    bool IsScreenOpened() const { return m_bScreenOpened; }
    void SetScreenOpened() { m_bScreenOpened = true; }
    /// The page is no longer open on its screen.
    void ResetWindowSelection() { m_bScreenOpened = false; }
    /// Asks, by SignalCloseRequested, to be taken off its screen; it keeps its windows for the next time.
    void CloseWnd();

    /// Every start of the plug-in brings a new line to the host; a page that has outlived one calls this again.
    void ConnectToHost();
    /// The models stay their owner's. Does nothing when either is null.
    void SetModel(CMainViewGroupModel* groupModel, CMainViewModel* viewModel);
    /// The windows become children of the play area.
    void SetPlayWindows(const QList<CStreamPlayWindow*>& windows);
    /// Each window that shows a fisheye expansion stores its state.
    void SaveFisheyeWorkState();
    /// Follows a change of the custom divisions that another page has made.
    void CustomLayoutConfigChanged(LayoutChange change, SplitType splitType);
    void ShowForceDeleteCustomViewDlg();
    /// The camera state dialog that all pages share, and where it goes over a page; null drops it.
    void SetCameraStateWindow(OvixPlayWindow::CCameraStateWindow* window,
                              std::function<QPoint(const QWidget& page)> placement = {});

    CMWController* GetMWController() const;
    /// The page's one PTZ panel, bound to the selected window's camera.
    CPTZControlWnd* GetPTZControlWnd() const;
    int GetPlayWindowCount() const;
    /// Empty when the range reaches beyond the page's windows.
    QList<CStreamPlayWindow*> GetPlayWindowRange(int start, int count) const;
    CStreamPlayWindow* GetNeighbourPlayWindow(CStreamPlayWindow* window, int direction) const;
    /// -1 for a window of another page.
    int GetPlayWindowPosition(int windowIndex) const;
    void SetSelectedPlayWindow(CStreamPlayWindow* window);
    bool HasPlayWindow(CStreamPlayWindow* window) const;
    SplitType GetSplitType() const;
    bool SetSplitType(int splitType);

    OvixGUIToolkit::CFullScreenWidget* GetFullScreenWidget() const;
    bool IsFullScreen() const;
    void SetFullScreen(bool on);
    void SetMainViewVisible(bool visible);
    void MoveFrameWorkWnd();
    void SetPlayWindowsMainViewHidden(bool hidden);

    /// The dwell time of the page's cycles, and whether it is one of the presets.
    void SetCycleTime(unsigned seconds, bool preset);
    int GetCycleTime(bool& preset) const;
    void SwitchToCycleTab();
    bool IsViewCycling() const;
    /// Whether the cycle tab's controller cycles anything, whichever tab is shown.
    bool IsCycleRunning() const;
    /// An empty GUID cycles all custom views. These three start on the cycle tab's controller.
    bool StartViewCycle(const QString& viewGroupGuid, unsigned seconds);
    bool StartAllCamerasCycle(unsigned seconds, bool adjustDivision);
    bool StartGroupCycle(ovixzentor::IGroup* group, CStreamPlayWindow* window, unsigned seconds);
    /// Like StartViewCycle, for a view group of the current controller's views, and leaving the toolbar as it is.
    bool StartViewCycleByIndex(const QModelIndex& viewGroup, unsigned seconds);
    /// The dwell time of the cycle in the selected window.
    int GetSelectedWindowCycleTime() const;
    /// The cycle tab cycles nothing, and the selected window, if any, cycles no streams of its own.
    bool IsIdleForWindowCycle() const;
    /// Every cycle of the current controller.
    void StopAllCycles();
    /// Stands for the group of a multi-window group cycle when there is none.
    static constexpr char kNoCycleGroup[] = "\xFF";
    /// Of the current controller's multi-window group cycle: its dwell time, its group and the numbers of the windows
    /// of the division. Without one: -1, kNoCycleGroup and no windows.
    void GetGroupCycleInfo(int& dwellTime, std::string& groupGuid, std::vector<int>& windowNumbers) const;

    CMainViewController* GetCurrentController() const;
    bool IsResourceTabCurrent() const;
    /// An index of the views model.
    QModelIndex GetCurrentViewIndex() const;
    bool IsWorking() const;
    bool IsCurrentViewCustom() const;
    bool IsCurrentViewDefault() const;
    /// Stops everything that the page shows.
    void ClearCurrentView();
    /// Stops a view cycle of the cycle tab, and nothing else.
    void StopViewCycle();
    bool Reset();
    bool OpenView(const QModelIndex& view);
    /// Shows the cycle controls when the group's cameras page through the windows.
    bool OpenGroup(ovixzentor::IGroup* group, unsigned seconds);
    bool StartCameraLiveView(ovixzentor::ICamera* camera, CStreamPlayWindow* window, bool recover);

    /// The cameras on the same device as this one, by channel number.
    std::vector<ovixzentor::ICamera*> CollectDeviceCameras(const std::string& idCamera) const;
    void StopDeviceCamerasLiveView(const std::string& idCamera);
    /// Of the selected window's device; 65535 when it cannot be read.
    unsigned short GetVolumnIn() const;
    unsigned short GetVolumnOut() const;

signals:
    void signalMainViewPCEvent(int iqEvent, bool bAutoRepeat, int ikeyEvent);
    void SignalSynCameraTreeSelection(const QString& idSelectItem, uint uiSelItemType, bool bExpand);
    void SignalMainViewCustomLayoutConfigChanged(int nMainViewIndex,
                                                 OvixGUIToolkit::CAddCustomLayoutWidget::ConfigChangedType change,
                                                 OvixGUIToolkit::SplitTypeData::SplitType splitType);
    /// The view is about to be overwritten or deleted, so the other pages have to close it.
    void SignalResetViewInOtherMainViews(const std::string& viewGuid, int exceptMainViewIndex);
    /// The page wants to leave its screen; whoever holds the screens closes it.
    void SignalCloseRequested();
    /// A view-group cycle is about to start here, and only one page runs such a cycle at a time.
    void SignalStopViewCyclesOfAllPages();
    /// Whoever holds the pages sets the answer when one of them runs a view cycle.
    void SignalIsViewCyclingInAnyPage(bool* cycling);

protected:
    void moveEvent(QMoveEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    struct Parts;

    void connectParts();
    void placeFloatingWidgets();
    void attach(CStreamPlayWindow& window);
    void detach(CStreamPlayWindow& window);
    void OnStopPreviewBtnClicked();
    void OnUpdateLiveViewState(const OvixPlayWindow::CLiveViewEvent& eventLiveView);
    void OnCustomLayoutConfigChanged(LayoutChange enumChangedType, SplitType enumSplitType);
    void onHostLayoutChanged(void* msg);
    /// The model is the one that reports: the page's own or one of the cycle tree's.
    void OnGroupRowsAboutToBeRemoved(const CMainViewGroupModel& model, const QModelIndex& miGroupIndex);

    const int m_nMainViewIndex;
    bool m_bScreenOpened = false;
    std::unique_ptr<Ui_CMainViewMulitClass> ui;
    std::unique_ptr<Parts> m_parts;
};

} // namespace WatchDeckPlugin
