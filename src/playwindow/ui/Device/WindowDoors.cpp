/*
 * Sends door and lock commands for the camera that the window previews, and decides which of them
 * its menu and toolbar show. When a stream plays, UpdateDoorOffer has DoorOffer::Read ask the
 * devices on a worker, and applyOffer puts the answer into the menu and the bar on the GUI thread.
 * Commands go to the device-configuration manager, whose results come back by signal and are
 * counted off in m_iPendingResults. The electric lock and the lamp go through pool tasks instead,
 * whose answers are matched by request number. Handlers fetch the preview camera anew, since it
 * may have changed between a request and its answer.
 */
#include "WindowDoors.h"

#include "LinkageAccessPoint.h"

#include <Bedrock/Logger.h>
#include <FeatureMatrix/Intercom.h>
#include <JSONStruct/Doors/GatewayControlMessages.h>
#include <LiveCore/PreviewObserver.h>
#include <MessageBus/DialLogComm.h>
#include <MessageBus/GetAllDeviceInfo.h>
#include <ScreenModelKit/InformationMgr.h>
#include <UtilityKit/Handover.h>
#include <ovixzentor/DeviceKinds.h>
#include <ovixzentor/ICamera.h>
#include <playwindow/controller/Device/DeviceCfgManager.h>
#include <playwindow/controller/Device/DoorStationOutputs.h>
#include <playwindow/controller/LiveView/LiveViewController.h>
#include <playwindow/ui/Fisheye/FisheyeExpansion.h>
#include <playwindow/ui/LiveView/LiveViewMenuMgr.h>
#include <playwindow/ui/Playback/StreamPlayStateBarSupportTimeSlider.h>
#include <playwindow/ui/Toolbar/PlayWindowToolBarDock.h>

#include <Bedrock/ThreadPoolDevCfg.h>
#include <QAction>
#include <QMenu>
#include <QPointer>

#include <algorithm>
#include <atomic>
#include <functional>

