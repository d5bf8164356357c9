/*
 * Turns the actions of the live-view and playback menus into tool buttons and arranges them in a
 * left and a right group for what the play window shows. The build functions make or delete
 * buttons by the host's configuration and leave new ones parked until a layout places them. A
 * layout starts with takeAllOut, which empties the groups; a layOut function then fills parallel
 * lists of widgets and actions, and handOver passes these to the base class. The camera's flags
 * decide which capability buttons appear. Popups raise the shared mark m_bPopupShown, and
 * eventFilter lowers it when they close.
 */
#include "StreamPlayToolBar.h"

#include <Bedrock/Logger.h>
#include <OvixGUIToolkit/core/IconManager.h>
#include <OvixGUIToolkit/core/Windows.h>
#include <OvixGUIToolkit/menus/Action.h>
#include <OvixGUIToolkit/menus/Menu.h>
#include <playwindow/ui/Device/AlarmIOControlWidget.h>
#include <playwindow/ui/LiveView/LiveViewMenuMgr.h>
#include <playwindow/ui/LiveView/TaskMenuMgr.h>
#include <playwindow/ui/Playback/PlaybackMenuManager.h>
#include <resources/SkinColor.h>

#include <QApplication>
#include <QDesktopWidget>
#include <QEvent>
#include <QToolButton>

namespace {

using OvixGUIToolkit::CAction;
using Icon = OvixGUIToolkit::IconCacheType;
using Live = LiveViewActionTypes;
using Playback = OvixPlayWindow::PlaybackMenuParam;
using Info = ToolbarCameraInfo;

// Side of a button in pixels; makeButton holds fixed and other buttons alike to this size.
constexpr int kButtonSize = 25;
constexpr QSize kExpandingModeSize(40, 24);
constexpr QSize kLockIconSize(24, 24);
// Out of 255, so the separator line is 80 percent opaque.
constexpr int kSeparatorAlpha = 204;
constexpr QSize kSeparatorSize(1, 12);

// A button of the configuration that stands for a live-view action.
struct CodeRow {
    // Index into m_buttons as well as the value that the host's configuration lists in
    // buttonOrder.
    int code;
    Live::LiveViewActionType action;
    Icon icon;
    // Handed to makeButton, which then calls setFixedSize instead of setting the minimum and the
    // maximum apart.
    bool fixed = false;
    // The icon is also set on the button itself, after the linked action has been given the same
    // one.
    bool ownIcon = false;
    // The camera flag that the button needs; basic buttons need none.
    int cameraFlag = 0;
};

// A row with a camera flag is a capability button, which layOutForCamera puts before the separator
// and only for a camera that has the flag. A row without one is a basic button and needs no more
// than the configuration's consent. The lock and alarm-output buttons have no row, because their
// buttons are not linked to an action and buildLiveButtons makes them by hand.
constexpr CodeRow kLiveCodes[] = {
    {CStreamPlayToolBar::StopButton, Live::ActionStopLiveView, Icon::ToolbarStopLiveView},
    {CStreamPlayToolBar::ScreenshotButton, Live::ActionCapture, Icon::ToolbarCapture},
    {CStreamPlayToolBar::RecordButton, Live::ActionRecord, Icon::ToolbarRecord},
    {CStreamPlayToolBar::PtzButton, Live::ActionPtzControl, Icon::ToolbarPtz},
    {CStreamPlayToolBar::AudioButton, Live::ActionTwoWayAudio, Icon::ToolbarTwoWayAudio},
    {CStreamPlayToolBar::DigitalZoomButton, Live::ActionDigitalZoom, Icon::ToolbarDigitalZoom},
    {CStreamPlayToolBar::InstantPlaybackButton, Live::ActionInstantPlayback, Icon::ToolbarInstantPlayback},
    {CStreamPlayToolBar::FisheyeButton, Live::ActionFisheyeExpansion, Icon::ToolbarFisheye, false, false,
     Info::FisheyeExpansion},
    {CStreamPlayToolBar::StreamButton, Live::ActionStreamType, Icon::ToolbarStream},
    {CStreamPlayToolBar::TrackingButton, Live::ActionAutoTracking, Icon::ToolbarTracking, true, true, Info::Tracking},
    {CStreamPlayToolBar::FireSourceButton, Live::ActionFireSource, Icon::ToolbarFireSource, true, true,
     Info::FireSource},
    {CStreamPlayToolBar::PanoramicButton, Live::ActionPanoramicView, Icon::ToolbarPanoramicView, false, false,
     Info::PanoramicView},
    {CStreamPlayToolBar::ThermometryButton, Live::ActionManualThermometry, Icon::ToolbarManualThermometry, true, true,
     Info::ManualThermometry},
    {CStreamPlayToolBar::CancelAlarmButton, Live::ActionCancelAlarm, Icon::ToolbarCancelAlarm, false, false,
     Info::CancelAlarm},
    {CStreamPlayToolBar::AccessControlPointButton, Live::ActionAccessControlPoint, Icon::ToolbarAccessControlPoint,
     false, false, Info::AccessControlPoint},
    {CStreamPlayToolBar::ShieldedAreaButton, Live::ActionShieldedArea, Icon::ToolbarShieldedArea, false, false,
     Info::ShieldedArea},
    {CStreamPlayToolBar::ExhaustGasButton, Live::ActionExhaustGasInfo, Icon::ToolbarExhaustGas, false, false,
     Info::ExhaustGas},
};

// Null for the lock, the alarm output and the playback codes, so callers must test the result
// before they read a row.
const CodeRow* liveCode(int code)
{
    for (const CodeRow& row : kLiveCodes) {
        if (row.code == code)
            return &row;
    }
    return nullptr;
}

// Pairs a playback action, whose value is also the index into m_playbackButtons, with the icon of
// its button.
struct PlaybackRow {
    Playback::PlaybackActionType action;
    Icon icon;
};

// In the order in which they are made.
constexpr PlaybackRow kPlaybackControls[] = {
    {Playback::ActionReversePlay, Icon::ToolbarBackPlay},
    {Playback::ActionPlay, Icon::ToolbarPlay},
    {Playback::ActionPause, Icon::ToolbarPause},
    {Playback::ActionStop, Icon::ToolbarStop},
    {Playback::ActionFastForward, Icon::ToolbarFastForward},
    {Playback::ActionSlowForward, Icon::ToolbarSlowForward},
    {Playback::ActionSingleFrame, Icon::ToolbarSingleFrame},
    {Playback::ActionSingleFrameReverse, Icon::ToolbarSingleFrameReverse},
    {Playback::ActionSwitchToLiveView, Icon::ToolbarSwitchToLiveView},
};

// The configuration offers these playback buttons at its positions 8 to 14 only.
constexpr int kFirstPlaybackPosition = 8;
// Both bounds are zero-based indexes into buttonOrder and buttonShow, and both are included in the
// loops.
constexpr int kLastPlaybackPosition = 14;

// Maps a code by its distance from PlaybackScreenshotButton, so the four playback codes must
// follow one another in the order of the rows: screenshot, clip, zoom, download. The code two
// above the screenshot's gives index 2, the digital zoom. A code below the first or past the
// fourth gives null. The rows are static, so the pointer stays valid after the return.
const PlaybackRow* playbackCode(int code)
{
    static constexpr PlaybackRow kRows[] = {
        {Playback::ActionCapture, Icon::ToolbarPlaybackCapture},
        {Playback::ActionClip, Icon::ToolbarPlaybackClip},
        {Playback::ActionDigitalZoom, Icon::ToolbarDigitalZoom},
        {Playback::ActionDownload, Icon::ToolbarDownload},
    };
    const int index = code - CStreamPlayToolBar::PlaybackScreenshotButton;
    return index >= 0 && index < int(std::size(kRows)) ? &kRows[index] : nullptr;
}

// Guards the subscript of m_buttons, since the codes come from the host's configuration.
bool isCode(int code)
{
    return code >= 0 && code < CStreamPlayToolBar::kCodeCount;
}

// Takes the icon as a plain int, the form in which makeButton receives it, and casts it back for
// the icon cache.
QIcon cached(int icon)
{
    return OvixGUIToolkit::CIconManager::Instance()->GetIconCacheByType(static_cast<Icon>(icon));
}

// Tolerates null, because the action of a button that was not made, or was deleted, is null.
void setActionVisible(QAction* action, bool visible)
{
    if (action)
        action->setVisible(visible);
}

} // namespace

