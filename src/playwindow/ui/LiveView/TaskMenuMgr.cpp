#include "TaskMenuMgr.h"

#include <OvixGUIToolkit/menus/Action.h>
#include <OvixGUIToolkit/menus/Menu.h>
#include <ScreenModelKit/LogicIcon.h>

#include <QToolButton>

using OvixGUIToolkit::CAction;
using OvixGUIToolkit::CMenu;
using OvixPlayWindow::ActionIcons;
using OvixPlayWindow::TwoStateLook;

namespace {

constexpr int kButtonSize = 25;

constexpr char kStopIcon[] = ":/OvixZentor/Menu/Images/Public/Menu/Stop_nor.svg";
constexpr char kSnapshotIcon[] = ":/OvixZentor/Menu/Images/Public/Menu/Snapshot_nor.svg";
constexpr char kRecordIcon[] = ":/OvixZentor/Menu/Images/Public/Menu/Record_nor.svg";
constexpr char kSoundOffIcon[] = ":/OvixZentor/Menu/Images/Public/Menu/VolumeClose_nor.svg";
constexpr char kSoundOnIcon[] = ":/OvixZentor/Menu/Images/Public/Menu/VolumeOpen_nor.svg";
// The names of the resources as they stand.
constexpr char kReplayIcon[] = ":/OvixZentor/Menu/Images/Public/Menu/InstanReplay_nor.svg";
constexpr char kPauseIcon[] = ":/OvixZentor/Menu/Images/Public/Menu/Pause_nor.svg";
constexpr char kPlayIcon[] = ":/OvixZentor/Menu/Images/Public/Menu/Play_nor.svg";
constexpr char kSlowIcon[] = ":/OvixZentor/Menu/Images/Public/Menu/PlaySlow_nor.svg";
constexpr char kFastIcon[] = ":/OvixZentor/Menu/Images/Public/Menu/PlayFast_nor.svg";
constexpr char kFrameIcon[] = ":/OvixZentor/Menu/Images/Public/Menu/ForwardPlay_nor.svg";
constexpr char kStopButton[] = ":/OvixZentor/Toolbar/Images/Public/Control/Toolbar/Stop_nor.svg";
constexpr char kSnapshotButton[] = ":/OvixZentor/Toolbar/Images/Public/Control/Toolbar/Snapshot_nor.svg";
constexpr char kRecordButton[] = ":/OvixZentor/Toolbar/Images/Public/Control/Toolbar/Record_nor.svg";
constexpr char kReplayButton[] = ":/OvixZentor/Toolbar/Images/Public/Control/Toolbar/InstantReplay_nor.svg";
constexpr char kPauseButton[] = ":/OvixZentor/Toolbar/Images/Public/Control/Toolbar/Pause_nor.svg";
constexpr char kPlayButton[] = ":/OvixZentor/Toolbar/Images/Public/Control/Toolbar/Play_nor.svg";
constexpr char kSlowButton[] = ":/OvixZentor/Toolbar/Images/Public/Control/Toolbar/SpeedSlowy_nor.svg";
constexpr char kFastButton[] = ":/OvixZentor/Toolbar/Images/Public/Control/Toolbar/SpeedFast_nor.svg";
constexpr char kFrameButton[] = ":/OvixZentor/Toolbar/Images/Public/Control/Toolbar/FrameView_nor.svg";

constexpr TwoStateLook kSoundLook{QT_TR_NOOP("CloseVoice"), {kSoundOnIcon}};
constexpr TwoStateLook kPauseLook{QT_TR_NOOP("Play"), {kPlayIcon, kPlayButton}};

using Live = TaskLiveviewMenu;
using Played = TaskPlaybackMenu;

// In the order of the menu.
const CTaskMenuMgrBase::Row kLiveRows[] = {
    {int(Live::StopLiveView), QT_TR_NOOP("StopLiveView"), kStopIcon, kStopButton, nullptr},
    {int(Live::Screenshot), QT_TR_NOOP("Screenshot"), kSnapshotIcon, kSnapshotButton, nullptr},
    {int(Live::Record), QT_TR_NOOP("StartRecording"), kRecordIcon, kRecordButton, &OvixPlayWindow::kRecordingLook},
    {int(Live::Audio), QT_TR_NOOP("AudioOn"), kSoundOffIcon, nullptr, &kSoundLook},
    {int(Live::InstantPlayback), QT_TR_NOOP("SwitchToInstantPlayback"), kReplayIcon, kReplayButton, nullptr},
};

struct Duration {
    Live type;
    const char* pattern;
    int count;
    int seconds;
};

constexpr int kMinute = 60;

constexpr Duration kDurations[] = {
    {Live::InstantPlayback30s, QT_TR_NOOP("%1s"), 30, 30},
    {Live::InstantPlayback1m, QT_TR_NOOP("%1m"), 1, kMinute},
    {Live::InstantPlayback3m, QT_TR_NOOP("%1m"), 3, 3 * kMinute},
    {Live::InstantPlayback5m, QT_TR_NOOP("%1m"), 5, 5 * kMinute},
    {Live::InstantPlayback8m, QT_TR_NOOP("%1m"), 8, 8 * kMinute},
    {Live::InstantPlayback10m, QT_TR_NOOP("%1m"), 10, 10 * kMinute},
};

const CTaskMenuMgrBase::Row kPlaybackRows[] = {
    {int(Played::Pause), QT_TR_NOOP("Pause"), kPauseIcon, kPauseButton, &kPauseLook},
    {int(Played::Stop), QT_TR_NOOP("Stop"), kStopIcon, kStopButton, nullptr},
    {int(Played::SlowForward), QT_TR_NOOP("SlowForward"), kSlowIcon, kSlowButton, nullptr},
    {int(Played::FastForward), QT_TR_NOOP("FastForward"), kFastIcon, kFastButton, nullptr},
    {int(Played::SingleFrame), QT_TR_NOOP("SingleFrame"), kFrameIcon, kFrameButton, nullptr},
    {int(Played::Screenshot), QT_TR_NOOP("Screenshot"), kSnapshotIcon, kSnapshotButton, nullptr},
    {int(Played::Record), QT_TR_NOOP("StartRecording"), kRecordIcon, kRecordButton, &OvixPlayWindow::kRecordingLook},
    {int(Played::Audio), QT_TR_NOOP("AudioOn"), kSoundOffIcon, nullptr, &kSoundLook},
    {int(Played::SwitchToLiveView), QT_TR_NOOP("SwitchToLiveView"), kReplayIcon, kReplayButton, nullptr},
};

template <std::size_t N> const CTaskMenuMgrBase::Row* findRow(const CTaskMenuMgrBase::Row (&rows)[N], int type)
{
    for (const auto& row : rows) {
        if (row.type == type)
            return &row;
    }
    return nullptr;
}

} // namespace

