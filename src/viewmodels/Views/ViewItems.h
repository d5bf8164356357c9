// The tree item of one stored view, which keeps its roles current by observing the view.
#pragma once

#include "ViewPublicDef.h"
#include "ViewSubscription.h"

#include <OvixGUIToolkit/model/StandardItemModel.h>

#include <optional>

namespace ScreenModelKit {

class CBaseViewItem : public QObject, public OvixGUIToolkit::CStandardItem, public CViewPublicDef {
    Q_OBJECT

public:
    CBaseViewItem();

signals:
    // The item has applied the event by the time anybody else hears of it.
    void SignalViewEvent(const ScreenModelKit::CViewEvent& event);

private:
    virtual void HandleViewEvent(const CViewEvent& event) = 0;

    void OnViewEvent(const CViewEvent& event) { HandleViewEvent(event); }
};

class CViewItem : public CBaseViewItem {
public:
    explicit CViewItem(ovixzentor::OwnedView view);

    // The object stays the item's; null after DetachView.
    ovixzentor::IView* GetView() const { return m_pView.get(); }
    // Stops observing and gives the view object back.
    void DetachView();

private:
    ovixzentor::OwnedView m_pView;
    std::optional<CViewSubscription> m_subscription;
};

class CViewNickNameItem final : public CViewItem {
public:
    explicit CViewNickNameItem(ovixzentor::OwnedView view);

    // What the item of a view with unsaved changes shows.
    static QString EditingText(const QString& name);

private:
    void HandleViewEvent(const CViewEvent& event) override;

    void setName(const std::string& name);
    void setDivision(int layout, const ovixzentor::CustomSplitStruct& split);
    void setCameras(const std::vector<std::string>& cameraGuids);
};

} // namespace ScreenModelKit
