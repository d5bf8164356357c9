// Decides what the windows of a page show, a view, a group or single cameras, and stores what they show as a view.
#pragma once

#include "MWLiveViewController.h"

#include <OvixGUIToolkit/layout/SplitType.h>
#include <viewmodels/Views/ViewPublicDef.h>

#include <QModelIndex>
#include <QPointer>

#include <set>

class CMainViewGroupModel;
class CMainViewModel;

namespace ovixzentor {
class IGroup;
class IView;
} // namespace ovixzentor

namespace WatchDeckPlugin {

/// Every view index is one of the views model.
class CMainViewController : public QObject, public ScreenModelKit::CViewPublicDef {
    Q_OBJECT

public:
    using SplitType = OvixGUIToolkit::SplitTypeData::SplitType;

    static constexpr int kMaxViewCount = 16;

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
    bool OpenGroup(const ovixzentor::IGroup* group);
    /// Stops every window and leaves no view open.
    void Reset();

    bool StartCameraLiveView(ovixzentor::ICamera* camera, CStreamPlayWindow* window, bool recover);
    bool ExchangePlayWindow(int firstWindowIndex, int secondWindowIndex);
    void StopPlayWindow(CStreamPlayWindow* window);
    void FixTimeSliders();
    void SwitchStreamType(CStreamPlayWindow* window, bool hidden);
    bool StartTemperatureData(ovixzentor::ICamera* camera);
    void StopTemperatureData();

    CameraList GetViewCameras(const QModelIndex& view) const;
    /// What the windows show; for a view other than the open one, what they would show.
    CameraList GetShownCameras(const QModelIndex& view) const;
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

signals:
    void SignalUpdateCurrentView(const QModelIndex& miOldView, const QModelIndex& miNewView);
    void signalViewNumReachMax();
    /// All that was shown has been given up, hidden windows included.
    void wasReset();

private:
    void OnGroupRowsAboutToBeRemoved(const QModelIndex& miCamera);

    bool showDivision(SplitType type, const ovixzentor::CustomSplitStruct& split);
    bool startPermitted(const CameraList& cameras);
    CameraList findCameras(const std::vector<std::string>& cameraGuids) const;
    int windowCount(SplitType type, const ovixzentor::CustomSplitStruct& split) const;
    int windowCount(const QModelIndex& view) const;

    QWidget* const m_pPage;
    QPointer<CMainViewGroupModel> m_pGroupModel;
    QPointer<CMainViewModel> m_pViewModel;
    std::string m_currentViewGuid; // outlasts a rebuild of the model, unlike an index
    const std::unique_ptr<CMWLiveViewController> m_pLiveView;
    CMWController* const m_pArea;
    std::set<std::string> m_singleCameraGroupCameras;
};

} // namespace WatchDeckPlugin
