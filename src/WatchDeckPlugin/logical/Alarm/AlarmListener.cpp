#include "AlarmListener.h"

#include "AlarmTypeNames.h"
#include "ClientAlarmEventPool.h"

#include <WatchDeckPlugin/WatchDeckPlugin.h>
#include <ovixzentor/IElement.h>
#include <viewmodels/AlarmParam.h>

#include <QScopeGuard>

using ovixzentor::StrGUID;
using ovixzentor::Alarm::AlarmType;

namespace WatchDeckPlugin {
namespace {

// The host's kinds of event that concern a camera, named by where they carry its GUID.
enum EventKind { OfSource = 1, OfLinkedCamera = 3, OfOtherSource = 14 };

struct TypeRange {
    AlarmType first;
    AlarmType last;
};

constexpr TypeRange kAcceptedTypes[] = {
    {0, 0},           // sensor
    {2, 3},           // video loss, motion
    {6, 6},           // video tampering
    {801, 803},       // PIR, wireless, emergency
    {901, 901},       // line crossing
    {904, 904},       // intrusion
    {1001, 1001},     // face detection
    {1101, 1110},     // behaviour analysis
    {1201, 1202},     // audio exceptions
    {100001, 199999}, // behaviour, face, traffic, intercom and fire events
    {209500, 209516}, // behaviour analysis events
};

std::optional<StrGUID> alarmKeyOf(const CClientAlarmEventPool& event)
{
    switch (event.GetEventKind()) {
    case OfSource:
    case OfOtherSource:
        return event.GetSourceGUID();
    case OfLinkedCamera:
        if (const auto linked = event.GetLinkedGUIDs(); !linked.empty())
            return linked.front();
        break;
    }
    return std::nullopt;
}

} // namespace

CAlarmListener::CAlarmListener(PulseClock clock) : m_pPulseDealer(new PluseAlarmWarnStatDealer(this, std::move(clock)))
{
    qRegisterMetaType<AlarmType>("Alarm::AlarmType");

    connect(m_pPulseDealer, &PluseAlarmWarnStatDealer::sigEndPulseAlarm, this, &CAlarmListener::onEndPulseAlarm);
    m_pPulseDealer->start();

    // In this order, or an event could be emitted that nobody releases.
    CWatchDeckPlugin* plugin = CWatchDeckPlugin::Instance();
    connect(plugin, &CWatchDeckPlugin::SignalClientAlarmEvent, this, &CAlarmListener::OnClientAlarmEvent);
    plugin->SetAlarmEventEnabled(true);
}

CAlarmListener::~CAlarmListener()
{
    CWatchDeckPlugin::Instance()->SetAlarmEventEnabled(false);
}

bool CAlarmListener::isAlarmTypeFiltered(AlarmType type)
{
    return std::none_of(std::begin(kAcceptedTypes), std::end(kAcceptedTypes),
                        [type](TypeRange range) { return range.first <= type && type <= range.last; });
}

bool CAlarmListener::GetCameraAlarmInfo(const ovixzentor::IElement* camera, QVariantList& alarms) const
{
    alarms.clear();
    if (!camera || camera->getGUID().empty())
        return false;

    if (const auto active = m_activeAlarms.find(camera->getElementGUID()); active != m_activeAlarms.end()) {
        for (const auto& [type, alarm] : active->second)
            alarms.append(QVariant::fromValue(AlarmParam{type, alarm.name}));
    }
    return true;
}

void CAlarmListener::OnClientAlarmEvent(QObject* pEvent)
{
    auto* event = qobject_cast<CClientAlarmEventPool*>(pEvent);
    if (!event)
        return;
    const auto release = qScopeGuard([event] { CClientAlarmEventPool::Release(event); });

    const std::optional<StrGUID> key = alarmKeyOf(*event);
    const AlarmType type = event->GetAlarmType();
    if (!key || isAlarmTypeFiltered(type))
        return;

    const QString name = getAlarmTypeName(type);
    if (event->IsAlarmStart())
        recordStart(*key, type, name);
    else
        recordEnd(*key, type);
    if (event->IsPulseAlarm())
        m_pPulseDealer->AddPulseAlarm({*key, type});
    emit SignalUpdateAlarmState(*key, {}, type, event->IsAlarmStart(), name);
}

void CAlarmListener::onEndPulseAlarm(const QString& guidChannel, uint uAlarmType)
{
    const StrGUID key = guidChannel.toStdString();
    const auto type = static_cast<AlarmType>(uAlarmType);
    emit SignalUpdateAlarmState(key, {}, type, false, {});
    recordEnd(key, type);
}

void CAlarmListener::recordStart(const StrGUID& key, AlarmType type, const QString& name)
{
    ActiveAlarm& alarm = m_activeAlarms[key][type];
    alarm.name = name;
    ++alarm.openStarts;
}

void CAlarmListener::recordEnd(const StrGUID& key, AlarmType type)
{
    const auto camera = m_activeAlarms.find(key);
    if (camera == m_activeAlarms.end())
        return;

    auto& alarms = camera->second;
    if (const auto alarm = alarms.find(type); alarm != alarms.end() && --alarm->second.openStarts == 0)
        alarms.erase(alarm);
    if (alarms.empty())
        m_activeAlarms.erase(camera);
}

} // namespace WatchDeckPlugin