// Either menu manager may be null: the builders then return at once, and setLiveViewMenuMgr can
// supply the managers later. The lock action is the bar's own, as no single menu action stands for
// the whole lock menu.
CStreamPlayToolBar::CStreamPlayToolBar(CLiveViewMenuMgr* pLiveViewMenu,
                                       OvixPlayWindow::CPlaybackMenuManager* pPlaybackMenu, QWidget* parent)
    : CPlayWndToolBar(parent), m_pLiveViewMenu(pLiveViewMenu), m_pPlaybackMenu(pPlaybackMenu),
      m_pSeparator(new QFrame(this)), m_pSeparatorAction(new QAction(this)),
      m_pLockOperationsAction(new QAction(cached(int(Icon::ToolbarLockOperations)), tr("LockOperations"), this))
{
    setContentsMargins(0, 0, 0, 0);
    buildLiveButtons();
    buildPlaybackButtons();
    buildAudioRecordButton();

    m_pSeparator->setObjectName("m_pToolBarSeparator");
    m_pSeparator->setFixedSize(kSeparatorSize);
    m_pSeparator->setAutoFillBackground(true);
    QPalette palette = m_pSeparator->palette();
    QColor line = OvixGUIToolkit::SkinColor::kBright;
    line.setAlpha(kSeparatorAlpha);
    palette.setColor(QPalette::Window, line);
    m_pSeparator->setPalette(palette);
    // Shown by layOutForCamera alone, when there are two groups to divide.
    m_pSeparator->hide();
    // This action stands in the action lists for widgets that have none of their own, so that
    // widgets and actions keep matching positions. It stays invisible so that it adds no entry of
    // its own.
    m_pSeparatorAction->setVisible(false);
}

CStreamPlayToolBar::~CStreamPlayToolBar()
{
    // The filter would otherwise hear of the panel while it is half destroyed.
    if (m_pAlarmIOControlDialog)
        m_pAlarmIOControlDialog->removeEventFilter(this);
    // The panel is a child of the bar and would go with it anyway; deleting it here does so while
    // the bar's members still exist. Deleting null does nothing.
    delete m_pAlarmIOControlDialog;
}

// The builders make only what is missing, so a button that exists keeps the action it was linked
// to. Nothing is laid out here: new buttons stay parked until the next layout.
void CStreamPlayToolBar::setLiveViewMenuMgr(CLiveViewMenuMgr* pLiveViewMenu,
                                            OvixPlayWindow::CPlaybackMenuManager* pPlaybackMenu)
{
    m_pLiveViewMenu = pLiveViewMenu;
    m_pPlaybackMenu = pPlaybackMenu;
    buildLiveButtons();
    buildPlaybackButtons();
    buildAudioRecordButton();
}

// Only stores the managers. Their buttons reach the bar at the next SetPlayType with a task's play
// type, and takeAllOut hides them again.
void CStreamPlayToolBar::setTaskMenuManagers(CTaskMenuMgrBase* pTaskLiveViewMenu, CTaskMenuMgrBase* pTaskPlaybackMenu)
{
    m_pTaskLiveViewMenu = pTaskLiveViewMenu;
    m_pTaskPlaybackMenu = pTaskPlaybackMenu;
}

// Buttons that the new configuration drops are deleted and newly wanted ones are made, but the
// order on the bar does not change yet. A layout has to follow, through SetPlayType or
// SetCameraDeviceData. The audio recording is not part of the configuration and so needs no
// rebuilding.
void CStreamPlayToolBar::SetToolbarStruct(const ovixzentor::ToolbarStruct& toolbar)
{
    m_struToolbar = toolbar;
    buildLiveButtons();
    buildPlaybackButtons();
}

