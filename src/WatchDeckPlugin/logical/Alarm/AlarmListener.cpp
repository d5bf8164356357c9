#include "AlarmListener.h"

#include "AlarmTypeNames.h"
#include "ClientAlarmEventPool.h"

#include <ovixzentor/IElement.h>
#include <playwindow/logical/Alarm/StreamPlayWindowAlarmListener.h>
#include <viewmodels/AlarmParam.h>

#include <QScopeGuard>

using OvixPlayWindow::CStreamPlayWindowAlarmListener;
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

    for (const auto& [type, name] :
         CStreamPlayWindowAlarmListener::Instance()->GetActiveAlarmTypes(camera->getElementGUID()))
        alarms.append(QVariant::fromValue(AlarmParam{type, name}));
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

    if (event->IsPulseAlarm())
        m_pPulseDealer->AddPulseAlarm({*key, type});
    announce(*key, type, event->IsAlarmStart(), getAlarmTypeName(type));
}

void CAlarmListener::onEndPulseAlarm(const QString& guidChannel, uint uAlarmType)
{
    announce(guidChannel.toStdString(), static_cast<AlarmType>(uAlarmType), false, {});
}

// Recorded before it is told, so that whoever hears of it reads a store that already holds it.
void CAlarmListener::announce(const StrGUID& key, AlarmType type, bool start, const QString& name)
{
    CStreamPlayWindowAlarmListener::Instance()->UpdateAlarmState(key, type, start, name);
    emit SignalUpdateAlarmState(key, {}, type, start, name);
}

} // namespace WatchDeckPlugin
