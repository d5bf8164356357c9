// The models of the cycle tab's tree: three branches, for custom window cycles, multi-window cycles and
// single-window cycles, over the page's own views and camera-group models. Their headings offer the buttons that
// start or add cycles.
#pragma once

#include <OvixGUIToolkit/model/CombinationModel.h>

#include <memory>
#include <string>

class CMainViewGroupModel;
class CMainViewModel;

namespace ovixzentor {
class IGroupManager;
class IViewManager;
} // namespace ovixzentor

namespace WatchDeckPlugin {

/// The all-cameras heading, with the camera groups below it.
class CAllAreasModel : public OvixGUIToolkit::CCombination_Model {
    Q_OBJECT

public:
    CAllAreasModel(std::shared_ptr<ovixzentor::IGroupManager> groupManager, QObject* parent);

    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    CMainViewGroupModel* GetGroupModel() const { return m_pGroupModel; }

private:
    std::shared_ptr<ovixzentor::IGroupManager> m_pGroupManager;
    CMainViewGroupModel* m_pGroupModel;
};

/// The heading of all custom views and the view groups, without a heading of its own.
class CAllViewsModel : public OvixGUIToolkit::CCombination_Model {
    Q_OBJECT

public:
    CAllViewsModel(ovixzentor::IViewManager* viewManager, QObject* parent);

    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    CMainViewModel* GetViewModel() const { return m_pViewModel; }

private:
    ovixzentor::IViewManager* m_pViewManager;
    CMainViewModel* m_pViewModel;
};

class CMultiWndCycleModel : public OvixGUIToolkit::CCombination_Model {
    Q_OBJECT

public:
    CMultiWndCycleModel(ovixzentor::IViewManager* viewManager, std::shared_ptr<ovixzentor::IGroupManager> groupManager,
                        QObject* parent);

    CAllViewsModel* GetAllViewsModel() const { return m_pAllViewsModel; }
    CAllAreasModel* GetAllAreasModel() const { return m_pAllAreasModel; }

private:
    std::shared_ptr<ovixzentor::IGroupManager> m_pGroupManager;
    ovixzentor::IViewManager* m_pViewManager;
    CAllViewsModel* m_pAllViewsModel;
    CAllAreasModel* m_pAllAreasModel;
};

class CCustomWndCycleModel : public OvixGUIToolkit::CCombination_Model {
    Q_OBJECT

public:
    CCustomWndCycleModel(ovixzentor::IViewManager* viewManager, std::shared_ptr<ovixzentor::IGroupManager> groupManager,
                         QObject* parent);

    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    CMainViewModel* GetViewModel() const { return m_pViewModel; }

private:
    std::shared_ptr<ovixzentor::IGroupManager> m_pGroupManager;
    ovixzentor::IViewManager* m_pViewManager;
    CMainViewModel* m_pViewModel;
};

class CSingleWndModel : public OvixGUIToolkit::CCombination_Model {
    Q_OBJECT

public:
    CSingleWndModel(std::shared_ptr<ovixzentor::IGroupManager> groupManager, QObject* parent);

    CMainViewGroupModel* GetGroupModel() const { return m_pGroupModel; }

private:
    std::shared_ptr<ovixzentor::IGroupManager> m_pGroupManager;
    CMainViewGroupModel* m_pGroupModel;
};

class CCyleModel : public OvixGUIToolkit::CCombination_Model {
    Q_OBJECT

public:
    CCyleModel(ovixzentor::IViewManager* viewManager, std::shared_ptr<ovixzentor::IGroupManager> groupManager,
               QObject* parent = nullptr);
    ~CCyleModel() override;

    /// Every item can be renamed in place, though only the cycle panel starts an editor, and only on custom cycles.
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    CMultiWndCycleModel* GetMultiWndCycleModel() const { return m_pMultiWndCycleModel; }
    CSingleWndModel* GetSingleWndModel() const { return m_pSingleWndModel; }
    CCustomWndCycleModel* GetCustomWndCycleModel() const { return m_pCustomWndCycleModel; }

    /// Whether at least `limit` custom window cycles show exactly this name, letter case counting.
    bool CheckCustomCycleNameExists(const QString& name, int limit) const;
    /// The camera's item below the all-cameras heading; invalid when it has none.
    QModelIndex FindCameraIndex(const std::string& cameraId) const;

    /// The multi-window branch shows a row above the views model's first: the all-cameras heading.
    static constexpr int kViewRowOffset = 1;

private:
    std::shared_ptr<ovixzentor::IGroupManager> m_pGroupManager;
    ovixzentor::IViewManager* m_pViewManager;
    CMultiWndCycleModel* m_pMultiWndCycleModel;
    CSingleWndModel* m_pSingleWndModel;
    CCustomWndCycleModel* m_pCustomWndCycleModel;
};

} // namespace WatchDeckPlugin