// Rebuilds the whole bar for the play type, also when the type is the one already set. An unknown
// type leaves both groups empty. The two flags matter for camera playback only.
void CStreamPlayToolBar::SetPlayType(int iPlayType, bool bReversePlayback, bool bSpeedControlDisabled)
{
    // A repeated call with the same type leaves an open menu alone; a real change closes it, as
    // its button may be about to go.
    if (iPlayType != m_iPlayType)
        HidePopupWidget();
    takeAllOut();
    switch (iPlayType) {
    // The fisheye view gives the button another icon, so coming back to the live view has to
    // restore the normal one.
    case LiveView:
        if (auto* fisheye = qobject_cast<CAction*>(m_buttons[FisheyeButton].action))
            fisheye->setLinkButtonIcon(cached(int(Icon::ToolbarFisheye)));
        if (m_pExpandingModeBtn)
            m_pExpandingModeBtn->hide();
        // Set before the return, because this branch skips the common end below; layOutForCamera
        // hands the lists over itself.
        m_iPlayType = iPlayType;
        layOutForCamera();
        return;
    case CameraPlayback:
        layOutPlayback(bReversePlayback, bSpeedControlDisabled);
        break;
    case FisheyeView:
        layOutFisheye();
        break;
    case AudioPreview:
        // What the input heard a moment ago plays back as a camera's records do, where the toolbar places it.
        place(m_listRightWidgets, m_listRightActions, m_buttons[InstantPlaybackButton], false);
        // The layout only places a button; a linked button appears through its action's
        // visibility, so that is switched on as well.
        setActionVisible(m_buttons[InstantPlaybackButton].action, true);
        place(m_listRightWidgets, m_listRightActions, m_audioRecord, false);
        setActionVisible(m_audioRecord.action, true);
        break;
    case TaskLiveView:
        layOutTaskLiveView();
        break;
    case TaskPlayback:
        layOutTaskPlayback();
        break;
    default:
        break;
    }
    // The layouts above have only filled the lists; handOver is what puts them on the bar.
    m_iPlayType = iPlayType;
    handOver();
}

// Takes over the camera's flags and lays the bar out anew with the camera's layout. m_iPlayType
// stays as it is, so the caller sets the play type separately.
void CStreamPlayToolBar::SetCameraDeviceData(const ToolbarCameraInfo& info)
{
    // Compared before the new data overwrites the old; afterwards the two ids would be equal.
    const bool otherDevice = info.deviceId != m_struCameraInfo.deviceId;
    m_struCameraInfo = info;
    m_strDeviceId = info.deviceId;
    takeAllOut();
    layOutForCamera();
    // Between one camera's stop and the next one's start the bar still offers the camera before, so that an open
    // panel may list the outputs of a device that the window no longer shows.
    if (otherDevice && m_pAlarmIOControlDialog && m_pAlarmIOControlDialog->isVisible()) {
        // Opening the panel again refills it for the new device and moves it to where the button
        // now is. A camera without alarm outputs has nothing to list, so the panel closes.
        if (m_struCameraInfo.has(Info::AlarmOutput))
            onShowAlarmOutPutDialog();
        else
            m_pAlarmIOControlDialog->close();
    }
}

// Takes effect at once only in the live view and when the button was made. The action is switched
// rather than the button, so that the menu entry agrees.
void CStreamPlayToolBar::SetManualThermometryVisible(bool visible)
{
    m_bManualThermometryVisible = visible;
    if (m_iPlayType == LiveView && m_buttons[ThermometryButton].button)
        setActionVisible(m_buttons[ThermometryButton].action, visible);
}

void CStreamPlayToolBar::SetCancelAlarmVisible(bool visible)
{
    m_bCancelAlarmVisible = visible;
    Linked& cancel = m_buttons[CancelAlarmButton];
    if (m_iPlayType == LiveView && cancel.button && cancel.action) {
        cancel.action->setVisible(visible);
        // A parked button has no place on the bar and must stay hidden. For a camera without the
        // cancel-alarm flag, visible = true shows the menu entry but not the button.
        cancel.button->setVisible(visible && !CAction::IsLinkButtonParked(cancel.button));
    }
}

// The flag is kept because takeAllOut hides the action with every layout; layOutForCamera restores
// it from here.
void CStreamPlayToolBar::SetOpenLockVisible(bool visible)
{
    m_bOpenLockVisible = visible;
    if (m_openLock.button)
        setActionVisible(m_openLock.action, visible);
}

// An unchanged value returns early and spares a new layout. Outside the live view the value is
// only kept, and the next camera layout reads it.
void CStreamPlayToolBar::SetFireSourceInfoVisible(bool visible)
{
    if (visible == m_bFireSourceInfoVisible)
        return;
    m_bFireSourceInfoVisible = visible;
    if (m_iPlayType == LiveView) {
        takeAllOut();
        layOutForCamera();
    }
}

// Null for a code out of range and for a button that the configuration does not want or the menu
// has no action for.
QToolButton* CStreamPlayToolBar::Button(int code) const
{
    return isCode(code) ? m_buttons[code].button : nullptr;
}

// Action 0 is refused along with values past the end of the table, which is indexed by the
// action's own value.
QToolButton* CStreamPlayToolBar::PlaybackButton(int playbackAction) const
{
    return playbackAction > 0 && playbackAction < int(m_playbackButtons.size())
               ? m_playbackButtons[playbackAction].button
               : nullptr;
}

