// Decides what the windows of a page show, a view, a group or single cameras, and stores what they show as a view.
#pragma once

#include "MWLiveViewController.h"

#include <OvixGUIToolkit/layout/SplitType.h>
#include <viewmodels/Views/ViewPublicDef.h>

#include <QModelIndex>
#include <QPointer>

#include <ovixzentor/IViewManager.h>

#include <functional>
#include <memory>
#include <set>

class CMainViewGroupModel;
class CMainViewModel;

namespace ovixzentor {
class IAudioInput;
class IGroup;
class IView;
} // namespace ovixzentor

namespace OvixPlayWindow {
class CViewCycleWrapper;
}
class CMainViewViewCyclePlugin;

namespace WatchDeckPlugin {

/// Every view index is one of the views model.
class CMainViewController : public QObject, public ScreenModelKit::CViewPublicDef {
    Q_OBJECT

public:
    using SplitType = OvixGUIToolkit::SplitTypeData::SplitType;

    static constexpr int kMaxViewCount = 16;
    static constexpr unsigned kDefaultCycleTime = 20;

    /// The area must outlive this object, whose end stops every window.
    CMainViewController(CMWController* area, QWidget* page);
    ~CMainViewController() override;

    /// Either may be null.
    void SetModels(CMainViewGroupModel* groupModel, CMainViewModel* viewModel);

    /// Invalid when no view is open, or the open one has been deleted.
    QModelIndex GetCurrentViewIndex() const;
    /// Takes a view, or an invalid index for none.
    void SetCurrentView(const QModelIndex& view);
    bool IsCurrentViewDefault() const;
    bool IsCurrentViewCustom() const;

    /// A view is open or a window plays.
    bool IsWorking() const;
    bool IsLiveViewWithoutCustomView() const;

    /// These three replace all that is shown; what the operator may not see is left out without a word.
    /// OpenView lets pending events run, so the caller's indexes may be stale afterwards.
    bool OpenView(const QModelIndex& view);
    bool OpenViewObject(const ovixzentor::IView* view);
    /// Cameras that do not fit into the windows page through them, each page for the cycle time.
    bool OpenGroup(const ovixzentor::IGroup* group, unsigned cycleTime = kDefaultCycleTime);
    /// Stops every window and leaves no view open.
    void Reset();

    bool StartCameraLiveView(ovixzentor::ICamera* camera, OvixPlayWindow::IPlayWindow* window, bool recover);
    bool StartAudioPreview(ovixzentor::IAudioInput* audioInput, OvixPlayWindow::IPlayWindow* window);
    bool ExchangePlayWindow(int firstWindowIndex, int secondWindowIndex);
    void StopPlayWindow(OvixPlayWindow::IPlayWindow* window);
    void FixTimeSliders();
    void SwitchStreamType(OvixPlayWindow::IPlayWindow* window, bool hidden);
    bool StartTemperatureData(ovixzentor::ICamera* camera);
    void StopTemperatureData();

    CameraList GetViewCameras(const QModelIndex& view) const;
    /// What the windows show; for a view other than the open one, what they would show.
    CameraList GetShownCameras(const QModelIndex& view) const;
    /// The camera of the window at this position of the page, also while a maximised window hides it.
    ovixzentor::ICamera* GetWindowCamera(int position) const;
    /// The camera that the page stopped in a window, by its position, for as long as a maximised window hides it.
    using HiddenCameraSource = std::function<ovixzentor::ICamera*(int position)>;
    void SetHiddenCameraSource(HiddenCameraSource source) { m_hiddenCameraOf = std::move(source); }
    bool IsViewModified(const QModelIndex& view) const;
    bool ModifyView(const QModelIndex& view, const CameraList& cameras, SplitType type,
                    const ovixzentor::CustomSplitStruct& split);
    /// Runs a modal wait until the new view is in the model.
    bool AddView(SplitType type, const QString& name, const CameraList& cameras,
                 const ovixzentor::CustomSplitStruct& split);
    /// Tells the operator when the page has too few windows for the view.
    bool CheckWindowCount(const QModelIndex& view) const;
    /// False when a camera was refused.
    bool GetPermittedCameras(const CameraList& cameras, CameraList& permitted) const;
    static bool IsSameCustomSplit(const ovixzentor::CustomSplitStruct& a, const ovixzentor::CustomSplitStruct& b)
    {
        return a == b;
    }

    /// Whether the operator may see exactly one camera of the group; `note` then has that camera remembered.
    bool NoteSingleCameraGroup(const ovixzentor::IGroup* group, bool note);
    bool IsSingleCameraGroupCamera(const std::string& cameraGuid) const;
    void RemoveSingleCameraGroupCamera(const std::string& cameraGuid);

