// The tree of camera groups that the live-view pages show, with state icons, alarms and row buttons.
#pragma once

#include "AlarmParam.h"

#include <ScreenModelKit/EncodeLogicModel.h>
#include <ScreenModelKit/LogicIcon.h>
#include <ovixzentor/ICamera.h>

#include <functional>
#include <optional>

class CMainViewGroupModel : public ScreenModelKit::CEncodeLogicModel, public ScreenModelKit::CLogicIcon {
    Q_OBJECT

public:
    // The tree that shows the model, which decides the buttons on its rows.
    enum class ModelType : unsigned { ResourcePanel = 0, CycleTree = 1, CycleEditor = 2 };

    // What the play windows do with an element.
    struct Activity {
        bool liveView = false;
        bool recording = false;
    };

    struct AlarmChange {
        WatchDeckPlugin::AlarmParam alarm;
        bool on = false;
    };

    // Gives a camera's active alarms, each an AlarmParam.
    using AlarmSource = std::function<QVariantList(ovixzentor::ICamera& camera)>;

    CMainViewGroupModel(std::shared_ptr<ovixzentor::IGroupManager> groupManager, QObject* parent, bool showElements,
                        bool withAudioInputsAndTasks);

    void SetModelType(ModelType type) { m_modelType = type; }
    ModelType GetModelType() const { return m_modelType; }

    // Asked about every camera that joins the tree from now on.
    void SetAlarmSource(AlarmSource source) { m_alarmSource = std::move(source); }

    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    void UpdateCameraState(const QModelIndex& index, Activity activity,
                           const std::optional<AlarmChange>& alarmChange = std::nullopt);

    // All in tree order. The host owns the elements.
    std::vector<ovixzentor::ICamera*> GetAllCameras() const;
    // The group's cameras and audio inputs.
    std::vector<ovixzentor::IElement*> GetGroupCameras(const ovixzentor::IGroup* group) const;
    // The group's cameras alone.
    std::vector<ovixzentor::ICamera*> GetGroupElements(const ovixzentor::IGroup* group) const;

    // The elements of all earlier groups plus the earlier cameras of its own group; -1 for what is no camera.
    int GetCameraOrdinal(const QModelIndex& index) const;

    // Empty for a row of another kind.
    std::string GetCameraElementID(const QModelIndex& index) const;
    std::string GetGroupID(const QModelIndex& index) const;
    ovixzentor::IElement* FindElement(const std::string& elementId) const;

signals:
    void SignalCameraDataChanged(const QModelIndex& miCamera);
    void SignalCameraRemoved(const QModelIndex& miCamera);
    void SignalCameraStateChanged(std::string idCamera);
    void SignalCameraAdd(const QModelIndex& miCamera, int iStart);

private:
    void OnDataChanged(const QModelIndex& miTopLeft);
    void OnRowsAboutToBeRemoved(const QModelIndex& miParent, int iStart);
    void OnCameraEvent(const ScreenModelKit::CElementEvent& eventCamera);
    void OnGroupRowsAdd(const QModelIndex& miParent, int iStart);

    QVariant ButtonData(const QModelIndex& index, int role) const;
    bool HasNothingBehind(const QModelIndex& index, int iconRole) const;
    ovixzentor::ICamera* CameraAt(const QModelIndex& index) const;

    void InitCameraItem(const QModelIndex& index);
    void SetCameraIcon(const QModelIndex& index, const ovixzentor::ICamera& camera, Activity activity);
    void SetAlarmList(const QModelIndex& index, const ovixzentor::ICamera& camera, const QVariantList& alarms);
    void SetGroupIcon(const QModelIndex& index, bool alarm);
    bool GroupHasAlarm(const QModelIndex& group, const QModelIndex& excluded = {}) const;

    ModelType m_modelType = ModelType::ResourcePanel;
    AlarmSource m_alarmSource;
};
