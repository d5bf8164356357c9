#include "LiveViewMenuMgr.h"

#include "LiveViewActionTable.h"

#include <OvixGUIToolkit/menus/Action.h>
#include <OvixGUIToolkit/menus/Menu.h>
#include <ScreenModelKit/LogicIcon.h>
#include <ovixzentor/ICamera.h>
#include <ovixzentor/IVideoSystemConfig.h>
#include <playwindow/logical/LiveView/StreamTypes.h>
#include <playwindow/logical/PlayWindowContext.h>

using namespace OvixGUIToolkit;
using namespace OvixPlayWindow;

namespace {

constexpr int kWideMenuClientType = 34;
constexpr int kInstantPlaybackSeconds[] = {30, 60, 180, 300, 480, 600};
constexpr int kSecondsPerMinute = 60;

// A cloud camera has only the first streams, under these names.
constexpr const char* kCloudStreamNames[] = {QT_TR_NOOP("HighDefinition"), QT_TR_NOOP("Fluent"),
                                             QT_TR_NOOP("Balanced")};
constexpr int kCloudStreamCount = std::size(kCloudStreamNames);

LiveViewActionTypes::CheckActionType streamEntryAt(int row)
{
    return static_cast<LiveViewActionTypes::CheckActionType>(LiveViewActionTypes::CheckMainStream + row);
}

const char* streamNameAt(int row)
{
    constexpr const char* kMainStreamName = QT_TR_NOOP("Ovix-Zentor_Client.3f0fe9311dfe46ff9ea7f16dab6eef2a.name");
    return row == 0 ? kMainStreamName : kStreamTypes[row].name;
}

QIcon cachedIcon(IconCacheType type)
{
    return CIconManager::Instance()->GetIconCacheByType(type);
}

} // namespace

CLiveViewMenuMgr::CLiveViewMenuMgr(QWidget* parent) : QObject(parent), m_pParent(parent)
{
    qRegisterMetaType<LiveViewActionType>();
    qRegisterMetaType<CheckActionType>();
    qRegisterMetaType<BallLinkActionType>();
}

void CLiveViewMenuMgr::CreateMenu(const QList<LiveViewActionType>& list)
{
    m_listed = list;
}

QMenu* CLiveViewMenuMgr::GetMenu()
{
    if (!m_pMenu && !m_listed.isEmpty())
        createMainMenu();
    return m_pMenu;
}

void CLiveViewMenuMgr::ShowPopupMenu(const QPoint& globalPos)
{
    if (!GetMenu())
        return;
    if (const QAction* tracking = action(ActionAutoTracking); tracking && tracking->isVisible())
        emit SignalMenuShow();
    m_pMenu->exec(globalPos);
}

QAction* CLiveViewMenuMgr::GetAction(LiveViewActionType type)
{
    if (type == ActionCaptureModes)
        return nullptr;
    subMenu(type);
    return action(type);
}

void CLiveViewMenuMgr::SetActionEnabled(LiveViewActionType type, bool enabled)
{
    if (QAction* entry = action(type))
        entry->setEnabled(enabled);
}

void CLiveViewMenuMgr::SetActionVisible(LiveViewActionType type, bool visible)
{
    if (QAction* entry = action(type))
        entry->setVisible(visible);
}

bool CLiveViewMenuMgr::IsCheckActionChecked(LiveViewActionType type) const
{
    return (type == ActionPtzControl || type == ActionDigitalZoom) && isOn(type);
}

void CLiveViewMenuMgr::SetFireActionsChecked(bool checked)
{
    for (QAction* entry : fireEntries().actions())
        entry->setChecked(checked);
}

void CLiveViewMenuMgr::SetExtraAction(QAction* action)
{
    if (m_pMenu && m_pExtraAction)
        m_pMenu->removeAction(m_pExtraAction);
    m_pExtraAction = action;
    m_bExtraActionLast = !m_listed.isEmpty();
    if (m_pMenu && action)
        m_pMenu->addAction(action);
}