    // Cycles. At most one cycle over the whole page runs at a time, and each start begins with `Reset`; windows may
    // run cycles of their own beside one another. A window argument is usually the selected one, and may be null.
    bool IsViewCycling() const;
    bool IsDefaultViewCycling() const;
    bool IsGroupCycling() const;
    bool IsSingleWndCycling() const;
    bool IsWindowOwnCycling(const OvixPlayWindow::IPlayWindow* window) const;
    bool IsCycling() const;
    bool CanControlCycle(const OvixPlayWindow::IPlayWindow* window) const;
    bool IsCyclePaused(const OvixPlayWindow::IPlayWindow* window) const;
    /// Seconds; -1 when no cycle applies to the window.
    int GetCycleTime(const OvixPlayWindow::IPlayWindow* window) const;
    ovixzentor::ICamera* GetCycleCamera(const OvixPlayWindow::IPlayWindow* window) const;
    ovixzentor::IGroup* GetCycleGroup(const OvixPlayWindow::IPlayWindow* window) const;

    /// The views of a view group, or all custom views for the custom-views item.
    bool StartViewCycle(const QModelIndex& viewGroup, unsigned cycleTime);
    bool StartViewGroupCycle(const QString& groupId, unsigned cycleTime);
    /// Cycles the element views of a custom window cycle at its own dwell time.
    void StartCustomCycle(const QString& cycleGuid);
    bool StartDefaultViewCycle(const QModelIndex& defaultView, unsigned cycleTime);
    /// With `adjustDivision` the division that suits the number of cameras is shown first.
    bool StartAllCamerasCycle(unsigned cycleTime, bool adjustDivision);
    bool StartGroupCycle(ovixzentor::IGroup* group, OvixPlayWindow::IPlayWindow* window, unsigned cycleTime);

    void PauseCycle(OvixPlayWindow::IPlayWindow* window, bool pause);
    bool SwitchCycle(OvixPlayWindow::IPlayWindow* window, bool next);
    void SetCycleTime(unsigned cycleTime);

    void StopViewCycle();
    void StopDefaultViewCycle();
    void StopGroupCycle();
    void StopSingleWndCycles();
    void StopCurrent();

    /// The GUID of the running custom window cycle; empty otherwise.
    const std::string& GetCustomCycleGUID() const { return m_customCycleGuid; }
    /// For tests: the runner of view cycles, and that of cameras paging through the windows.
    const OvixPlayWindow::CViewCycleWrapper& viewCycle() const { return *m_pViewCycle; }
    const CPageCameraCycle& pageCycle() const { return m_pLiveView->GetPageCycle(); }

signals:
    /// A cycle started, paused, resumed or stopped.
    void SignalUpdateCycleState();
    void SignalUpdateCurrentView(const QModelIndex& miOldView, const QModelIndex& miNewView);
    void signalViewNumReachMax();
    /// All that was shown has been given up, hidden windows included.
    void wasReset();

private:
    void OnCustomViewAboutToBeRemoved(const QModelIndex& miView);
    void OnViewAdded(const QModelIndex& miParent, int iStart, int iEnd);
    void OnGroupRowsAboutToBeRemoved(const QModelIndex& miCamera);
    void OnGroupRowsAdd(const QModelIndex& miCamera, int iStart);
    void OnViewCycleSwitch(const std::string& viewGuid, const QModelIndex& miGroup);
    /// A step of a custom window cycle, whose element views are not in the views model.
    void ViewCycleSwitch(const std::string& viewGuid);

    bool startViewCycle(std::vector<ovixzentor::OwnedView> views, unsigned cycleTime, const QModelIndex& index);
    bool startGroupPages(const ovixzentor::IGroup& group, const ElementList& elements, unsigned cycleTime);
    bool showCycledView(const ovixzentor::IView& view);
    const ovixzentor::IView* cycledView(const std::string& viewGuid) const;
    void releaseCycleViews();
    void writeCycleLog(int code) const;

    bool showDivision(SplitType type, const ovixzentor::CustomSplitStruct& split);
    bool startPermitted(const CameraList& cameras);
    CameraList findCameras(const std::vector<std::string>& cameraGuids) const;
    int windowCount(SplitType type, const ovixzentor::CustomSplitStruct& split) const;
    int windowCount(const QModelIndex& view) const;

    QWidget* const m_pPage;
    QPointer<CMainViewGroupModel> m_pGroupModel;
    QPointer<CMainViewModel> m_pViewModel;
    std::string m_currentViewGuid; // outlasts a rebuild of the model, unlike an index
    const std::unique_ptr<OvixPlayWindow::CViewCycleWrapper> m_pViewCycle;
    std::unique_ptr<CMainViewViewCyclePlugin> m_pViewCyclePlugin;
    const std::unique_ptr<CMWLiveViewController> m_pLiveView;
    CMWController* const m_pArea;
    std::set<std::string> m_singleCameraGroupCameras;
    HiddenCameraSource m_hiddenCameraOf;
    /// The next built-in division of a view cycle is laid out again even when it is on show.
    bool m_bFirstSwitch = false;
    /// What the view cycle borrows; each goes back to the view manager when the cycle stops.
    std::vector<ovixzentor::OwnedView> m_cycleViews;
    std::string m_customCycleGuid;
    /// The group whose cameras page through the windows; empty when all cameras do.
    std::string m_pageCycleGroupGuid;
};

} // namespace WatchDeckPlugin
