// The page's side of the cycle tab: the panel in the left column, the control bar over the toolbar and the guide.
// It carries out what the panel and the bar ask for on the cycle tab's controller.
#pragma once

#include <WatchDeckPlugin/ui/PageContext.h>

#include <QObject>

#include <functional>
#include <string>

class CMainViewGroupModel;
class CMainViewModel;
class QFrame;
class QLabel;
class QModelIndex;
class QStackedWidget;
class QTabWidget;
class QToolButton;

namespace OvixPlayWindow {
class CLiveViewEvent;
}

namespace ovixzentor {
class ICamera;
}

namespace WatchDeckPlugin {

class CCycleShadeFrame;
class CCyleRscWidget;
class CustomCycleTimeWnd;

class CCycleTab : public QObject {
    Q_OBJECT

public:
    struct Widgets {
        QTabWidget* m_widgetTop;
        QWidget* m_pCycleTab;
        QStackedWidget* m_pStackedWidget;
        QStackedWidget* m_pToolStackedWidget;
        QLabel* m_pLabelName;
        QFrame* m_pFramePTZTab;
        QFrame* m_pFramePTZ;
        QToolButton* m_pBtnDown;
    };

    static constexpr int kResourceTab = 0;
    static constexpr int kCycleTab = 1;
    static constexpr int kPlayAreaPage = 0;

    CCycleTab(const PageContext& context, const Widgets& widgets);
    ~CCycleTab() override;

    /// Builds the tree and hands the cycle tab's controller the camera groups and views that it cycles.
    void InitModels();
    /// The dwell time that a cycle started from the tree gets.
    void SetDwellSource(std::function<unsigned()> dwell) { m_dwell = std::move(dwell); }

    CCyleRscWidget* GetCycleWidget() const { return m_pCycleWidget; }
    /// The views of the cycle tree, by which the cycle tab's controller knows them; null before InitModels.
    CMainViewModel* GetViewsModel() const;
    CustomCycleTimeWnd* GetCycleTimeConfigWidget() const { return m_pCycleTimeConfigWidget; }
    /// Null until the guide has been shown once.
    CCycleShadeFrame* GetCycleShadeFrame() const { return m_pCycleShadeFrame; }
    bool IsCustomCycleRunning() const;
    /// Shows in the cycle tree's camera groups whether the camera plays and records.
    void UpdateCycleTreeCameraState(const OvixPlayWindow::CLiveViewEvent& event);
    /// Whether a window of the page previews the camera; with the flag, only a window that cycles on its own counts.
    bool IsCameraShownInWindow(const ovixzentor::ICamera* camera, bool onlyWhenCycling) const;
    /// Whether the first window of the page that previews the camera records it.
    bool IsCameraRecordingInWindow(const ovixzentor::ICamera* camera) const;

    void onShowResource();
    void onShowCycle();
    void OnGroupItemCycleClick(const QModelIndex& index);
    void onAllCamerasCycleClick();
    void OnViewItemCycleClick(const QModelIndex& index);
    void onSwitchPage(int page, const std::string& cycleGuid);
    void onSignalStartCustomCycle(const std::string& cycleGuid);
    void onSignalDelateCustomCycle(const std::string& cycleGuid);
    void onSignalNameChange(const std::string& cycleGuid, const QString& name);
    void onShowCycleElementGuide();
    void onStartCycleGroupPlan(const QString& cycleGuid);
    void onStopCycleGroupPlan();
    void onSignalClickedNextBtn();
    void onSignalClickedPreBtn();
    /// A camera was chosen elsewhere on the page: while the cycle tab is shown, its tree goes to that camera.
    void OnUpdateGroupTreeSelectedCamera(const std::string& cameraId);
    /// The cycle tree marks the view that the cycle tab's controller shows.
    void onUpdateCurrentViewCycle(const QModelIndex& previous, const QModelIndex& current);
    /// While the resource tab is in front, its controller takes the windows for what it opens next: the cycles of the
    /// cycle tab's controller, which would take them back at their next step, stop, and the toolbar goes back to the
    /// view.
    void LeaveCyclesForResourceTab();
    /// While the cycle tab is in front, its controller takes the windows for the cycle that it starts: the round of a
    /// group that the resource tab opened, which would take them back at its next step, stops.
    void LeaveResourceRoundForCycleTab();

signals:
    /// Everything that the page shows stops, as with its stop button.
    void pageClearWanted();
    /// The page shows the cycle's name in its toolbar, unless the cycle controls are there.
    void cycleNameLabelWanted();
    /// The page's toolbar shows the cycle controls and the cycle's name, also when it shows them already.
    void cycleToolbarWanted();
    /// The dwell times that the picker keeps for single windows are forgotten.
    void windowDwellTimesToForget();
    /// The page's toolbar goes back to the view buttons.
    void viewSaveButtonWanted();
    /// As the toolbar's start, pause and resume button.
    void cycleButtonPressed();
    /// The custom cycle editor is to show that cycle on the page's second page.
    void editorRequested(const std::string& cycleGuid);
    void editedCycleRenamed(const std::string& cycleGuid, const QString& name);
    /// A view-group cycle starts: every page stops the view cycles that it runs.
    void viewCyclesOfAllPagesToStop();
    /// One of the cycle tree's camera groups is about to lose the camera of that row.
    void cameraLeaving(const CMainViewGroupModel& model, const QModelIndex& row);

private:
    void leaveCustomCycle();
    void showPages(int page);
    void SetPTZPanelVisible(bool tabStripVisible, bool panelHidden);
    bool isEditing(const std::string& cycleGuid) const;
    unsigned dwell() const { return m_dwell ? m_dwell() : 20u; }

    const PageContext& m_context;
    const Widgets m_ui;
    CCyleRscWidget* m_pCycleWidget;
    CustomCycleTimeWnd* m_pCycleTimeConfigWidget;
    CCycleShadeFrame* m_pCycleShadeFrame = nullptr;
    std::function<unsigned()> m_dwell;
    // The cycle that the editor was last asked to show.
    std::string m_editedCycle;
};

} // namespace WatchDeckPlugin