// May be called again at will: it deletes buttons that the configuration no longer wants, makes
// the missing ones and leaves the rest. Without a live-view menu there are no actions to link, so
// it does nothing. If the menu lacks an action, the button is not made and the next call tries
// again.
void CStreamPlayToolBar::buildLiveButtons()
{
    if (!m_pLiveViewMenu)
        return;
    for (std::size_t position = 0; position < ovixzentor::ToolbarStruct::kButtonCount; ++position) {
        const int code = m_struToolbar.buttonOrder[position];
        const bool wanted = m_struToolbar.buttonShow[position];
        // An empty or unknown slot of the configuration is passed over.
        if (!isCode(code))
            continue;
        Linked& linked = m_buttons[code];
        if (const CodeRow* row = liveCode(code)) {
            if (!wanted) {
                deleteButton(linked);
            } else if (!linked.button) {
                if (QAction* action = m_pLiveViewMenu->GetAction(row->action)) {
                    linked.action = action;
                    linked.button = makeButton(action, int(row->icon), row->fixed);
                    // Has to come after makeButton, which sets the icon through the linked action;
                    // this call puts it on the button directly.
                    if (row->ownIcon)
                        linked.button->setIcon(cached(int(row->icon)));
                    if (code == InstantPlaybackButton) {
                        // The button is linked to its action, and this connection adds the popup
                        // to the click. The filter on the popup tells the bar when it closes.
                        connect(linked.button, &QToolButton::clicked, this,
                                &CStreamPlayToolBar::OnShowPlaybackRelayMenu);
                        m_pInstantPlaybackMenu = m_pLiveViewMenu->GetInstantPlaybackMenu();
                        if (m_pInstantPlaybackMenu)
                            m_pInstantPlaybackMenu->installEventFilter(this);
                    } else if (code == StreamButton) {
                        connect(linked.button, &QToolButton::clicked, this, &CStreamPlayToolBar::onShowStreamTypeMenu);
                        // The stream menu hangs on the action itself and may be null, in which
                        // case onShowStreamTypeMenu does nothing.
                        m_pStreamTypeMenu = action->menu();
                        if (m_pStreamTypeMenu)
                            m_pStreamTypeMenu->installEventFilter(this);
                    } else if (code == FireSourceButton) {
                        connect(linked.button, &QToolButton::clicked, this, &CStreamPlayToolBar::onShowFireInfoMenu);
                    } else if (code == CancelAlarmButton) {
                        // The linked entry already silences the detector on the click, so the windows leave this
                        // signal unanswered: answering it would send the device the same request twice.
                        connect(linked.button, &QToolButton::clicked, this,
                                &CStreamPlayToolBar::signalDetectorSilenceBtnClicked);
                    }
                }
            }
            // The expanding mode belongs to the fisheye button, wanted or not.
            if (code == FisheyeButton && !m_pExpandingModeBtn && m_pLiveViewMenu->GetAction(row->action)) {
                // Made once and kept when the fisheye button is deleted. It has no action, so
                // layOutFisheye shows it directly, and the other layouts leave it hidden.
                m_pExpandingModeBtn = new QToolButton(this);
                m_pExpandingModeBtn->setFixedSize(kExpandingModeSize);
                m_pExpandingModeBtn->setIconSize(kExpandingModeSize);
                m_pExpandingModeBtn->setIcon(cached(int(Icon::ToolbarExpandingMode)));
                m_pExpandingModeBtn->setToolTip(tr("ExpandingMode"));
                m_pExpandingModeBtn->setAutoRaise(true);
                m_pExpandingModeBtn->installEventFilter(this);
                m_pExpandingModeBtn->hide();
                CAction::SetLinkButtonParked(m_pExpandingModeBtn, true);
                connect(m_pExpandingModeBtn, &QToolButton::clicked, this,
                        &CStreamPlayToolBar::signalFisheyeModeBtnClicked);
            }
        } else if (code == LockButton) {
            // The lock menu is made of the live-view lock actions, so without them the button would open nothing.
            if (!wanted) {
                deleteButton(linked);
            } else if (!linked.button && m_pLiveViewMenu->GetAction(Live::ActionLock1)) {
                // Made without an action, so the button is not linked and the click does nothing
                // but open the menu. The action assigned below serves the action lists;
                // layOutForCamera must show the button itself.
                linked.button = makeButton(nullptr, int(Icon::ToolbarLockOperations), true);
                linked.button->setIconSize(kLockIconSize);
                linked.button->setToolTip(tr("LockOperations"));
                linked.action = m_pLockOperationsAction;
                connect(linked.button, &QToolButton::clicked, this, &CStreamPlayToolBar::onShowClockMenu);
            }
        } else if (code == AlarmOutputButton) {
            // The button opens the alarm-output panel rather than trigger its action, which stands for it in the
            // extension's menu.
            if (!wanted) {
                deleteButton(linked);
            } else if (QAction* action = m_pLiveViewMenu->GetAction(Live::ActionAlarmOutput)) {
                // Taken anew with each build, unlike the linked buttons' actions, because no link
                // to the button depends on it.
                linked.action = action;
                if (!linked.button) {
                    linked.button = makeButton(nullptr, int(Icon::ToolbarAlarmOutput), false);
                    linked.button->setToolTip(tr("AlarmOutputControl"));
                    connect(linked.button, &QToolButton::clicked, this, &CStreamPlayToolBar::onShowAlarmOutPutDialog);
                }
                // Hidden even when it existed before; layOutForCamera shows it again if the camera
                // has alarm outputs.
                linked.button->hide();
            }
        }
    }
    // Not part of the configuration, so it is made once and not deleted by a later build.
    if (!m_openLock.button) {
        if (QAction* action = m_pLiveViewMenu->GetAction(Live::ActionOpenLock)) {
            m_openLock.action = action;
            m_openLock.button = makeButton(action, int(Icon::ToolbarOpenLock), true);
        }
    }
}

// Two groups are built. The playback controls are made whatever the configuration says; capture,
// clip, zoom and download follow its show flags and are deleted when switched off.
void CStreamPlayToolBar::buildPlaybackButtons()
{
    if (!m_pPlaybackMenu)
        return;
    for (const PlaybackRow& row : kPlaybackControls) {
        Linked& linked = m_playbackButtons[row.action];
        if (linked.button)
            continue;
        if (QAction* action = m_pPlaybackMenu->GetAction(row.action)) {
            linked.action = action;
            linked.button = makeButton(action, int(row.icon), false);
        }
    }
    for (int position = kFirstPlaybackPosition; position <= kLastPlaybackPosition; ++position) {
        // Null where the position holds a code of another kind, so that such a slot neither makes
        // nor deletes anything here.
        const PlaybackRow* row = playbackCode(m_struToolbar.buttonOrder[position]);
        if (!row)
            continue;
        Linked& linked = m_playbackButtons[row->action];
        if (!m_struToolbar.buttonShow[position]) {
            deleteButton(linked);
        } else if (!linked.button) {
            if (QAction* action = m_pPlaybackMenu->GetAction(row->action)) {
                linked.action = action;
                linked.button = makeButton(action, int(row->icon), false);
            }
        }
    }
}

// The early return keeps a second call from making a second button, since all callers run it
// without checking.
void CStreamPlayToolBar::buildAudioRecordButton()
{
    if (m_audioRecord.button || !m_pLiveViewMenu)
        return;
    if (QAction* action = m_pLiveViewMenu->GetAction(Live::ActionAudioRecord)) {
        m_audioRecord.action = action;
        m_audioRecord.button = makeButton(action, int(Icon::ToolbarRecord), false);
    }
}