void CLiveViewMenuMgr::SetCameraTalkState(bool talking)
{
    setState(ActionTwoWayAudio, talking);
    attachVoiceChannels();
}

void CLiveViewMenuMgr::SetSmartRuleState(int state)
{
    if (state == OfferDisableSmartRule || state == OfferEnableSmartRule)
        setState(ActionSmartRule, state == OfferDisableSmartRule);
}

void CLiveViewMenuMgr::UpdateSmartRuleText()
{
    using namespace ovixzentor::SmartRule;
    if (!m_pCamera)
        return;
    const int state = m_pCamera->getResourceRecord().iSmartRuleState;
    const ovixzentor::IVideoSystemConfig* config = CPlayWindowContext::Instance()->GetVideoSystemConfig();
    if (state == On || state == Off)
        setState(ActionSmartRule, state == On);
    else if (state == Unset && config)
        m_pCamera->setSmartRuleEnable(config->isEnableSmartRule());
}

void CLiveViewMenuMgr::SetVoiceTalkChannels(unsigned int count)
{
    if (!action(ActionTwoWayAudio))
        return;
    if (!m_pVoiceChannelMenu)
        m_pVoiceChannelMenu = new CMenu(m_pParent);
    if (count == static_cast<unsigned>(m_pVoiceChannelMenu->actions().size()))
        return;
    m_pVoiceChannelMenu->clear();
    for (unsigned channel = kFirstVoiceChannel; channel <= count; ++channel) {
        m_pVoiceChannelMenu->addAction(tr("ChannelRKQ33T39") + QString::number(channel), this, [this, channel] {
            emit SignalLiveViewActionTriggered(ActionTwoWayAudio, kNoRelayTime, channel);
        });
    }
    attachVoiceChannels();
}

void CLiveViewMenuMgr::SetRemoteConfigMenu(bool on)
{
    QAction* opener = action(ActionRemoteConfig);
    if (!opener || on == (opener->menu() != nullptr))
        return;
    const std::unique_ptr<QMenu> previous(opener->menu());
    opener->setMenu(on ? new CMenu(m_pParent) : nullptr);
    if (on)
        fillSubMenu(*opener->menu(), ActionRemoteConfig);
}

void CLiveViewMenuMgr::SetBallLinkState(BallLinkActionType state)
{
    CCheckEntries& entries = ballLinkEntries();
    if (state == BallLinkNone || state == BallLinkClose)
        entries.setChecked(BallLinkManual, false);
    if (state == BallLinkNone)
        entries.setChecked(BallLinkAuto, false);
    entries.setChecked(state, true);
}

void CLiveViewMenuMgr::updateStreamTypeMenu(ovixzentor::ICamera* camera)
{
    m_pCamera = camera;
    if (!camera)
        return;
    const bool isCloud = camera->getCameraDeviceData().linkKind == ovixzentor::Device::CloudLink;
    CCheckEntries& entries = streamEntries();
    for (int row = 0; row < kStreamTypeCount; ++row) {
        const bool offered = !isCloud || row < kCloudStreamCount;
        entries.setVisible(streamEntryAt(row), offered);
        if (offered)
            entries.setText(streamEntryAt(row), tr(isCloud ? kCloudStreamNames[row] : streamNameAt(row)));
    }
}

void CLiveViewMenuMgr::UpdateStreamChecked()
{
    if (!m_pCamera)
        return;
    const ovixzentor::StreamParam stream = m_pCamera->getStreamParam();
    if (stream.autoChange) {
        updateStreamTypeState(CheckAutoChangeStream);
        return;
    }
    for (int row = 0; row < kStreamTypeCount; ++row) {
        if (kStreamTypes[row].type == stream.streamType)
            updateStreamTypeState(streamEntryAt(row));
    }
}

int CLiveViewMenuMgr::StreamTypeOf(CheckActionType entry)
{
    return MenuIndexToStreamType(entry - CheckMainStream + 1);
}

bool CLiveViewMenuMgr::exists(const ActionRow& row) const
{
    if (row.type == ActionAudioRecord)
        return !m_listed.isEmpty();
    return m_listed.contains(row.opener == ActionNone ? row.type : row.opener);
}

