// The Patrol tab of the PTZ panel: the camera's patrols, running and stopping them, and the editor of one patrol's
// key points.
#pragma once

#include <QModelIndex>
#include <playwindow/ui/PTZ/PTZPanelPart.h>
#include <playwindow/ui/PTZ/PatrolPointModel.h>

class QAbstractButton;
class QLabel;

namespace LiveCore {
struct FishEyeCruisePointInfo;
}

namespace OvixPlayWindow {
class CPatrolTableModel;
class CPatrolTableView;
} // namespace OvixPlayWindow

/// The tab shows the list, or the editor after one patrol was read. Reads and writes run on the controller's worker
/// while the panel is disabled; an answer for a camera that the panel no longer shows only enables it again.
class CPtzPatrols : public CPTZPanelPart {
    Q_OBJECT

public:
    struct Widgets {
        OvixPlayWindow::CPatrolTableView* list;
        OvixPlayWindow::CPatrolTableEditView* editor;
        QLabel* title;
        QAbstractButton* add;
        QAbstractButton* remove;
        QAbstractButton* up;
        QAbstractButton* down;
        QAbstractButton* confirm;
        QAbstractButton* cancel;
    };

    /// Without a limit from the camera a patrol takes so many points.
    static constexpr int kDefaultPointLimit = 32;

    CPtzPatrols(CPTZControlWnd& panel, const Widgets& widgets);

    OvixPlayWindow::CPatrolTableModel& ListModel() const { return *m_pPatrolModel; }
    OvixPlayWindow::CPatrolTableEditModel& EditModel() const { return *m_pPatrolEditModel; }
    int PointLimit() const;

    void OnAbilitiesChanged() override;
    void OnExpandedChanged(bool expanded) override;
    void OnTabShown(int index) override;
    void OnRunStatesChanged() override;
    void OnSetTablesDefault() override;
    void OnPanelStateSync(int kind, int value) override;
    void OnSetCruiseFinish(ovixzentor::ICamera* camera, Error error) override { onSetCruiseFinish(camera, error); }
    void OnGetCruiseFinish(ovixzentor::ICamera* camera, Error error,
                           const std::vector<OvixPlayWindow::CruisePathStruct>& paths) override
    {
        onGetCruiseFinish(camera, error, paths);
    }
    void OnGetCruiseByNoFinish(ovixzentor::ICamera* camera, Error error,
                               const OvixPlayWindow::CruisePathStruct& path) override
    {
        onGetCruiseByNoFinish(camera, error, path);
    }
    void OnGetPresetFinish(ovixzentor::ICamera* camera, Error error,
                           const std::vector<OvixPlayWindow::PresetStruct>& presets) override
    {
        onGetPresetFinish(camera, error, presets);
    }
    void OnDelCruiseByNoFinish(ovixzentor::ICamera* camera, Error error) override
    {
        onDelCruiseByNoFinish(camera, error);
    }

    /// For the play window in fisheye mode.
    void GetCurrentFishEyePatrol(std::vector<LiveCore::FishEyeCruisePointInfo>& points);
    void SetCurrentPatrolRunning(bool running);
    /// A row of the list is marked running.
    bool RunningPatrolShown() const;

public slots:
    void onPatrolPlayCtl(const QModelIndex& miIndex, bool bPlay);
    void onPatrolEdit(const QModelIndex& miIndex);
    void onPatrolDelete(const QModelIndex& miIndex);
    void onPatrolCtlIconChanged(OvixPlayWindow::CPatrolTableEditView::IndexPlace enPlace);
    void onPatrolAddPreset();
    void onPatrolDelPreset();
    void onPatrolUpPreset();
    void onPatrolDownPreset();
    void onFinishEditPatrolPath();
    void onCancelEditPatrolPath();

    void onGetCruiseFinish(ovixzentor::ICamera* pICamera, Bedrock::Error::ErrorCode struErrorCode,
                           const std::vector<OvixPlayWindow::CruisePathStruct>& vecCruisePath);
    void onGetCruiseByNoFinish(ovixzentor::ICamera* pICamera, Bedrock::Error::ErrorCode struErrorCode,
                               const OvixPlayWindow::CruisePathStruct& struCruisePath);
    void onSetCruiseFinish(ovixzentor::ICamera* pICamera, Bedrock::Error::ErrorCode struErrorCode);
    void onDelCruiseByNoFinish(ovixzentor::ICamera* pICamera, Bedrock::Error::ErrorCode struErrorCode);
    void onGetPresetFinish(ovixzentor::ICamera* pICamera, Bedrock::Error::ErrorCode struErrorCode,
                           const std::vector<OvixPlayWindow::PresetStruct>& vecPreset);

private:
    bool cameraUsable() const;
    /// The point chosen in the editor; invalid, after telling the operator, when there is none.
    QModelIndex chosenPoint();
    bool controlAllowed() const;
    /// True when the answer belongs to the camera that the panel shows; either way the panel takes input again.
    bool answerIsCurrent(ovixzentor::ICamera* camera);
    void showListMode(bool list);
    void UpdatePatrolCount();
    void RequestPatrols();
    void ShowRunningPatrol();
    void showFailure(ovixzentor::ICamera* camera, Bedrock::Error::ErrorCode error, const QString& headline);
    void updateConfirm();
    void notice(const QString& text);

    Widgets m_widgets;
    OvixPlayWindow::CPatrolTableModel* m_pPatrolModel;
    OvixPlayWindow::CPatrolTableEditModel* m_pPatrolEditModel;
};