namespace OvixPlayWindow {
namespace {

using Menu = CLiveViewMenuMgr;
using Manager = CDeviceCfgManager;

// Compared with the device type, whereas the two lists below hold device categories; the two
// numberings are not interchangeable.
constexpr int kIntercomTypes[] = {603, 605};
constexpr int kAccessDeviceCategories[] = {102, 19};
constexpr int kAccessAndIntercomCategories[] = {102, 14, 15, 16, 109, 19};

// The toolbar's flags in the window's numbering.
enum DoorFlag : int {
    // SetDoorFlags gets these numbers as plain integers, so a value changed here has to change on
    // the toolbar's side too.
    AccessPointsFlag = 9,
    FirstLockFlag = 12,
    SecondLockFlag = 13,
    TwoLocksFlag = 14,
    LockStatusFlag = 15,
    OpenFlag = 16,
    CloseFlag = 17,
    AlwaysOpenFlag = 18,
    ResumeFlag = 19,
};

// One row serves two ways in: the menu finds it by `action`, the linkage dialog by `dialogAction`.
// Both then send the same command with the same label.
struct DoorCommandRow {
    Menu::LiveViewActionType action;
    int dialogAction;
    const char* command;
    const char* label;
};

// The menu's ActionDoorAlwaysOpen and the dialog's button 2 both end in "ALWAYSOPEN". The labels
// are only marked for translation here; sendDoorCommand translates them with tr(), which looks in
// the context of the class, so the context named in each row has to match the class name.
constexpr DoorCommandRow kDoorCommands[] = {
    {Menu::ActionOpenDoor, 0, "OPEN", QT_TRANSLATE_NOOP("OvixPlayWindow::CWindowDoors", "OpenDoor")},
    {Menu::ActionCloseDoor, 1, "CLOSE", QT_TRANSLATE_NOOP("OvixPlayWindow::CWindowDoors", "CloseDoor")},
    {Menu::ActionDoorAlwaysOpen, 2, "ALWAYSOPEN", QT_TRANSLATE_NOOP("OvixPlayWindow::CWindowDoors", "AlwaysOpen")},
    {Menu::ActionDoorAlwaysClose, 3, "ALWAYSCLOSE", QT_TRANSLATE_NOOP("OvixPlayWindow::CWindowDoors", "AlwaysClose")},
};

/// What the electric lock and the alarm lamp say when a switch fails, by output and by the state asked for.
struct AssistantRow {
    Menu::LiveViewActionType action;
    const char* switchOnFailed;
    const char* switchOffFailed;
};

// This table also decides what OnLiveViewActionToggled accepts: an action without a row is ignored
// there. applyAssistantResult relies on that and uses the row it finds without a test.
constexpr AssistantRow kAssistants[] = {
    {Menu::ActionElecLock, QT_TR_NOOP("UnlockingTheElectricLockFailed"), QT_TR_NOOP("LockingTheElectricLockFailed")},
    {Menu::ActionAlarmLamp, QT_TR_NOOP("TurningOnTheAlarmLampFailed"), QT_TR_NOOP("TurningOffAlarmLampFailed")},
};

template <class Range, class Value> bool contains(const Range& range, const Value& value)
{
    return std::find(std::begin(range), std::end(range), value) != std::end(range);
}

void postToDevicePool(std::function<void()> work)
{
    Bedrock::CThreadPoolDevCfg::Instance()->PostTask(Bedrock::MakeTask(std::move(work)));
}

// A request that fails counts as no devices, so the access-point entries are then left out.
bool hasAccessDevices()
{
    protocol::DeviceQueryCondition condition;
    condition.deviceCategoryFilterList.assign(std::begin(kAccessDeviceCategories), std::end(kAccessDeviceCategories));
    protocol::DeviceResponseListData answer;
    return msgbus::CGetAllDeviceInfo::request(answer, condition) && !answer.deviceResponseList.empty();
}

} // namespace

// Runs on a pool thread and takes values only, so it needs neither the window nor the camera to
// live on. A question that fails leaves its field at the default, and the caller gets an offer in
// every case.
DoorOffer DoorOffer::Read(const std::string& cameraGuid, int login, const std::string& deviceGuid, int deviceType,
                          int registerProtocol)
{
    DoorOffer offer;
    offer.cameraGuid = cameraGuid;
    offer.platformProtocol = registerProtocol == ovixzentor::Device::PlatformProtocol;
    offer.intercom = contains(kIntercomTypes, deviceType);
    offer.accessPointsListed = hasAccessDevices();
    // The access-point answer is already filled in, so a plain camera can still be offered the
    // link; the lock questions are for intercoms alone.
    if (!offer.intercom)
        return offer;
    int error = 0;
    // A device registered through the platform is not asked for its lock status. Its lockStatus
    // stays false, and what is offered then depends on doorStates.
    if (!offer.platformProtocol) {
        FeatureMatrix::IntercomDeviceWorkStatusAbility ability{std::string()};
        // Two things have to hold: the call succeeds and the field it filled is not zero.
        offer.lockStatus =
            FeatureMatrix::IntercomDeviceWorkStatusAbility::GetIntercomDeviceWorkStatusAbility(ability, error, login, 0)
            && ability.lockStatus != 0;
    }
    // On failure doorStates stays empty, which ToolBarFlags and applyOffer take as a station with
    // plain locks and no door states.
    FeatureMatrix::IntercomDeviceIpViewAbility ipView{std::string()};
    if (FeatureMatrix::IntercomDeviceIpViewAbility::GetIntercomDeviceIpViewAbility(ipView, error, login, 0))
        offer.doorStates = ipView.doorStates;
    if (!offer.lockStatus) {
        // Read as the device's gateway offers it; what the window offers follows the door states alone.
        protocol::RemoteControlDoor capability;
        msgbus::DialLogComm::getNorvoControlGatewayCap(capability, deviceGuid);
    }
    return offer;
}

// The first case that fits wins: lock status, then no door states, then the states one by one.
// With access points listed, a plain camera gives {9}, a station with lock status {9, 12, 13, 14,
// 15}, and one without states {9, 12, 13}. The states "open" and "resume" give {9, 16, 19}, or {9,
// 16} for a platform device. The order follows the station's report, and a word not known here
// adds nothing.
std::vector<int> DoorOffer::ToolBarFlags() const
{
    std::vector<int> flags;
    if (accessPointsListed)
        flags.push_back(AccessPointsFlag);
    if (!intercom)
        return flags;
    if (lockStatus) {
        flags.insert(flags.end(), {FirstLockFlag, SecondLockFlag, TwoLocksFlag, LockStatusFlag});
        return flags;
    }
    if (doorStates.empty()) {
        flags.insert(flags.end(), {FirstLockFlag, SecondLockFlag});
        return flags;
    }
    for (const std::string& state : doorStates) {
        if (state == "open")
            flags.push_back(OpenFlag);
        else if (state == "close")
            flags.push_back(CloseFlag);
        else if (state == "normalOpen" || state == "alwaysOpen")
            flags.push_back(AlwaysOpenFlag);
        else if (state == "resume" && !platformProtocol)
            flags.push_back(ResumeFlag);
    }
    return flags;
}

// The first number is 1, so the initial 0 of m_iOfferRequest matches no request. The counter is
// atomic and shared by all windows.
int CWindowDoors::nextRequest()
{
    static std::atomic<int> last{0};
    return ++last;
}

CWindowDoors::CWindowDoors(QWidget& window, CLiveViewMenuMgr& menu, CLiveViewController& controller,
                           CPlayWindowToolBarDock& toolBarDock, const CFisheyeExpansion& fisheye)
    : m_window(window), m_menu(menu), m_controller(controller), m_toolBarDock(toolBarDock), m_fisheye(fisheye)
{
    const Manager* manager = Manager::Instance();
    // The manager is one for all windows, so both result signals reach each window's slot; the
    // slot itself sorts out whether the window was waiting.
    connect(manager, &Manager::SignalUnlockDoorFinished, this, &CWindowDoors::onShowAsyncUnlockDoor);
    connect(manager, &Manager::SignalDoorOperateFinished, this, &CWindowDoors::onShowAsyncUnlockDoor);
    connect(&menu, &Menu::SignalDoorActionTriggered, this, &CWindowDoors::OnDoorActionTriggered);
    connect(&menu, &Menu::SignalLiveViewActionToggled, this, &CWindowDoors::OnLiveViewActionToggled);
    connect(&menu, &Menu::SignalLiveViewActionTriggered, this,
            [this](ActionType action, int, unsigned) { OnLiveViewActionTriggered(action); });
    connect(&controller, &CLiveViewController::SignalStateHandled, this,
            [this](int state, const ovixzentor::ICamera* camera) {
                // The kind of device is told once for each start of a live view; the offer is read again whenever
                // the stream plays, as a device that comes back may have changed its doors meanwhile.
                if (state == LiveCore::PreviewStarted && camera)
                    logDeviceKind(*camera);
                else if (state == LiveCore::PlaySucceeded)
                    UpdateDoorOffer();
            });
}

// The reads go on by themselves and take only values; their results find the doors gone.
CWindowDoors::~CWindowDoors() = default;

// Doors are counted from 0 here, so the entry for lock 1 sends door 0 and the one for lock 2 sends
// door 1. The other lock entries act on door 0.
void CWindowDoors::OnLiveViewActionTriggered(ActionType action)
{
    using Command = Manager::LockCommand;
    switch (action) {
    case Menu::ActionOpenLock:
    case Menu::ActionLock1:
    case Menu::ActionLockOpen:
        return UnlockDoor(0, Command::LockOpen);
    case Menu::ActionLock2:
        return UnlockDoor(1, Command::LockOpen);
    case Menu::ActionLockClose:
        return UnlockDoor(0, Command::LockClose);
    case Menu::ActionLockAlwaysOpen:
        return UnlockDoor(0, Command::LockAlwaysOpen);
    case Menu::ActionLockRecovery:
        return UnlockDoor(0, Command::LockAlwaysClose);
    case Menu::ActionAccessControlPoint:
        return LinkAccessControlPoint();
    default:
        return;
    }
}

void CWindowDoors::OnDoorActionTriggered(ActionType action)
{
    for (const DoorCommandRow& row : kDoorCommands) {
        if (row.action == action)
            return sendDoorCommand(row.command, row.label);
    }
}

void CWindowDoors::OnBtnDoorActionBtnClicked(int action)
{
    for (const DoorCommandRow& row : kDoorCommands) {
        if (row.dialogAction == action)
            return sendDoorCommand(row.command, row.label);
    }
}

// Either GUID is enough to send a command; only a camera with neither is passed over. The door
// information is a copy taken now, so a later change of the link does not alter a command already
// posted.
void CWindowDoors::sendDoorCommand(const std::string& command, const char* label)
{
    const ovixzentor::ICamera* camera = m_controller.GetPreviewCamera();
    if (!camera)
        return;
    const ovixzentor::CameraDoorInfo door = camera->getDoorInfo();
    if (door.doorGroupGuid.empty() && door.doorGuid.empty())
        return;
    // Counted before the post, so that even a result that came back at once would find the window
    // waiting for it.
    ++m_iPendingResults;
    Manager::Instance()->PostDoorOperateTask(command, door, tr(label));
}

// A request counts as pending only if the manager accepted it; otherwise the count would stay up
// and the window would show a result that belongs to another.
void CWindowDoors::UnlockDoor(int door, int command)
{
    ovixzentor::ICamera* camera = m_controller.GetPreviewCamera();
    if (camera && Manager::Instance()->PostUnlockDoorTask(camera, door, command))
        ++m_iPendingResults;
}

// If window A has sent one command and window B none, both slots run for the result: A goes from 1
// to 0 and shows the text, B is at 0 and returns. The test also keeps the count from going below
// zero.
void CWindowDoors::onShowAsyncUnlockDoor(const QString& text)
{
    if (m_iPendingResults == 0)
        return;
    --m_iPendingResults;
    ScreenModelKit::CInformationMgr::Instance()->ShowInformationAtScreenRightBottom(text, &m_window);
}

// The dialog runs its own event loop, so its door buttons work through OnBtnDoorActionBtnClicked
// while this method waits in exec(). For the same reason the GUID is copied beforehand and the
// camera pointer is fetched again afterwards.
void CWindowDoors::LinkAccessControlPoint()
{
    ovixzentor::ICamera* camera = m_controller.GetPreviewCamera();
    if (!camera)
        return;
    const std::string cameraGuid = camera->getGUID();
    CLinkageAccessPoint dialog(&m_window);
    connect(&dialog, &CLinkageAccessPoint::signalDoorActionClicked, this, &CWindowDoors::OnBtnDoorActionBtnClicked);
    ovixzentor::CameraDoorInfo door = camera->getDoorInfo();
    // The dialog is given a door to start from only when both parts of the link are known.
    if (!door.doorGroupGuid.empty() && !door.doorGuid.empty())
        dialog.SetLinkageDoor({door.doorGroupGuid, door.doorGuid});
    const int result = dialog.exec();
    // The camera may have left the window while the dialog ran.
    camera = m_controller.GetPreviewCamera();
    if (result != QDialog::Accepted || !camera || camera->getGUID() != cameraGuid)
        return;

    // Linkage switched off gives a pair of empty strings, which differs from an existing link and
    // so clears it. If the choice equals the present link, nothing is written and `saved` stays
    // true, so the operator still reads that it is saved.
    const auto chosen = dialog.IsLinkageEnabled() ? dialog.GetLinkageDoor() : std::pair<std::string, std::string>();
    bool saved = true;
    if (chosen != std::make_pair(door.doorGroupGuid, door.doorGuid)) {
        // The door's device is the group under which the dialog lists the door.
        door.doorGroupGuid = chosen.first;
        // Going from {"G1", "D1"} to {"G2", "D7"} sets group and device GUID to "G2" and the door
        // to "D7". Clearing the link empties the names as well, since showDoorMenuEntry looks at
        // the device's name too.
        door.doorGuid = chosen.second;
        door.groupName = chosen.first.empty() ? std::string() : dialog.GetLinkageGroupName();
        door.doorName = chosen.first.empty() ? std::string() : dialog.GetLinkageDoorName();
        door.doorDeviceGuid = door.doorGroupGuid;
        door.doorDeviceName = door.groupName;
        saved = camera->setDoorInfo(door);
    }
    ScreenModelKit::CInformationMgr::Instance()->ShowInformationAtScreenRightBottom(
        saved ? tr("Saved") : tr("SaveFailed"), &m_window);
    // Reads the door from the camera again instead of using the local copy, so the entry follows
    // what the camera now holds.
    showDoorMenuEntry(*camera);
}

void CWindowDoors::OnLiveViewActionToggled(ActionType action, bool on)
{
    const auto* row = std::find_if(std::begin(kAssistants), std::end(kAssistants),
                                   [action](const AssistantRow& r) { return r.action == action; });
    ovixzentor::ICamera* camera = m_controller.GetPreviewCamera();
    if (row == std::end(kAssistants) || !m_menu.GetAction(action) || !camera)
        return;
    // Read here, on the GUI thread, so that the task carries the login by value and never touches
    // the camera, which may be gone by then.
    const int login = camera->getUserID(0);
    // The device may take its time; the reason of a refusal is read on the thread that asked.
    const auto output =
        action == Menu::ActionElecLock ? CDoorStationOutputs::ElectricLock : CDoorStationOutputs::AlarmLamp;
    // Each switch has its own entry in the map, so several may be under way and every one gets its
    // answer, unlike the offer, where a newer request replaces the older.
    const int request = nextRequest();
    m_assistantRequests[request] = {action, on};
    // After the station has answered the switches before it, which it might otherwise take after this one.
    const std::string turns = "doors of " + camera->getDeviceGUID();
    // The key holds the device's GUID and not the camera's, so switches for one device share a
    // queue even when they come from different windows.
    Bedrock::CThreadPoolDevCfg::Instance()->PostTaskInTurn(
        turns, Bedrock::MakeTask([self = QPointer<CWindowDoors>(this), request, login, output, on] {
            const QString reason = CDoorStationOutputs::Switch(login, output, on);
            // A window that has gone by the time the answer is back on the GUI thread hears nothing.
            utilkitlib::PostToGuiThread([self, request, reason] {
                if (self)
                    self->onAssistantSwitched(request, reason);
            });
        }));
}

// A null reason means success. An empty string that is not null counts as a failure without an
// explanation, so Switch has to return a null QString when all went well.
void CWindowDoors::onAssistantSwitched(int request, const QString& reason)
{
    const auto asked = m_assistantRequests.find(request);
    if (asked == m_assistantRequests.end())
        return;
    // Copied out of the map, so that action and state outlive the erase on the next line.
    const auto [action, on] = asked->second;
    m_assistantRequests.erase(asked);
    applyAssistantResult(action, on, reason.isNull(), reason);
}

void CWindowDoors::applyAssistantResult(ActionType action, bool on, bool done, const QString& reason)
{
    const auto* row = std::find_if(std::begin(kAssistants), std::end(kAssistants),
                                   [action](const AssistantRow& r) { return r.action == action; });
    if (done) {
        if (action == Menu::ActionElecLock)
            m_menu.SetElecState(on);
        else
            m_menu.SetSirenState(on);
    } else {
        // The entry keeps the state that it had.
        if (QAction* entry = m_menu.GetAction(action)) {
            // Without the blocker, setting the entry back would emit its toggle and could send the
            // opposite switch to the station. Example: switching on failed, so `on` is true, the
            // entry goes back to unchecked and the text is the one for switching on.
            const QSignalBlocker blocker(entry);
            entry->setChecked(!on);
        }
        ScreenModelKit::CInformationMgr::Instance()->ShowInfoAtRightBottomANDAddEvent(
            tr(on ? row->switchOnFailed : row->switchOffFailed) + reason, &m_window);
    }
}

void CWindowDoors::OnGetOtherStatus()
{
    if (!m_controller.GetPreviewCamera())
        return;
    m_menu.RemoveElecLockAction();
    m_menu.RemoveAlarmLampAction();
    LOG_DEBUG("The siren status is 0.");
}

void CWindowDoors::UpdateMenuEntries()
{
    // The menu is made when it is first needed, which is after the window is.
    if (QMenu* contextMenu = m_menu.GetMenu(); contextMenu && contextMenu != m_pWatchedMenu) {
        // Remembering the menu keeps this to one connection for each menu, however often the
        // method runs. The QPointer turns null when the menu is destroyed, so its successor is
        // watched in turn.
        m_pWatchedMenu = contextMenu;
        connect(contextMenu, &QMenu::aboutToShow, this, &CWindowDoors::OnGetOtherStatus);
    }
    m_menu.SetActionVisible(Menu::ActionAccessControlPoint, hasAccessDevices());
    if (const ovixzentor::ICamera* camera = m_controller.GetPreviewCamera())
        showDoorMenuEntry(*camera);
}

// Linked means that the door's device has both a GUID and a name; with either one empty, the menu
// entry and the bar's button are hidden together.
void CWindowDoors::showDoorMenuEntry(const ovixzentor::ICamera& camera)
{
    const ovixzentor::CameraDoorInfo door = camera.getDoorInfo();
    const bool linked = !door.doorDeviceGuid.empty() && !door.doorDeviceName.empty();
    m_menu.SetActionVisible(Menu::ActionDoorMenu, linked);
    m_toolBarDock.SetFireSourceInfoVisible(linked);
}

void CWindowDoors::UpdateDoorLink()
{
    if (const ovixzentor::ICamera* camera = m_controller.GetPreviewCamera())
        showDoorMenuEntry(*camera);
}

void CWindowDoors::OnPointerPress(const QMouseEvent& /*event*/, const PointerInput& input)
{
    if (input.mode == PictureMode::LiveView)
        UpdateDoorLink();
}

void CWindowDoors::logDeviceKind(const ovixzentor::ICamera& camera)
{
    const bool accessOrIntercom = contains(kAccessAndIntercomCategories, camera.getCameraDeviceData().deviceCategory);
    LOG_INFO("bAccessVideoIntercomDev=[%d]", accessOrIntercom ? 1 : 0);
}

// The request number is stored before the task is posted. If the stream starts twice, as requests
// 7 and 8, m_iOfferRequest is 8 and the answer to 7 is dropped even if it arrives last.
void CWindowDoors::UpdateDoorOffer()
{
    const ovixzentor::ICamera* camera = m_controller.GetPreviewCamera();
    if (!camera || m_fisheye.isFisheyeShow())
        return;
    const ovixzentor::CameraDeviceData device = camera->getCameraDeviceData();
    const int request = m_iOfferRequest = nextRequest();
    const std::string cameraGuid = camera->getGUID();
    const std::string deviceGuid = camera->getDeviceGUID();
    const int login = camera->getUserID(0);
    postToDevicePool([self = QPointer<CWindowDoors>(this), request, cameraGuid, login, deviceGuid, device] {
        const DoorOffer offer =
            DoorOffer::Read(cameraGuid, login, deviceGuid, device.deviceType, device.registerProtocol);
        utilkitlib::PostToGuiThread([self, request, offer] {
            // Only the answer to the latest start counts.
            if (self && request == self->m_iOfferRequest)
                self->applyOffer(offer);
        });
    });
}

// The request number alone does not show that the camera is still the same, as it may have been
// replaced without a new request; hence the comparison of GUIDs.
void CWindowDoors::applyOffer(const DoorOffer& offer)
{
    const ovixzentor::ICamera* camera = m_controller.GetPreviewCamera();
    if (!camera || camera->getGUID() != offer.cameraGuid)
        return;
    m_offer = offer;
    // The toolbar lays itself out anew for the flags first, so that what follows holds.
    m_toolBarDock.SetDoorFlags(offer.cameraGuid, offer.ToolBarFlags());
    // At most one of the three menu parts is visible: the lock menu with lock status, the lock
    // operations with door states, the single open entry with neither. For a device that is no
    // intercom all three are hidden. ToolBarFlags makes the same distinction and has to stay in
    // step.
    const bool doorStates = offer.intercom && !offer.lockStatus && !offer.doorStates.empty();
    const bool electricLock = offer.intercom && !offer.lockStatus && offer.doorStates.empty();
    m_menu.SetActionVisible(Menu::ActionLockMenu, offer.lockStatus);
    m_menu.SetActionVisible(Menu::ActionOpenLock, electricLock);
    m_menu.SetActionVisible(Menu::ActionLockOperations, doorStates);
    // True if the station reports at least one of the given words. For {"open", "alwaysOpen"} the
    // open and always-open entries show, while close and recovery stay hidden.
    const auto reported = [&offer](std::initializer_list<const char*> states) {
        return std::any_of(states.begin(), states.end(),
                           [&offer](const char* state) { return contains(offer.doorStates, std::string(state)); });
    };
    const char* resume = offer.platformProtocol ? "alwaysClose" : "resume";
    m_menu.SetActionVisible(Menu::ActionLockOpen, doorStates && reported({"open"}));
    m_menu.SetActionVisible(Menu::ActionLockClose, doorStates && reported({"close"}));
    m_menu.SetActionVisible(Menu::ActionLockAlwaysOpen, doorStates && reported({"normalOpen", "alwaysOpen"}));
    m_menu.SetActionVisible(Menu::ActionLockRecovery, doorStates && reported({resume}));
    if (CStreamPlayStateBarSupportTimeSlider* bar = m_toolBarDock.Bar())
        bar->SetElectricLockVisible(electricLock);
    showDoorMenuEntry(*camera);
}

} // namespace OvixPlayWindow