// The button is a child of the bar, which eventFilter relies on to recognise it. A null or plain
// action is not linked: the button merely gets its icon, and the caller connects the click.
QToolButton* CStreamPlayToolBar::makeButton(QAction* action, int icon, bool fixed)
{
    auto* button = new QToolButton(this);
    if (fixed) {
        button->setFixedSize(kButtonSize, kButtonSize);
    } else {
        button->setMinimumSize(kButtonSize, kButtonSize);
        button->setMaximumSize(kButtonSize, kButtonSize);
    }
    button->setAutoRaise(true);
    // Lets eventFilter see the press and announce it.
    button->installEventFilter(this);
    // Out of sight until a layout places it.
    CAction::SetLinkButtonParked(button, true);
    // qobject_cast gives null for a null action too, so both cases end in the plain branch. The
    // link comes before the icon, because the icon travels through the action to its linked
    // button.
    if (auto* linked = qobject_cast<CAction*>(action)) {
        linked->SetLinkButton(button);
        linked->setLinkButtonIcon(cached(icon));
    } else {
        button->setIcon(cached(icon));
    }
    return button;
}

// The lists and the base still hold the button, and the next layout would hand it on to the base again.
void CStreamPlayToolBar::deleteButton(Linked& linked)
{
    if (!linked.button)
        return;
    // The button leaves the lists and the base class while it still exists; deleting it first
    // would leave them with a dangling pointer.
    QList<QWidget*> gone{linked.button};
    m_listLeftWidgets.removeAll(linked.button);
    m_listRightWidgets.removeAll(linked.button);
    DeleteWidgets(gone);
    if (linked.action && linked.action != m_pLockOperationsAction) {
        m_listLeftActions.removeAll(linked.action);
        m_listRightActions.removeAll(linked.action);
        // Takes the action off the bar only. It belongs to the menu and lives on there.
        DeleteActions({linked.action});
    }
    delete linked.button;
    // Clears the button and the action together, so that the next build sees the entry as not made
    // and later visibility calls pass over it.
    linked = {};
}

// Hides what the next layout must show on purpose. Playback, audio-recording and unlock entries go
// through their actions; the listed live-view buttons are hidden directly, which leaves the menu's
// entries as they are.
void CStreamPlayToolBar::hideEverything()
{
    setActionVisible(m_audioRecord.action, false);
    setActionVisible(m_openLock.action, false);
    for (const Linked& linked : m_playbackButtons)
        setActionVisible(linked.action, false);
    for (const int code : {AlarmOutputButton, ExhaustGasButton, ShieldedAreaButton, FireSourceButton,
                           AccessControlPointButton, LockButton}) {
        if (QToolButton* button = m_buttons[code].button)
            button->hide();
    }
    m_pSeparator->hide();
    for (CTaskMenuMgrBase* menu : {m_pTaskLiveViewMenu.data(), m_pTaskPlaybackMenu.data()}) {
        if (menu)
            menu->HideToolButtons();
    }
}

// Every widget leaves the groups, parked: a linked button shows again only where a layout places it. The live-view
// actions keep the visibility that the menu's states give them, so that the menu and the toolbar agree.
void CStreamPlayToolBar::takeAllOut()
{
    QList<QWidget*> all;
    for (const Linked& linked : m_buttons)
        all << linked.button;
    for (const Linked& linked : m_playbackButtons)
        all << linked.button;
    all << m_audioRecord.button << m_openLock.button << m_pExpandingModeBtn << m_pSeparator;
    // Buttons that were not made are null in the tables and must not reach the base class.
    all.removeAll(nullptr);
    DeleteWidgets(all);
    // The base class is given the old lists first, since after the clearing below nobody would
    // know which actions to take off the bar.
    DeleteActions(m_listRightActions);
    DeleteActions(m_listLeftActions);
    m_listLeftWidgets.clear();
    m_listRightWidgets.clear();
    m_listLeftActions.clear();
    m_listRightActions.clear();
    hideEverything();
}

// Expects empty lists, so takeAllOut must have run. Basic buttons are appended and capability
// buttons prepended, which puts the latter in front and in reverse order of the configuration.
// With basic A, capability X, capability Y and basic B in the configuration, the group reads Y, X,
// separator, A, B.
void CStreamPlayToolBar::layOutForCamera()
{
    m_iCapabilityCount = 0;
    bool basic = false;
    for (std::size_t position = 0; position < ovixzentor::ToolbarStruct::kButtonCount; ++position) {
        const int code = m_struToolbar.buttonOrder[position];
        const bool wanted = m_struToolbar.buttonShow[position];
        // The stop and PTZ buttons get no place in this layout, even when the configuration wants
        // them.
        if (!isCode(code) || code == StopButton || code == PtzButton)
            continue;
        Linked& linked = m_buttons[code];
        const CodeRow* row = liveCode(code);
        // Null rows are not basic: the lock and the alarm output fall through to the flag check
        // below.
        const bool isBasic = row && row->cameraFlag == 0;
        if (isBasic) {
            if (linked.button && wanted) {
                place(m_listRightWidgets, m_listRightActions, linked, false);
                basic = true;
            }
            continue;
        }

        // The two buttons without a row get their flag here. Anything else, such as a playback
        // code, yields 0 and is skipped.
        const int flag = row                         ? row->cameraFlag
                         : code == LockButton        ? int(Info::LockOperations)
                         : code == AlarmOutputButton ? int(Info::AlarmOutput)
                                                     : 0;
        if (flag == 0)
            continue;
        // The fire-source button needs more than the camera's flag: the window must have switched
        // it on through SetFireSourceInfoVisible.
        const bool switchedOff = code == FireSourceButton && !m_bFireSourceInfoVisible;
        if (linked.button && wanted && m_struCameraInfo.has(flag) && !switchedOff) {
            // Counts the buttons at the front of the group, which gives the separator's index
            // further down.
            ++m_iCapabilityCount;
            place(m_listRightWidgets, m_listRightActions, linked, true);
            // A linked button is shown by its action. The lock and alarm-output buttons have no
            // link, and hideEverything has hidden them, so they are shown here.
            if (!CAction::LinkedAction(linked.button))
                linked.button->show();
            if (code == FireSourceButton) {
                if (!m_pFireInfoMenu) {
                    m_pFireInfoMenu = new OvixGUIToolkit::CMenu(this);
                    m_pFireInfoMenu->installEventFilter(this);
                }
                // The menu is reused between layouts; without clearing, the entry of an earlier
                // build could remain.
                m_pFireInfoMenu->clear();
                m_pFireInfoMenu->addAction(linked.action);
            } else if (code == LockButton) {
                // Filled anew with each layout, because the entries depend on the camera's lock
                // flags.
                fillLockMenu();
                // Gives the lock action its submenu, so that the entry which stands for the button
                // opens the same locks.
                m_pLockOperationsAction->setMenu(m_pLockMenu);
            } else if (code == AlarmOutputButton) {
                setActionVisible(linked.action, false);
            }
        } else if (code == TrackingButton && linked.button) {
            setActionVisible(linked.action, false);
            LOG_DEBUG("m_pTrackToolBtn setVisible false");
        }
    }
    // A separator makes sense only between two groups, so both must have at least one button.
    if (m_iCapabilityCount >= 1 && basic) {
        m_pSeparator->show();
        // With two capability buttons at indexes 0 and 1 the separator goes in at 2, before the
        // first basic one. The actions take their placeholder at the same index to stay parallel.
        m_listRightWidgets.insert(m_iCapabilityCount, m_pSeparator);
        m_listRightActions.insert(m_iCapabilityCount, m_pSeparatorAction);
    }
    // The unlock entry is the menu's too, and shows as long as the window offers the electric lock.
    if (m_openLock.button)
        setActionVisible(m_openLock.action, m_bOpenLockVisible);
    handOver();
}