CAction* CLiveViewMenuMgr::action(LiveViewActionType type)
{
    if (const auto made = m_actions.find(type); made != m_actions.end())
        return made->second;
    const ActionRow* row = FindActionRow(type);
    return row && exists(*row) ? m_actions[type] = createAction(*row) : nullptr;
}

CAction* CLiveViewMenuMgr::createAction(const ActionRow& row)
{
    auto* entry = new CAction(cachedIcon(row.icon), tr(row.key) + row.textSuffix, m_pParent);
    entry->setEnabled(!row.has(ActionRow::Disabled));
    entry->setVisible(!row.has(ActionRow::Hidden));
    entry->setCheckable(row.has(ActionRow::Toggle));
    if (row.has(ActionRow::Toggle))
        connect(entry, &QAction::toggled, this,
                [this, &row](bool on) { emit SignalLiveViewActionToggled(row.type, on); });
    else if (!row.has(ActionRow::OpensMenu))
        connect(entry, &QAction::triggered, this, [this, &row] { OnActionTriggered(row); });
    return entry;
}

void CLiveViewMenuMgr::OnActionTriggered(const ActionRow& row)
{
    if (row.opener == ActionDoorMenu)
        emit SignalDoorActionTriggered(row.type);
    else if (row.type != ActionRemoteConfig || !action(row.type)->menu())
        emit SignalLiveViewActionTriggered(row.type, kNoRelayTime, kFirstVoiceChannel);
}

void CLiveViewMenuMgr::setState(LiveViewActionType type, bool on)
{
    CAction* entry = action(type);
    const TwoStateLook* look = entry ? FindActionRow(type)->look : nullptr;
    if (!look)
        return;
    entry->setData(on);
    ShowFace(*entry, tr(on ? look->onKey : FindActionRow(type)->key), on ? look->on : look->off);
}

bool CLiveViewMenuMgr::isOn(LiveViewActionType type) const
{
    const auto made = m_actions.find(type);
    return made != m_actions.end() && made->second->data().toBool();
}

void CLiveViewMenuMgr::setText(LiveViewActionType type, const QString& text)
{
    if (QAction* entry = action(type))
        entry->setText(text);
}

void CLiveViewMenuMgr::removeFromMenu(LiveViewActionType type)
{
    const auto made = m_actions.find(type);
    if (m_pMenu && made != m_actions.end() && m_pMenu->actions().contains(made->second))
        m_pMenu->removeAction(made->second);
}

void CLiveViewMenuMgr::createMainMenu()
{
    m_pMenu = new CMenu(m_pParent);
    if (m_iClientType == kWideMenuClientType)
        m_pMenu->setStyleSheet(QStringLiteral("QMenu::item { padding: 10px 30px; }"));

    const auto& sections = ActionSections();
    for (auto section = sections.begin(); section != std::prev(sections.end()); ++section) {
        if (addSection(*section))
            m_pMenu->addSeparator();
    }
    if (m_pExtraAction && !m_bExtraActionLast)
        m_pMenu->addAction(m_pExtraAction);
    addSection(sections.back());
    if (m_pExtraAction && m_bExtraActionLast)
        m_pMenu->addAction(m_pExtraAction);
}

/// Answers whether a separator is to follow.
bool CLiveViewMenuMgr::addSection(const std::vector<ActionRow>& section)
{
    bool separated = false;
    for (const ActionRow& row : section) {
        if (row.opener != ActionNone || !exists(row))
            continue;
        separated |= !row.has(ActionRow::NoSeparator);
        if (!row.has(ActionRow::NotInMenu)) {
            subMenu(row.type);
            m_pMenu->addAction(action(row.type));
        }
    }
    return separated;
}

QMenu* CLiveViewMenuMgr::subMenu(LiveViewActionType opener)
{
    QAction* entry = action(opener);
    if (!entry)
        return nullptr;
    if (!entry->menu() && FindActionRow(opener)->has(ActionRow::OpensMenu)) {
        entry->setMenu(new CMenu(m_pParent));
        fillSubMenu(*entry->menu(), opener);
    }
    return entry->menu();
}

