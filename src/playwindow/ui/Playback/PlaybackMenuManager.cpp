#include "PlaybackMenuManager.h"

#include "ConvertPlaybackMenuWidget.h"
#include "PrecisePositionMenuWidget.h"

#include <OvixGUIToolkit/core/IconManager.h>
#include <OvixGUIToolkit/menus/Action.h>
#include <ScreenModelKit/LogicIcon.h>

#include <QCursor>

namespace OvixPlayWindow {
namespace {

using OvixGUIToolkit::CAction;
using Icon = OvixGUIToolkit::IconCacheType;
using Param = PlaybackMenuParam;

constexpr char kRecordIcon[] = ":/OvixZentor/Menu/Images/Public/Menu/Record_nor.svg";
constexpr char kRecordStopIcon[] = ":/OvixZentor/Menu/Images/Public/Menu/RecordStop_nor.svg";
constexpr char kRecordButton[] = ":/OvixZentor/Toolbar/Images/Public/Control/Toolbar/Record_nor.svg";
constexpr char kRecordStopButton[] = ":/OvixZentor/Toolbar/Images/Public/Control/Toolbar/RecordStop_sli.svg";
constexpr char kZoomIcon[] = ":/OvixZentor/Menu/Images/Public/Menu/EZoom_nor.svg";
constexpr char kZoomButton[] = ":/OvixZentor/Toolbar/Images/Public/Control/Toolbar/EZoom_nor.svg";
constexpr char kZoomOnButton[] = ":/OvixZentor/Toolbar/Images/Public/Control/Toolbar/EZoom_sli.svg";
constexpr char kSoundOpenIcon[] = ":/OvixZentor/Menu/Images/Public/Menu/VolumeOpen_nor.svg";
constexpr char kSoundCloseIcon[] = ":/OvixZentor/Menu/Images/Public/Menu/VolumeClose_nor.svg";
constexpr char kCondoraIcon[] = ":/OvixZentor/Icon/Images/Public/Icon/Condora.png";
constexpr char kCondoraExpandIcon[] = ":/OvixZentor/Icon/Images/Public/Icon/CondoraExpand.png";
constexpr char kPrivacyIcon[] = ":/OvixZentor/Menu/Images/Public/Menu/Reverse_Privacy_nor.svg";
constexpr char kPrivacyOffIcon[] = ":/OvixZentor/Menu/Images/Public/Menu/Reverse_Privacy_dis.svg";

constexpr char kPrivacyOnKey[] = QT_TR_NOOP("Ovix-Zentor_Client.6312763ed7454cbead2986cfbbf84aac.name");
constexpr char kPrivacyOffKey[] = QT_TR_NOOP("Ovix-Zentor_Client.701c741e58984decb9f57c2cfcf36cad.name");

struct Row {
    Param::PlaybackActionType type;
    const char* key;
    Icon icon;
};

// The plain entries of the first step, in the order of the menu.
constexpr Row kControlRows[] = {
    {Param::ActionReversePlay, QT_TR_NOOP("BackPlay"), Icon::BackPlay},
    {Param::ActionPlay, QT_TR_NOOP("Play"), Icon::Play},
    {Param::ActionPause, QT_TR_NOOP("Pause"), Icon::Pause},
    {Param::ActionStop, QT_TR_NOOP("Stop"), Icon::Stop},
    {Param::ActionFastForward, QT_TR_NOOP("FastForward"), Icon::FastForward},
    {Param::ActionSlowForward, QT_TR_NOOP("SlowForward"), Icon::SlowForward},
    {Param::ActionSingleFrame, QT_TR_NOOP("SingleFrame"), Icon::SingleFrame},
    {Param::ActionSingleFrameReverse, QT_TR_NOOP("SingleFrameReverse"), Icon::SingleFrameReverse},
};

constexpr Row kTagRows[] = {
    {Param::ActionAddDefaultTag, QT_TR_NOOP("AddDefaultTag"), Icon::AddDefaultTag},
    {Param::ActionAddCustomTag, QT_TR_NOOP("AddCustomTag"), Icon::AddCustomTag},
    {Param::ActionEditTag, QT_TR_NOOP("EditTag"), Icon::EditTag},
};

constexpr Row kCaptureRows[] = {
    {Param::ActionPrintSnapshot, QT_TR_NOOP("PrintSnapshot"), Icon::None},
    {Param::ActionEmailCapture, QT_TR_NOOP("SendCaptureFileEmail"), Icon::None},
    {Param::ActionCustomCapture, QT_TR_NOOP("CustomCapture"), Icon::None},
};

constexpr Row kVcaRows[] = {
    {Param::ActionMotionDetection, QT_TR_NOOP("EnableMotionDetection"), Icon::MotionDetection},
    {Param::ActionTraversingPlane, QT_TR_NOOP("EnableTraversingPlane"), Icon::TraversingPlane},
    {Param::ActionIntrusionDetection, QT_TR_NOOP("EnableIntrusionDetection"), Icon::IntrusionDetection},
    {Param::ActionVcaConfig, QT_TR_NOOP("VCAConfig"), Icon::VcaConfig},
};

QIcon cached(Icon type)
{
    return OvixGUIToolkit::CIconManager::Instance()->GetIconCacheByType(type);
}

QIcon resource(const char* path)
{
    return ScreenModelKit::CLogicIcon::GetIcon(path);
}

// Sub-menu entries that report through their own connection, not through the menu's.
bool reportsByItself(Param::PlaybackActionType type)
{
    return (type >= Param::ActionAddDefaultTag && type <= Param::ActionEditTag)
           || (type >= Param::ActionMotionDetection && type <= Param::ActionVcaConfig);
}

} // namespace

CPlaybackMenuManager::CPlaybackMenuManager(QWidget* parent) : CBasePlayWndMenu(parent)
{
    qRegisterMetaType<PlaybackMenuParam>("OvixPlayWindow::PlaybackMenuParam");
    connect(this, &QMenu::triggered, this, &CPlaybackMenuManager::OnActionTriggered);
}

void CPlaybackMenuManager::InitMenu(QList<ActionType>& types)
{
    const auto listed = [&types](ActionType type) { return types.contains(type); };
    for (const Row& row : kControlRows) {
        if (listed(row.type))
            append(row.type, cached(row.icon), row.key);
    }
    SetActionVisible(Param::ActionPause, false);

    if (listed(Param::ActionDigitalZoom)) {
        append(Param::ActionDigitalZoom, {}, nullptr);
        SetDigitalZoomActionState(false);
        find(Param::ActionDigitalZoom)->setIcon(cached(Icon::DigitalZoom));
    }
    if (listed(Param::ActionTemperatureInfo)) {
        CAction* temperature =
            append(Param::ActionTemperatureInfo, cached(Icon::PlaybackTemperatureInfo), "ShowTemperatureInformation");
        temperature->setEnabled(true);
        temperature->setText(tr("ShowTemperatureInformation"));
        temperature->setToolTip(temperature->text());
    }

    AddSeparatorIfNeeded();
    if (listed(Param::ActionTagControl)) {
        QMenu* tags = subMenuOf(*append(Param::ActionTagControl, cached(Icon::TagControl), QT_TR_NOOP("TagControl")));
        for (const Row& row : kTagRows) {
            CAction* entry = makeAction(row.type, cached(row.icon), row.key);
            tags->addAction(entry);
            connect(entry, &QAction::triggered, this, &CPlaybackMenuManager::onTagTriggered);
        }
    }
    AddSeparatorIfNeeded();
    if (listed(Param::ActionTranscodingPlayback)) {
        CAction* transcoding = append(Param::ActionTranscodingPlayback, cached(Icon::TranscodingPlayback),
                                      QT_TR_NOOP("TranscodingPlayback"));
        m_pConvertPlaybackMenu = new CConvertPlaybackMenuWidget(this);
        transcoding->setMenu(m_pConvertPlaybackMenu);
        connect(m_pConvertPlaybackMenu, &CConvertPlaybackMenuWidget::SignalStartConvertPlayback, this,
                &CPlaybackMenuManager::OnStartConvertPlayback);
    }
    AddSeparatorIfNeeded();
    if (listed(Param::ActionPrecisePositioning)) {
        CAction* positioning = append(Param::ActionPrecisePositioning, cached(Icon::AccuratePositioning),
                                      QT_TR_NOOP("AccuratePositioning"));
        auto* picker = new CPrecisePositionMenuWidget(this);
        positioning->setMenu(picker);
        connect(picker, &CPrecisePositionMenuWidget::SignalDateChanged, this, &CPlaybackMenuManager::OnPrecisePosition);
    }

    if (listed(Param::ActionCapture))
        append(Param::ActionCapture, cached(Icon::Capture), QT_TR_NOOP("Screenshot"));
    if (listed(Param::ActionCaptureModes)) {
        QMenu* modes =
            subMenuOf(*append(Param::ActionCaptureModes, cached(Icon::CaptureModes), QT_TR_NOOP("OtherCaptureModes")));
        for (const Row& row : kCaptureRows)
            modes->addAction(makeAction(row.type, {}, row.key));
    }
    if (listed(Param::ActionClip)) {
        append(Param::ActionClip, {}, nullptr);
        SetRecordActionState(false);
    }
    if (listed(Param::ActionDownload))
        append(Param::ActionDownload, cached(Icon::Download), QT_TR_NOOP("Download"));
    if (listed(Param::ActionSound)) {
        append(Param::ActionSound, {}, nullptr);
        SetSoundActionState(false);
    }
    if (listed(Param::ActionSwitchCamera))
        append(Param::ActionSwitchCamera, cached(Icon::SwitchCamera), QT_TR_NOOP("SwitchCamera"));

    AddSeparatorIfNeeded();
    if (listed(Param::ActionFisheyeExpansion))
        append(Param::ActionFisheyeExpansion, cached(Icon::PlaybackFisheye), QT_TR_NOOP("FisheyeExpansion"));
    AddSeparatorIfNeeded();
    if (listed(Param::ActionPanoramicView))
        append(Param::ActionPanoramicView, cached(Icon::PlaybackPanoramicView), QT_TR_NOOP("PanoramicView"));
    AddSeparatorIfNeeded();
    if (listed(Param::ActionSwitchToLiveView))
        append(Param::ActionSwitchToLiveView, cached(Icon::SwitchToLiveView), QT_TR_NOOP("SwitchToLiveView"))
            ->setEnabled(true);
    AddSeparatorIfNeeded();
    if (listed(Param::ActionVcaSearch)) {
        CAction* search = append(Param::ActionVcaSearch, cached(Icon::VcaSearch), QT_TR_NOOP("VCASearch"));
        search->setEnabled(true);
        search->setVisible(true);
        QMenu* vca = subMenuOf(*search);
        for (const Row& row : kVcaRows) {
            CAction* entry = makeAction(row.type, cached(row.icon), row.key);
            entry->setEnabled(true);
            vca->addAction(entry);
            connect(entry, &QAction::triggered, this, &CPlaybackMenuManager::onVCATriggered);
        }
    }
    if (listed(Param::ActionPrivacy))
        append(Param::ActionPrivacy, cached(Icon::Privacy), kPrivacyOnKey);
}

bool CPlaybackMenuManager::IsActionEnabled(ActionType type)
{
    const QAction* action = find(type);
    return action && action->isEnabled();
}

bool CPlaybackMenuManager::IsActionVisible(ActionType type)
{
    const QAction* action = find(type);
    return action && action->isVisible();
}

void CPlaybackMenuManager::SetActionEnabled(ActionType type, bool enabled)
{
    if (QAction* action = find(type))
        action->setEnabled(enabled);
}

void CPlaybackMenuManager::SetActionVisible(ActionType type, bool visible)
{
    if (QAction* action = find(type))
        action->setVisible(visible);
}

bool CPlaybackMenuManager::HasSubMenuEntries(ActionType type)
{
    const QAction* action = find(type);
    return action && action->menu() && !action->menu()->isEmpty();
}

void CPlaybackMenuManager::SetAllActionsVisible(bool visible)
{
    for (QAction* action : actions()) {
        if (NumberOf(action) != Param::ActionNone)
            action->setVisible(visible);
    }
}

void CPlaybackMenuManager::SetDigitalZoomActionState(bool bOpened)
{
    CAction* zoom = find(Param::ActionDigitalZoom);
    if (!zoom)
        return;
    setTexts(Param::ActionDigitalZoom, bOpened, QT_TR_NOOP("CloseDigitalZoom"), QT_TR_NOOP("OpenDigitalZoom"), true);
    zoom->setIcon(resource(kZoomIcon));
    zoom->setLinkButtonIcon(resource(bOpened ? kZoomOnButton : kZoomButton));
}

void CPlaybackMenuManager::SetRecordActionState(bool recording)
{
    CAction* clip = find(Param::ActionClip);
    if (!clip)
        return;
    setTexts(Param::ActionClip, recording, QT_TR_NOOP("StopRecording"), QT_TR_NOOP("StartRecording"), true);
    clip->setIcon(resource(recording ? kRecordStopIcon : kRecordIcon));
    clip->setLinkButtonIcon(resource(recording ? kRecordStopButton : kRecordButton));
}

void CPlaybackMenuManager::SetSoundActionState(bool open)
{
    CAction* sound = find(Param::ActionSound);
    if (!sound)
        return;
    setTexts(Param::ActionSound, open, QT_TR_NOOP("CloseVoice"), QT_TR_NOOP("AudioOn"), true);
    sound->setIcon(resource(open ? kSoundCloseIcon : kSoundOpenIcon));
}

void CPlaybackMenuManager::SetTemperatureActionState(bool shown)
{
    setTexts(Param::ActionTemperatureInfo, shown, QT_TR_NOOP("HideTemperatureInformation"),
             QT_TR_NOOP("ShowTemperatureInformation"), true);
}

void CPlaybackMenuManager::SetCondoraViewActionState(bool panoramic)
{
    CAction* view = find(Param::ActionPanoramicView);
    if (!view)
        return;
    setTexts(Param::ActionPanoramicView, panoramic, QT_TR_NOOP("OriginalView"), QT_TR_NOOP("PanoramicView"), false);
    view->setIcon(resource(panoramic ? kCondoraIcon : kCondoraExpandIcon));
}

void CPlaybackMenuManager::SetPrivacyActionState(bool state)
{
    CAction* privacy = find(Param::ActionPrivacy);
    if (!privacy)
        return;
    setTexts(Param::ActionPrivacy, state, kPrivacyOnKey, kPrivacyOffKey, true);
    privacy->setIcon(resource(state ? kPrivacyIcon : kPrivacyOffIcon));
    m_bPrivacyState = state;
}

void CPlaybackMenuManager::SetMotionDetectionActionState(bool on)
{
    setTexts(Param::ActionMotionDetection, on, QT_TR_NOOP("DisableMotionDetection"),
             QT_TR_NOOP("EnableMotionDetection"), false);
}

void CPlaybackMenuManager::SetTraversingPlaneActionState(bool on)
{
    setTexts(Param::ActionTraversingPlane, on, QT_TR_NOOP("CloseTraversingPlane"), QT_TR_NOOP("EnableTraversingPlane"),
             false);
}

void CPlaybackMenuManager::SetIntrusionDetectionActionState(bool on)
{
    setTexts(Param::ActionIntrusionDetection, on, QT_TR_NOOP("CloseIntrusionDetection"),
             QT_TR_NOOP("EnableIntrusionDetection"), false);
}

void CPlaybackMenuManager::SetExtraAction(QAction* pAction)
{
    if (m_pExtraAction)
        removeAction(m_pExtraAction);
    m_pExtraAction = pAction;
    AddSeparatorIfNeeded();
    if (pAction)
        addAction(pAction);
}

void CPlaybackMenuManager::OnPopupMenu()
{
    ExecAt(QCursor::pos());
}

// The menu closes, as it does after any other pick.
void CPlaybackMenuManager::OnPrecisePosition(const QDateTime& dtPrecisePosition)
{
    hide();
    PlaybackMenuParam param;
    param.eActionType = Param::ActionPrecisePositioning;
    param.dtTime = dtPrecisePosition;
    emit SignalPlaybackMenuTriggered(param);
}

void CPlaybackMenuManager::OnStartConvertPlayback(int iResolution, int iBitRate, int iFrameRate)
{
    hide();
    PlaybackMenuParam param;
    param.eActionType = Param::ActionTranscodingPlayback;
    param.iResolution = iResolution;
    param.iBitRate = iBitRate;
    param.iFrameRate = iFrameRate;
    emit SignalPlaybackMenuTriggered(param);
}

// Qt reports the entries of sub-menus here as well; the tag and analysis entries report through their own slots.
void CPlaybackMenuManager::OnActionTriggered(QAction* pAct)
{
    const ActionType type = NumberOf(pAct);
    if (type == Param::ActionNone || reportsByItself(type))
        return;
    PlaybackMenuParam param;
    param.eActionType = type;
    emit SignalPlaybackMenuTriggered(param);
}

void CPlaybackMenuManager::onTagTriggered()
{
    reportNumberOf(sender());
}

void CPlaybackMenuManager::onVCATriggered()
{
    reportNumberOf(sender());
}

void CPlaybackMenuManager::reportNumberOf(QObject* sender)
{
    const ActionType type = NumberOf(qobject_cast<QAction*>(sender));
    if (type == Param::ActionNone)
        return;
    PlaybackMenuParam param;
    param.eActionType = type;
    emit SignalPlaybackMenuTriggered(param);
}

CAction* CPlaybackMenuManager::makeAction(ActionType type, const QIcon& icon, const char* key)
{
    auto* action = new CAction(icon, key ? tr(key) : QString(), this);
    action->setEnabled(false);
    action->PairData().SetData(kActionKey, static_cast<int>(type));
    return action;
}

CAction* CPlaybackMenuManager::append(ActionType type, const QIcon& icon, const char* key)
{
    CAction* action = makeAction(type, icon, key);
    addAction(action);
    return action;
}

QMenu* CPlaybackMenuManager::subMenuOf(CAction& opener)
{
    auto* menu = new OvixGUIToolkit::CMenu(this);
    opener.setMenu(menu);
    return menu;
}

void CPlaybackMenuManager::AddSeparatorIfNeeded()
{
    if (!actions().isEmpty() && !actions().constLast()->isSeparator())
        addSeparator();
}

CAction* CPlaybackMenuManager::find(ActionType type)
{
    return qobject_cast<CAction*>(GetAction(type));
}

void CPlaybackMenuManager::setTexts(ActionType type, bool on, const char* onKey, const char* offKey, bool withTip)
{
    QAction* action = find(type);
    if (!action)
        return;
    action->setText(tr(on ? onKey : offKey));
    if (withTip)
        action->setToolTip(action->text());
}

} // namespace OvixPlayWindow