// Puts the playback controls on the left and the configured buttons on the right, with the way
// back to the live view last.
void CStreamPlayToolBar::layOutPlayback(bool reversePlayback, bool speedControlDisabled)
{
    // On the bar the slow control comes before the fast one.
    constexpr Playback::PlaybackActionType kLeftGroup[] = {
        Playback::ActionReversePlay, Playback::ActionPlay,
        Playback::ActionPause,       Playback::ActionStop,
        Playback::ActionSlowForward, Playback::ActionFastForward,
        Playback::ActionSingleFrame, Playback::ActionSingleFrameReverse,
    };
    for (const Playback::PlaybackActionType action : kLeftGroup) {
        Linked& linked = m_playbackButtons[action];
        const bool reverse = action == Playback::ActionReversePlay || action == Playback::ActionSingleFrameReverse;
        // Reverse play and reverse single frame are left out altogether when the records cannot be
        // played backwards.
        if ((reverse && !reversePlayback) || !linked.button)
            continue;
        place(m_listLeftWidgets, m_listLeftActions, linked, false);
        const bool speedControl = action == Playback::ActionReversePlay || action == Playback::ActionPlay
                                  || action == Playback::ActionSlowForward || action == Playback::ActionFastForward;
        // With speed control disabled the reverse, play, slow and fast buttons keep their place
        // but are hidden, while pause, stop and the single frames show. Everything is set
        // explicitly, since hideEverything has switched these actions off.
        setActionVisible(linked.action, !(speedControl && speedControlDisabled));
    }

    // Runs through the positions rather than the table, so that the buttons stand in the
    // operator's order.
    for (int position = kFirstPlaybackPosition; position <= kLastPlaybackPosition; ++position) {
        const PlaybackRow* row = playbackCode(m_struToolbar.buttonOrder[position]);
        Linked* linked = row ? &m_playbackButtons[row->action] : nullptr;
        if (linked && linked->button && m_struToolbar.buttonShow[position])
            place(m_listRightWidgets, m_listRightActions, *linked, false);
    }
    // hideEverything has hidden these actions, and placing alone does not bring them back. Each of
    // the four codes has a row, so the result can be used unchecked; a deleted button's action is
    // null and is passed over.
    for (const int code : {PlaybackScreenshotButton, PlaybackClipButton, PlaybackZoomButton, PlaybackDownloadButton})
        setActionVisible(m_playbackButtons[playbackCode(code)->action].action, true);

    Linked& live = m_playbackButtons[Playback::ActionSwitchToLiveView];
    if (live.button) {
        place(m_listRightWidgets, m_listRightActions, live, false);
        live.action->setVisible(true);
    }
    if (auto* fisheye = qobject_cast<CAction*>(m_buttons[FisheyeButton].action))
        fisheye->setLinkButtonIcon(cached(int(Icon::ToolbarFisheye)));
    if (m_pExpandingModeBtn)
        m_pExpandingModeBtn->hide();
}

// Shows the expanding mode on the left, and the screenshot and fisheye buttons on the right if the
// configuration has let them be made.
void CStreamPlayToolBar::layOutFisheye()
{
    if (m_pExpandingModeBtn) {
        m_listLeftWidgets << m_pExpandingModeBtn;
        // The button has no action, so the invisible placeholder keeps the left lists equally
        // long.
        m_listLeftActions << m_pSeparatorAction;
        m_pExpandingModeBtn->show();
    }
    Linked& screenshot = m_buttons[ScreenshotButton];
    if (screenshot.button) {
        place(m_listRightWidgets, m_listRightActions, screenshot, false);
        screenshot.action->setVisible(true);
    }
    Linked& fisheye = m_buttons[FisheyeButton];
    if (fisheye.button) {
        place(m_listRightWidgets, m_listRightActions, fisheye, false);
        fisheye.action->setVisible(true);
        // Another icon marks that the view is on; SetPlayType and layOutPlayback put the normal
        // one back.
        if (auto* linked = qobject_cast<CAction*>(fisheye.action))
            linked->setLinkButtonIcon(cached(int(Icon::ToolbarFisheyeView)));
    }
}

// Adds the button and its action at the same end of their lists, so that both hold the same
// position. A button that was not made adds nothing, and one without an action gets the invisible
// placeholder.
void CStreamPlayToolBar::place(QList<QWidget*>& widgets, QList<QAction*>& actions, Linked& linked, bool atFront)
{
    if (!linked.button)
        return;
    QAction* action = linked.action ? linked.action : m_pSeparatorAction;
    if (atFront) {
        widgets.prepend(linked.button);
        actions.prepend(action);
    } else {
        widgets << linked.button;
        actions << action;
    }
}

// The stop, screenshot and recording buttons stand where the configuration's first three are, and the instant
// playback where its seventh is, whatever buttons the operator has put there.
void CStreamPlayToolBar::layOutTaskLiveView()
{
    // The numbers are zero-based positions in buttonShow: 0, 1 and 2 are the first three, 6 is the
    // seventh.
    constexpr std::pair<TaskLiveviewMenu, std::size_t> kPlaces[] = {{TaskLiveviewMenu::StopLiveView, 0},
                                                                    {TaskLiveviewMenu::Screenshot, 1},
                                                                    {TaskLiveviewMenu::Record, 2},
                                                                    {TaskLiveviewMenu::InstantPlayback, 6}};
    for (const auto& [type, position] : kPlaces) {
        if (m_struToolbar.buttonShow[position])
            placeTaskButton(m_pTaskLiveViewMenu, int(type), m_listRightWidgets, m_listRightActions);
    }
}

