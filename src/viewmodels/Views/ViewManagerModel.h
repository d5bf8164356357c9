// A live tree of the stored views, view groups and custom cycles, with the branches that its options choose.
#pragma once

#include "ViewEvents.h"
#include "ViewModelParam.h"
#include "ViewPublicDef.h"

#include <OvixGUIToolkit/model/CombinationModel.h>
#include <ScreenModelKit/ItemRoles.h>

#include <functional>

namespace ScreenModelKit {

class CViewManagerModel : public OvixGUIToolkit::CCombination_Model, public CViewPublicDef {
    Q_OBJECT

public:
    // The view manager must outlive the model.
    CViewManagerModel(const StruViewModelParam& options, ovixzentor::IViewManager* manager, QObject* parent = nullptr);
    ~CViewManagerModel() override;

    // Builds the branches unless they exist; the constructor has done so once.
    virtual void Init();
    virtual void Uninit();

    // These read an index of any model that shows view items, and give an empty result for other items.
    static std::string GetViewGUID(const QModelIndex& index);
    static QString GetViewName(const QModelIndex& index);
    static OvixGUIToolkit::SplitTypeData::SplitType GetViewType(const QModelIndex& index);
    static bool GetViewCameraList(const QModelIndex& index, std::vector<std::string>& cameraGuids);
    static bool GetViewCustomSplit(const QModelIndex& index, ovixzentor::CustomSplitStruct& split);

    // The object stays its item's and goes with it: never release or keep it. Default views have none.
    ovixzentor::IView* GetViewByGUID(const std::string& viewGuid) const;
    ovixzentor::IView* GetView(const QModelIndex& index) const { return GetViewByGUID(GetViewGUID(index)); }
    // Does not look inside view groups and custom cycles.
    QModelIndex FindIndexByGUID(const std::string& viewGuid) const;
    QString GetViewNameByGUID(const std::string& viewGuid) const { return GetViewName(FindIndexByGUID(viewGuid)); }
    QModelIndex FindViewItemByText(const QString& text, const QModelIndex& parent = {}) const;

    // The items follow later, when the notification arrives.
    bool ModifyViewName(const std::string& viewGuid, const QString& name);
    bool ModifyViewLayout(const QModelIndex& index, int splitType);
    bool ModifyViewCustomSplit(const QModelIndex& index, const ovixzentor::CustomSplitStruct& split);
    bool DeleteView(const std::string& viewGuid);

signals:
    void SignalViewManagerEvent(const ScreenModelKit::CViewManagerEvent& event);
    void SignalViewEvent(const ScreenModelKit::CViewEvent& event);

protected:
    ovixzentor::IViewManager* viewManager() const { return m_pViewManager; }
    // The first matching item below the parent, depth first.
    QModelIndex findBelow(const QModelIndex& parent, const std::function<bool(const QModelIndex&)>& matches) const;

private:
    template <class Branch> Branch* addBranch();
    template <class GroupList> void addGroupList();

    bool m_initialised = false;
    const StruViewModelParam m_options;
    ovixzentor::IViewManager* const m_pViewManager;
};

} // namespace ScreenModelKit
