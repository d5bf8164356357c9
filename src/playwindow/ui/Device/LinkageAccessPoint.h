// The dialog in which the operator links a camera to an access-control point, picks it from the access-control
// devices and their points, and tries the door's commands.
#pragma once

#include <OvixGUIToolkit/dialogs/BaseDialog.h>

#include <memory>
#include <string>
#include <utility>

class CGroupComboBox;
class QCheckBox;
class QLabel;
class QModelIndex;
class QPushButton;
class QStandardItemModel;

namespace ScreenModelKit {
class CModalDialogRAII;
}

namespace OvixPlayWindow {

class CLinkageAccessPoint : public OvixGUIToolkit::CBaseDialog {
    Q_OBJECT

public:
    enum DoorActionType : int { OpenDoor = 0, CloseDoor = 1, AlwaysOpen = 2, AlwaysClose = 3 };

    explicit CLinkageAccessPoint(QWidget* parent);
    ~CLinkageAccessPoint() override;

    /// The point's device (the group under which it is listed) and the point; two empty texts for none.
    void SetLinkageDoor(std::pair<std::string, std::string> door);
    std::pair<std::string, std::string> GetLinkageDoor() const { return {m_strDoorGroupId, m_strDoorId}; }
    bool IsLinkageEnabled() const { return m_bLinkageEnabled; }
    /// The names under which the chosen point and its device are listed.
    std::string GetLinkageGroupName() const { return m_strGroupName; }
    std::string GetLinkageDoorName() const { return m_strDoorName; }

    /// The access-control devices and their points, as the selector lists them.
    QStandardItemModel* LocationModel() const { return m_pModel; }
    CGroupComboBox* Selector() const { return m_pSelector; }
    QCheckBox* EnableSwitch() const { return m_pEnableCheckBox; }
    QPushButton* DoorButton(DoorActionType action) const;
    QPushButton* ConfirmButton() const { return m_pConfirmBtn; }

    void setVisible(bool visible) override;

signals:
    void signalDoorActionClicked(int action);

public slots:
    void OnOKBtnClicked();
    void OnEnableLinkageAccessPoint();
    void OnComboBoxTriggerAccessPointPressed(const QModelIndex& index);
    void OnDoorActionBtnClicked();

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void buildForm();
    void fitToButtons();
    void fillModel();
    void takeDoor(const QModelIndex& index);

    QStandardItemModel* m_pModel;
    std::string m_strDoorId;
    std::string m_strDoorGroupId;
    std::string m_strGroupName;
    std::string m_strDoorName;
    bool m_bLinkageEnabled = false;
    std::unique_ptr<ScreenModelKit::CModalDialogRAII> m_pModalGuard;

    QLabel* m_pEnableLabel = nullptr;
    QCheckBox* m_pEnableCheckBox = nullptr;
    QLabel* m_pAccessLabel = nullptr;
    CGroupComboBox* m_pSelector = nullptr;
    QLabel* m_pDoorActionLabel = nullptr;
    QPushButton* m_pDoorButtons[4] = {};
    QPushButton* m_pConfirmBtn = nullptr;
    QPushButton* m_pCancelBtn = nullptr;
};

} // namespace OvixPlayWindow