// The controls of the records on the left, the way back to the live view on the right.
void CStreamPlayToolBar::layOutTaskPlayback()
{
    // Walks the enumeration from Pause to Record, so the order of its values is the order on the
    // bar. A type without a button is skipped by placeTaskButton.
    for (int type = int(TaskPlaybackMenu::Pause); type <= int(TaskPlaybackMenu::Record); ++type)
        placeTaskButton(m_pTaskPlaybackMenu, type, m_listLeftWidgets, m_listLeftActions);
    placeTaskButton(m_pTaskPlaybackMenu, int(TaskPlaybackMenu::SwitchToLiveView), m_listRightWidgets,
                    m_listRightActions);
}

// Borrows a button from a task menu manager and reports whether there was one. A null manager
// counts as having none.
bool CStreamPlayToolBar::placeTaskButton(CTaskMenuMgrBase* menu, int type, QList<QWidget*>& widgets,
                                         QList<QAction*>& actions)
{
    QToolButton* button = menu ? menu->GetToolButton(type) : nullptr;
    if (!button)
        return false;
    // The manager made the button, perhaps under another parent, and it must be the bar's child to
    // be laid out here. Qt hides a widget that changes its parent, hence the show() further down.
    if (button->parent() != this)
        button->setParent(this);
    widgets << button;
    actions << menu->GetAction(type);
    button->show();
    return true;
}

// Chooses the entries by the camera's flags, and two locks take precedence over the door
// functions. A camera with both kinds of flag therefore gets lock 1 and lock 2 and none of the
// door entries.
void CStreamPlayToolBar::fillLockMenu()
{
    if (!m_pLockMenu) {
        m_pLockMenu = new OvixGUIToolkit::CMenu(this);
        m_pLockMenu->installEventFilter(this);
    }
    // The entries belong to the live-view menu, so clearing takes them out without deleting them.
    m_pLockMenu->clear();
    // With show set the entry is made visible whatever its state; otherwise it keeps the
    // visibility that the menu gave it. An action that the menu lacks is left out.
    const auto add = [this](Live::LiveViewActionType type, bool show) {
        if (QAction* action = m_pLiveViewMenu ? m_pLiveViewMenu->GetAction(type) : nullptr) {
            m_pLockMenu->addAction(action);
            if (show)
                action->setVisible(true);
        }
    };
    if (m_struCameraInfo.has(Info::TwoLocks)) {
        add(Live::ActionLock1, true);
        add(Live::ActionLock2, true);
    } else if (m_struCameraInfo.has(Info::DoorAlwaysOpen) || m_struCameraInfo.has(Info::DoorResume)) {
        // The four door entries are added with false, so one that the menu has hidden stays hidden
        // here.
        for (const auto type :
             {Live::ActionLockOpen, Live::ActionLockClose, Live::ActionLockAlwaysOpen, Live::ActionLockRecovery})
            add(type, false);
    } else {
        // A camera with neither kind of flag has a single lock.
        add(Live::ActionLock1, true);
    }
}

// The last step of a layout: the base class takes widgets and actions first and arranges them once
// both are complete. The lists are kept afterwards, because takeAllOut needs them to take the
// actions off again.
void CStreamPlayToolBar::handOver()
{
    AddWidgets(Left, m_listLeftWidgets);
    AddWidgets(Right, m_listRightWidgets);
    AddActions(m_listLeftActions, m_listRightActions);
    LayoutAll();
}

void CStreamPlayToolBar::OnShowPlaybackRelayMenu()
{
    if (!m_pGotoPlaybackBtn || !m_pInstantPlaybackMenu)
        return;
    // Raised before exec, which returns only after the menu has closed; eventFilter lowers it when
    // the menu hides.
    m_bPopupShown = 1;
    LOG_INFO("m_pGotoPlaybackBtn geometry x is %d ,geometry y is %d", m_pGotoPlaybackBtn->geometry().x(),
             m_pGotoPlaybackBtn->geometry().y());
    QPoint point = below(m_pGotoPlaybackBtn);
    LOG_INFO("m_pGotoPlaybackBtn point.x is %d ,point.y is %d", point.x(), point.y());
    const QRect screen = QApplication::desktop()->screenGeometry(m_pGotoPlaybackBtn);
    // Keeps the menu's corner on the button's own screen. On a screen from 0 with a width of 1920
    // the largest x is 1919, so 1950 becomes 1919. Adding screen.left() makes this hold for a
    // second screen too.
    point.setX(std::clamp(point.x(), screen.left(), screen.left() + screen.width() - 1));
    point.setY(std::clamp(point.y(), screen.top(), screen.top() + screen.height() - 1));
    static_cast<QMenu*>(m_pInstantPlaybackMenu.data())->exec(point);
}

void CStreamPlayToolBar::onShowStreamTypeMenu()
{
    if (!m_pStreamTypeBtn || !m_pStreamTypeMenu)
        return;
    // Lowered by the same Hide handling in eventFilter as for the instant-playback menu.
    m_bPopupShown = 1;
    LOG_INFO("m_pStreamTypeBtn geometry x is %d ,geometry y is %d", m_pStreamTypeBtn->geometry().x(),
             m_pStreamTypeBtn->geometry().y());
    const QPoint point = below(m_pStreamTypeBtn);
    LOG_INFO("m_pStreamTypeBtn point.x is %d ,point.y is %d", point.x(), point.y());
    // The mark is to stand at the stream that plays now, which may have changed since the menu last opened.
    if (m_pLiveViewMenu)
        m_pLiveViewMenu->UpdateStreamChecked();
    static_cast<QMenu*>(m_pStreamTypeMenu.data())->exec(point);
}

void CStreamPlayToolBar::onMenuAboutToHide()
{
    m_bPopupShown = 0;
}