CTaskMenuMgrBase::CTaskMenuMgrBase(QWidget* parent) : QObject(parent), m_pParent(parent), m_pMenu(new CMenu(parent)) {}

CAction* CTaskMenuMgrBase::addAction(const Row& row)
{
    auto* action = new CAction(ScreenModelKit::CLogicIcon::GetIcon(row.menuIcon), tr(row.key), m_pParent);
    if (row.buttonIcon) {
        auto* button = new QToolButton(m_pParent);
        button->setFixedSize(kButtonSize, kButtonSize);
        action->SetLinkButton(button);
        action->setLinkButtonIcon(ScreenModelKit::CLogicIcon::GetIcon(row.buttonIcon));
        button->hide();
        m_mapToolButton.insert(row.type, button);
    }
    addEntry(row.type, action, *m_pMenu);
    return action;
}

void CTaskMenuMgrBase::addEntry(int type, CAction* action, QMenu& menu)
{
    connect(action, &QAction::triggered, this, &CTaskMenuMgrBase::onActionTriggered);
    menu.addAction(action);
    m_mapAction.insert(type, action);
}

void CTaskMenuMgrBase::ShowPopupMenu(const QPoint& global)
{
    if (m_pMenu)
        m_pMenu->exec(global);
}

void CTaskMenuMgrBase::SetActionState(int type, bool alternate)
{
    CAction* action = m_mapAction.value(type);
    const Row* row = rowOf(type);
    if (!action || !row || !row->look)
        return;
    const ActionIcons first{row->menuIcon, row->buttonIcon};
    OvixPlayWindow::ShowFace(*action, tr(alternate ? row->look->onKey : row->key), alternate ? row->look->on : first);
}

QAction* CTaskMenuMgrBase::GetAction(int type) const
{
    return m_mapAction.value(type);
}

QToolButton* CTaskMenuMgrBase::GetToolButton(int type) const
{
    return m_mapToolButton.value(type);
}

void CTaskMenuMgrBase::HideToolButtons()
{
    for (QToolButton* button : m_mapToolButton)
        button->hide();
}

void CTaskMenuMgrBase::AppendExtraAction(QAction* action)
{
    if (!m_pMenu || !action)
        return;
    m_pMenu->removeAction(action);
    m_pMenu->addAction(action);
}

void CTaskMenuMgrBase::onActionTriggered()
{
    const auto* action = qobject_cast<QAction*>(sender());
    if (!action)
        return;
    for (auto entry = m_mapAction.cbegin(); entry != m_mapAction.cend(); ++entry) {
        if (entry.value() == action) {
            report(entry.key());
            return;
        }
    }
}

TaskLiveviewMenuMgr::TaskLiveviewMenuMgr(QWidget* parent, bool withInstantPlayback) : CTaskMenuMgrBase(parent)
{
    qRegisterMetaType<TaskLiveviewMenu>();
    for (const Row& row : kLiveRows) {
        const bool instant = row.type == int(TaskMenu::InstantPlayback);
        if (instant && !withInstantPlayback)
            continue;
        if (!instant) {
            addAction(row);
            continue;
        }
        // The durations are there before the entry that opens them.
        m_pInstantMenu = new CMenu(m_pMenu);
        for (const Duration& duration : kDurations)
            addEntry(int(duration.type), new CAction(tr(duration.pattern).arg(duration.count), m_pMenu),
                     *m_pInstantMenu);
        addAction(row)->setMenu(m_pInstantMenu);
        connect(m_mapToolButton.value(row.type), &QToolButton::clicked, this,
                &TaskLiveviewMenuMgr::onInstantBtnClicked);
    }
}

int TaskLiveviewMenuMgr::SecondsBackOf(TaskMenu type)
{
    for (const Duration& duration : kDurations) {
        if (duration.type == type)
            return duration.seconds;
    }
    return 0;
}

const CTaskMenuMgrBase::Row* TaskLiveviewMenuMgr::rowOf(int type) const
{
    return findRow(kLiveRows, type);
}

void TaskLiveviewMenuMgr::onInstantBtnClicked()
{
    if (const QToolButton* button = GetToolButton(int(TaskMenu::InstantPlayback)))
        m_pInstantMenu->exec(button->mapToGlobal(QPoint(0, button->height() + 1)));
}

TaskPlaybackMenuMgr::TaskPlaybackMenuMgr(QWidget* parent) : CTaskMenuMgrBase(parent)
{
    qRegisterMetaType<TaskPlaybackMenu>();
    for (const Row& row : kPlaybackRows)
        addAction(row);
}

const CTaskMenuMgrBase::Row* TaskPlaybackMenuMgr::rowOf(int type) const
{
    return findRow(kPlaybackRows, type);
}