void CLiveViewMenuMgr::fillSubMenu(QMenu& menu, LiveViewActionType opener)
{
    switch (opener) {
    case ActionInstantPlayback:
        return addDurations(menu);
    case ActionBallLinkage:
        return addBallLinkEntries(menu);
    case ActionFireSource:
        return menu.addActions(fireEntries().actions());
    case ActionStreamType:
        return menu.addActions(streamEntries().actions());
    default:
        for (const std::vector<ActionRow>& section : ActionSections()) {
            for (const ActionRow& row : section) {
                if (row.opener == opener)
                    menu.addAction(action(row.type));
            }
        }
    }
}

void CLiveViewMenuMgr::addDurations(QMenu& menu)
{
    for (const int seconds : kInstantPlaybackSeconds) {
        const QString text =
            seconds < kSecondsPerMinute ? tr("%1s").arg(seconds) : tr("%1m").arg(seconds / kSecondsPerMinute);
        menu.addAction(text, this, [this, seconds] {
            emit SignalLiveViewActionTriggered(ActionInstantPlayback, seconds, kFirstVoiceChannel);
        });
    }
}

void CLiveViewMenuMgr::addBallLinkEntries(QMenu& menu)
{
    auto* modes = new CMenu(tr("Open"), m_pParent);
    modes->addActions(ballLinkEntries().actions());
    menu.addMenu(modes);
    menu.addAction(tr("close") + tr("Ovix-Zentor_Client.ManualBallLink.button"), this, [this] {
        SetBallLinkState(BallLinkClose);
        emit SignalBallLinkActionTriggered(BallLinkClose);
    });
}

// While a talk runs there is no channel to choose: a click on the entry itself stops it.
void CLiveViewMenuMgr::attachVoiceChannels()
{
    if (!m_pVoiceChannelMenu)
        return;
    const bool offersChoice = m_pVoiceChannelMenu->actions().size() > 1 && !isOn(ActionTwoWayAudio);
    action(ActionTwoWayAudio)->setMenu(offersChoice ? m_pVoiceChannelMenu : nullptr);
}

CCheckEntries& CLiveViewMenuMgr::fireEntries()
{
    if (m_fireEntries.isEmpty() && m_listed.contains(ActionFireSource)) {
        for (const CheckRow& row : FireSourceRows()) {
            connect(m_fireEntries.add(row.entry, tr(row.key), m_pParent), &QAction::triggered, this,
                    [this, &row](bool checked) { emit SignalLiveViewCheckActionTriggered(row.entry, checked); });
        }
    }
    return m_fireEntries;
}

CCheckEntries& CLiveViewMenuMgr::streamEntries()
{
    const auto add = [this](CheckActionType entry, const QString& text) {
        connect(m_streamEntries.add(entry, text, m_pParent), &QAction::triggered, this,
                [this, entry] { emit siganlStreamTyperActionTriggered(entry); });
    };
    if (m_streamEntries.isEmpty() && m_listed.contains(ActionStreamType)) {
        for (int row = 0; row < kStreamTypeCount; ++row)
            add(streamEntryAt(row), tr(streamNameAt(row)));
        add(CheckAutoChangeStream, tr(kAutoChangeName));
    }
    return m_streamEntries;
}

CCheckEntries& CLiveViewMenuMgr::ballLinkEntries()
{
    const auto add = [this](BallLinkActionType mode, const QString& text) {
        connect(m_ballLinkEntries.add(mode, text, m_pParent), &QAction::triggered, this,
                [this, mode] { emit SignalBallLinkActionTriggered(mode); });
    };
    if (m_ballLinkEntries.isEmpty() && m_listed.contains(ActionBallLinkage)) {
        add(BallLinkManual, tr("Ovix-Zentor_Client.ManualBallLink.button"));
        add(BallLinkAuto, tr("Ovix-Zentor_Client.AutoBallLink.button"));
    }
    return m_ballLinkEntries;
}