// Opens the panel, or refreshes it if it is open already, which SetCameraDeviceData uses when the
// device changes. Without the button there is nothing to anchor it to, so nothing happens.
void CStreamPlayToolBar::onShowAlarmOutPutDialog()
{
    QToolButton* button = m_buttons[AlarmOutputButton].button;
    if (!button)
        return;
    m_bPopupShown = 1;
    // Made at the first use and then kept, so the signals below are connected just once.
    if (!m_pAlarmIOControlDialog) {
        m_pAlarmIOControlDialog = new OvixPlayWindow::CAlarmIOControlWidget(this);
        m_pAlarmIOControlDialog->setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
        m_pAlarmIOControlDialog->installEventFilter(this);
        m_pAlarmIOControlDialog->setMouseTracking(true);
        connect(m_pAlarmIOControlDialog, &OvixPlayWindow::CAlarmIOControlWidget::signalOpenAudio, this,
                &CStreamPlayToolBar::signalOpenAudio);
        connect(m_pAlarmIOControlDialog, &OvixPlayWindow::CAlarmIOControlWidget::signalOpenLight, this,
                &CStreamPlayToolBar::signalOpenLight);
        // The opposite direction to the two connections above: these signals of the bar reach the
        // panel.
        connect(this, &CStreamPlayToolBar::signalHideAudio, m_pAlarmIOControlDialog,
                &OvixPlayWindow::CAlarmIOControlWidget::onHideAudio);
        connect(this, &CStreamPlayToolBar::signalHideLight, m_pAlarmIOControlDialog,
                &OvixPlayWindow::CAlarmIOControlWidget::onHideLight);
    }
    m_pAlarmIOControlDialog->setFocus();
    // The rows decide the panel's height, and so where it fits.
    m_pAlarmIOControlDialog->SetDeviceID(m_struCameraInfo.deviceId);
    m_pAlarmIOControlDialog->UpdateAlarmOutputList(m_struCameraInfo.has(Info::AudibleWarningOutput),
                                                   m_struCameraInfo.has(Info::LightOutput));
    // Where the bar has no room for the bell, the panel opens from the menu that offers it in its place.
    const QWidget* anchor = OverflowWidgets().contains(button) ? static_cast<QWidget*>(ExtensionButton()) : button;
    // The anchor's geometry is in the bar's coordinates, so it is the bar that maps it to the
    // screen.
    QPoint point = mapToGlobal(anchor->geometry().bottomLeft());
    const QRect fitted = OvixGUIToolkit::GetAvailableGeometry(QRect(point, m_pAlarmIOControlDialog->size()), this);
    // Where the panel does not fit below the button, it goes above the toolbar.
    if (fitted.topLeft() != point)
        point = fitted.topLeft() - QPoint(0, height());
    // If, for example, the fitted rectangle starts at y 840 and the bar is 30 high, the panel
    // opens at 810 and leaves the bar uncovered.
    m_pAlarmIOControlDialog->move(point);
    m_pAlarmIOControlDialog->show();
}

// The menu exists once a layout has placed the lock button, so before that the click has no
// effect.
void CStreamPlayToolBar::onShowClockMenu()
{
    if (m_buttons[LockButton].button && m_pLockMenu)
        runMenu(m_pLockMenu, m_buttons[LockButton].button, true);
}

void CStreamPlayToolBar::onShowFireInfoMenu()
{
    if (m_buttons[FireSourceButton].button && m_pFireInfoMenu)
        runMenu(m_pFireInfoMenu, m_buttons[FireSourceButton].button, true);
}

// Blocks until the menu closes. With keepFocus the menu opens without activating, so that the
// window beneath keeps the keyboard focus; the flags have to be set before exec shows the menu.
void CStreamPlayToolBar::runMenu(QMenu* menu, const QWidget* button, bool keepFocus)
{
    m_bPopupShown = 1;
    if (keepFocus) {
        menu->setWindowFlag(Qt::WindowDoesNotAcceptFocus);
        menu->setAttribute(Qt::WA_ShowWithoutActivating);
    }
    menu->exec(below(button));
}

QPoint CStreamPlayToolBar::below(const QWidget* button) const
{
    // A button 25 high covers rows 0 to 24, so the menu starts at row 26 and leaves one row free.
    return button->mapToGlobal(QPoint(0, button->height() + 1));
}

// Serves three kinds of watched objects: popup menus, whose closing lowers the popup mark; the
// alarm panel, which closes when the pointer or the activation leaves it; and the bar's own
// buttons, whose press is announced to the window. Menu and button events pass on to the base
// class, while the handled panel events end here.
bool CStreamPlayToolBar::eventFilter(QObject* watched, QEvent* event)
{
    const bool menu = watched == m_pStreamTypeMenu || watched == m_pInstantPlaybackMenu || watched == m_pLockMenu;
    if ((menu && event->type() == QEvent::Hide)
        || (watched == m_pFireInfoMenu && (event->type() == QEvent::Hide || event->type() == QEvent::HideToParent))) {
        // The mark is lowered before the signal, so that whoever hides the bar in answer no longer
        // finds a popup open.
        m_bPopupShown = 0;
        emit signalHideToolBarAndTopWidget();
    }

    // While the panel reports that it is switching, its leave and deactivate events are not
    // handled here, so they do not close it.
    if (watched == m_pAlarmIOControlDialog && !m_pAlarmIOControlDialog->IsSwitching()) {
        LOG_DEBUG("m_pAlarmIOControlDialog event type is %d", int(event->type()));
        switch (event->type()) {
        case QEvent::Enter:
            m_pAlarmIOControlDialog->raise();
            return true;
        // The pointer has gone, so the panel closes and the bar alone is asked to hide; losing the
        // activation, below, asks for the top widget to go as well.
        case QEvent::Leave:
            m_bPopupShown = 0;
            m_pAlarmIOControlDialog->hide();
            emit signalHideToolBar();
            return true;
        case QEvent::WindowDeactivate:
            m_bPopupShown = 0;
            m_pAlarmIOControlDialog->hide();
            emit signalHideToolBarAndTopWidget();
            return true;
        default:
            break;
        }
    }

    // These open something rather than trigger a command at once.
    if (event->type() == QEvent::MouseButtonPress && watched != m_pStreamTypeBtn
        && watched != m_buttons[AlarmOutputButton].button && watched != m_buttons[LockButton].button
        && watched != m_pExpandingModeBtn && qobject_cast<QToolButton*>(watched)
        && static_cast<QWidget*>(watched)->parentWidget() == this)
        emit SignalToolButtonPressed();
    // The press is announced but not consumed here; the base class decides whether it goes on to
    // the button.
    return CPlayWndToolBar::eventFilter(watched, event);
}
