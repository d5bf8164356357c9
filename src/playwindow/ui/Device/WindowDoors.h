// The doors of a play window's camera: the door and lock commands of its menu and toolbar, the electric lock and
// the alarm lamp of a door station, the link to an access-control point, and which of these the window offers.
#pragma once

#include <playwindow/ui/LiveView/LiveViewActionTypes.h>
#include <playwindow/ui/WindowParts/PointerTools.h>

#include <QObject>
#include <QPointer>
#include <QString>

#include <map>
#include <string>
#include <vector>

class CFisheyeExpansion;
class CLiveViewController;
class CLiveViewMenuMgr;
class CPlayWindowToolBarDock;
class QMenu;
class QWidget;

namespace ovixzentor {
class ICamera;
}

namespace OvixPlayWindow {

/// What the window learnt of a camera's device, off the GUI thread, when its live view started.
struct DoorOffer {
    std::string cameraGuid;
    bool intercom = false;
    bool lockStatus = false;
    /// What the door station reports its doors to be doing, in its words.
    std::vector<std::string> doorStates;
    bool platformProtocol = false;
    /// The platform lists access-control devices, to which the camera could be linked.
    bool accessPointsListed = false;

    /// Reads it all from the devices; it waits for them.
    static DoorOffer Read(const std::string& cameraGuid, int login, const std::string& deviceGuid, int deviceType,
                          int registerProtocol);
    /// The toolbar's flags, in the window's numbering, that the offer sets.
    std::vector<int> ToolBarFlags() const;
};

/// Everything that may wait for a device runs on the device-configuration pool, and its result comes back to the GUI
/// thread; a window that has gone by then hears nothing.
class CWindowDoors : public QObject, public CPointerHandler {
    Q_OBJECT

public:
    using ActionType = LiveViewActionTypes::LiveViewActionType;

    CWindowDoors(QWidget& window, CLiveViewMenuMgr& menu, CLiveViewController& controller,
                 CPlayWindowToolBarDock& toolBarDock, const CFisheyeExpansion& fisheye);
    ~CWindowDoors() override;

    /// 44 to 47 of the door menu; another action does nothing.
    void OnDoorActionTriggered(ActionType action);
    /// The linkage dialog's buttons: 0 open, 1 close, 2 always open, 3 always close.
    void OnBtnDoorActionBtnClicked(int action);
    /// Switches a lock of the camera's door station; nothing without a camera.
    void UnlockDoor(int door, int command);
    /// Links the camera to an access-control point, or undoes the link, by the operator's choice in a dialog.
    void LinkAccessControlPoint();
    /// 1 switches the electric lock, 2 the alarm lamp.
    void OnLiveViewActionToggled(ActionType action, bool on);
    /// Before the menu shows: the lock and the lamp have no entries in it.
    void OnGetOtherStatus();
    /// Shows a door or lock outcome, if this window asked for one.
    void onShowAsyncUnlockDoor(const QString& text);

    /// The door part of the window's start: which door entries and buttons it offers for the camera. While the
    /// dewarped views are shown the door station is not asked, and the entries stay as they are.
    void UpdateDoorOffer();
    /// The entries that the menu shows only for some cameras, asked again each time it opens.
    void UpdateMenuEntries();
    /// Whether the shown camera is linked to a door, which the menu's door entry and the bar's fire-source button
    /// follow; read again at each press, since the link may change elsewhere.
    void UpdateDoorLink();
    /// A press on the live picture reads the link again.
    void OnPointerPress(const QMouseEvent& event, const PointerInput& input) override;

    const DoorOffer& Offer() const { return m_offer; }

private:
    void OnLiveViewActionTriggered(ActionType action);
    void sendDoorCommand(const std::string& command, const char* label);
    void applyOffer(const DoorOffer& offer);
    static void logDeviceKind(const ovixzentor::ICamera& camera);
    void onAssistantSwitched(int request, const QString& reason);
    /// Numbers the requests of all windows, so that only the answer to a window's latest one counts.
    static int nextRequest();
    void applyAssistantResult(ActionType action, bool on, bool done, const QString& reason);
    void showDoorMenuEntry(const ovixzentor::ICamera& camera);

    QWidget& m_window;
    CLiveViewMenuMgr& m_menu;
    CLiveViewController& m_controller;
    CPlayWindowToolBarDock& m_toolBarDock;
    const CFisheyeExpansion& m_fisheye;
    DoorOffer m_offer;
    int m_iOfferRequest = 0;
    /// The switches of the lock and the lamp under way, by request, with the state that each asked for.
    std::map<int, std::pair<ActionType, bool>> m_assistantRequests;
    /// Results of door and lock requests that this window sent and has not shown yet; every window hears them all.
    int m_iPendingResults = 0;
    QPointer<QMenu> m_pWatchedMenu;
};

} // namespace OvixPlayWindow

Q_DECLARE_METATYPE(OvixPlayWindow::DoorOffer)
