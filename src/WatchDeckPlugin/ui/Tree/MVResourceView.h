// The tree of views, groups and cameras. It turns row buttons, menus and drags into requests for its owner.
#pragma once

#include <ScreenModelKit/ExpandTreeView.h>
#include <ScreenModelKit/ItemRoles.h>
#include <ovixzentor/Guid.h>

class CMVResourceModel;
class QMenu;

namespace ovixzentor {
class ICamera;
class IElement;
} // namespace ovixzentor

/// It does nothing of its own unless its model is a CMVResourceModel.
class CMVResourceView : public ScreenModelKit::CExpandTreeView {
    Q_OBJECT

public:
    explicit CMVResourceView(QWidget* parent = nullptr);

    /// In the cycle editor the buttons of cameras and views add and replace cycle elements.
    void SetCycleEditMode(bool on) { m_bCycleEditMode = on; }

    /// Marks the view that the page shows. The index is one of the views model.
    void SetItemUsing(const QModelIndex& viewIndex, bool inUse);
    static QIcon GetViewIcon(uint nodeKind, uint viewType, bool inUse);

    /// Null for a row that is no element. The host owns the element.
    ovixzentor::IElement* GetElementByIndex(const QModelIndex& index) const;

signals:
    void SignalMenuNewView(const std::string& idView);
    void SignalMenuEditViewName(const std::string& idView);
    void SignalMenuDeleteView(const std::string& idView);
    /// The time is in seconds.
    void SignalStartInstantPlayBack(const std::string& idView, int iRelayTime);
    void SignalMenuShowState(const std::string& idCamera);
    void signalMenuModifyName(const QModelIndex& miResIndex);
    void SignalMenuShowConfig(const std::string& idCamera);
    void SignalMenuProxyWebConfig(const std::string& idCamera);
    void SignalMenuMoreRemConfig(const std::string& idCamera);
    void SignalMenuCheckTime(const std::string& idCamera);
    void signalStartLiveView(const QModelIndex& miIndex);
    /// The host has stored a new stream setting, which the running windows do not follow yet.
    void signalStreamChangedLiveView(const ovixzentor::StrGUID& strGUID, ScreenModelKit::CItemType enumItemType);

    // Only in cycle-edit mode.
    void signalReplaceElement(const QModelIndex& miIndex);
    void signalAddElement(const QModelIndex& miIndex);
    void signalReplaceViewGroup(const QModelIndex& miIndex);
    void signalAddViewGroup(const QModelIndex& miIndex);
    void signalHideShade();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void startDrag(Qt::DropActions supportedActions) override;

private:
    using Button = OvixGUIToolkit::CItemDataRole;

    CMVResourceModel* resourceModel() const;
    ovixzentor::ICamera* cameraOf(const QModelIndex& row) const;

    void onItemClicked(const QModelIndex& miResIndex, Button enumTypeRole);
    void onViewButton(const QModelIndex& row, Button button);
    void onGroupButton(const QModelIndex& row, Button button);
    void onElementButton(const QModelIndex& row, Button button);

    QMenu& newMenu();
    /// The entries that every row's menu begins with: play the row, and rename it.
    QMenu& newRowMenu(const QModelIndex& row, const QString& playText, const QString& renameText);
    void showRelayTimeMenu(const std::string& viewGuid);
    void showGroupMenu(const QModelIndex& row);
    void showCameraMenu(const QModelIndex& row);
    void addRemoteConfigEntry(QMenu& menu, const ovixzentor::ICamera& camera);
    void onStreamConfigTriggered(QPersistentModelIndex row);

    bool m_bCycleEditMode = false;
    QPersistentModelIndex m_pressedRow;
};
