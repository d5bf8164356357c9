// The branches of a view tree: a heading with a list of views below it, either of which may be left out.
#pragma once

#include "ViewListModels.h"
#include "ViewModelParam.h"

#include <OvixGUIToolkit/model/CombinationModel.h>
#include <ScreenModelKit/ItemRoles.h>

namespace ScreenModelKit {

struct StruViewGroupInfo {
    std::string guid;
    std::string name;
    std::vector<std::string> viewGuids;
};

// Without a view manager a branch stays empty.
class CAbstractViewGroupModel : public OvixGUIToolkit::CCombination_Model, public CViewPublicDef {
    Q_OBJECT

public:
    // The object stays its item's.
    ovixzentor::IView* GetViewByGUID(const std::string& viewGuid) const;
    // An index of this branch.
    QModelIndex FindIndexByGUID(const std::string& viewGuid) const;

signals:
    void SignalViewEvent(const ScreenModelKit::CViewEvent& event);

protected:
    CAbstractViewGroupModel(const ovixzentor::IViewManager* manager, QObject* parent);

    QStandardItem* addHeading(const QString& text, NodeType::Type nodeType);
    // A heading that the tree view draws as one.
    void addSectionHeading(const QString& text, NodeType::Type nodeType, const QIcon& icon);
    void addList(CAbstractViewListModel* list);

private:
    CAbstractViewListModel* m_pList = nullptr;
};

class CDefaultViewGroupModel final : public CAbstractViewGroupModel {
    Q_OBJECT

public:
    CDefaultViewGroupModel(const StruViewModelParam& options, ovixzentor::IViewManager* manager, QObject* parent);
};

class CCustomViewGroupModel : public CAbstractViewGroupModel {
    Q_OBJECT

public:
    CCustomViewGroupModel(const StruViewModelParam& options, ovixzentor::IViewManager* manager, QObject* parent);

private:
    void addNewViewItem();
};

// One view group or custom cycle.
class CNewCustomViewGroupModel final : public CAbstractViewGroupModel {
    Q_OBJECT

public:
    CNewCustomViewGroupModel(const StruViewModelParam& options, const StruViewGroupInfo& group,
                             ovixzentor::IViewManager* manager, QObject* parent);

    // Empty for a branch without a heading.
    std::string GetGroupGUID() const { return m_groupGuid; }
    // Shows the new name and the new views.
    void UpdateGroup(const StruViewGroupInfo& group);

private:
    void addGroupHeading(const StruViewGroupInfo& group, NodeType::Type nodeType);

    std::string m_groupGuid;
    CNewCustomViewListModel* m_pViews = nullptr;
};

// An item that cannot be edited.
QStandardItem* makeFixedItem(const QString& text, NodeType::Type nodeType, const QIcon& icon = {});

} // namespace ScreenModelKit
