// Flat lists with one item for each view, which follow the views that are added and deleted.
#pragma once

#include "ViewPublicDef.h"
#include "ViewSubscription.h"

#include <OvixGUIToolkit/model/StandardItemModel.h>

namespace ScreenModelKit {

class CAbstractViewListModel : public OvixGUIToolkit::CStandardItemModel, public CViewPublicDef {
    Q_OBJECT

public:
    // The object stays its item's.
    ovixzentor::IView* GetViewByGUID(const std::string& viewGuid) const;
    QModelIndex FindIndexByGUID(const std::string& viewGuid) const;
    bool ContainsView(const std::string& viewGuid) const { return FindIndexByGUID(viewGuid).isValid(); }
    // Removes every item of the view. An item that holds no view stays.
    void RemoveViewByGUID(const std::string& viewGuid);

signals:
    void SignalViewManagerEvent(const ScreenModelKit::CViewManagerEvent& event);
    void SignalViewEvent(const ScreenModelKit::CViewEvent& event);

protected:
    CAbstractViewListModel(ovixzentor::IViewManager& manager, QObject* parent);

    ovixzentor::IViewManager& manager() const { return m_manager; }
    // Takes the objects over, skips null ones and appends the others as one block.
    void AddViewItems(const std::vector<ovixzentor::IView*>& views);

private:
    // Whether a view that has just been created belongs in this list.
    virtual bool accepts(const ovixzentor::IView& view) const = 0;

    void OnViewManagerEvent(const CViewManagerEvent& event);
    void AddViewByGUID(const std::string& viewGuid);

    ovixzentor::IViewManager& m_manager;
    CViewManagerSubscription m_subscription;
};

// The default views never change, so their entries hold no view.
class CDefaultViewListModel final : public CAbstractViewListModel {
    Q_OBJECT

public:
    CDefaultViewListModel(ovixzentor::IViewManager& manager, QObject* parent);

private:
    bool accepts(const ovixzentor::IView& view) const override { return view.IsDefaultView(); }

    void appendEntry(const ovixzentor::IView& view);
};

class CCustomViewListModel final : public CAbstractViewListModel {
    Q_OBJECT

public:
    CCustomViewListModel(ovixzentor::IViewManager& manager, QObject* parent);

private:
    bool accepts(const ovixzentor::IView&) const override { return true; }
};

// The views that one view group or custom cycle names.
class CNewCustomViewListModel final : public CAbstractViewListModel {
    Q_OBJECT

public:
    CNewCustomViewListModel(ovixzentor::IViewManager& manager, const std::vector<std::string>& viewGuids,
                            QObject* parent);

    void ResetViews(const std::vector<std::string>& viewGuids);

private:
    bool accepts(const ovixzentor::IView&) const override { return false; }
};

} // namespace ScreenModelKit
