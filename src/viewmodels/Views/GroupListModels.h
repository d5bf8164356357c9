// The lists of view groups and of custom cycles: one branch for each, coming and going with it.
#pragma once

#include "ViewGroupModels.h"

#include <optional>

namespace ScreenModelKit {

class CAbstractGroupListModel : public OvixGUIToolkit::CCombination_Model, public CViewPublicDef {
    Q_OBJECT

public:
    // Starts observing and builds the branches; the constructor has done so once.
    virtual void Init();
    virtual void Uninit();
    void DeleteGroupModel(const std::string& groupGuid);

signals:
    void SignalViewManagerEvent(const ScreenModelKit::CViewManagerEvent& event);
    void SignalViewEvent(const ScreenModelKit::CViewEvent& event);

protected:
    // All that tells the two lists apart.
    struct Kind {
        bool (ovixzentor::IViewManager::*readAll)(protocol::ViewgroupListData&) const;
        CViewManagerEvent::Change added;
        CViewManagerEvent::Change modified;
        CViewManagerEvent::Change deleted;
    };

    CAbstractGroupListModel(const Kind& kind, const StruViewModelParam& options, ovixzentor::IViewManager* manager,
                            QObject* parent);

private:
    void OnViewManagerEvent(const CViewManagerEvent& event);
    void addBranch(const StruViewGroupInfo& group);
    CNewCustomViewGroupModel* findBranch(const std::string& groupGuid) const;

    const Kind m_kind;
    const StruViewModelParam m_options;
    ovixzentor::IViewManager* const m_pViewManager;
    std::optional<CViewManagerSubscription> m_subscription;
};

class CCustomViewGroupListModel final : public CAbstractGroupListModel {
public:
    CCustomViewGroupListModel(const StruViewModelParam& options, ovixzentor::IViewManager* manager, QObject* parent);
};

class CCustomCycleGroupListModel final : public CAbstractGroupListModel {
public:
    CCustomCycleGroupListModel(const StruViewModelParam& options, ovixzentor::IViewManager* manager, QObject* parent);
};

} // namespace ScreenModelKit
