#include "StreamPlayWindowAlarmListener.h"

#include <ovixzentor/IElement.h>

using ovixzentor::Alarm::AlarmType;

namespace OvixPlayWindow {
namespace {

constexpr AlarmType kSensorAlarm = 0;
constexpr AlarmType kWirelessAlarm = 802;
constexpr AlarmType kEmergencyAlarm = 803;

bool needsChannel(AlarmType type)
{
    return type == kSensorAlarm || type == kWirelessAlarm || type == kEmergencyAlarm;
}

} // namespace

CStreamPlayWindowAlarmListener::CStreamPlayWindowAlarmListener()
{
    qRegisterMetaType<AlarmType>("Alarm::AlarmType");
    qRegisterMetaType<AlarmParam>();
}

void CStreamPlayWindowAlarmListener::UpdateAlarmState(const ovixzentor::StrGUID& guidAlarmChannel,
                                                      AlarmType enumAlarmType, bool bStart, const QString& strAlarmName)
{
    recordKind(guidAlarmChannel, enumAlarmType, bStart, strAlarmName);
    recordType(guidAlarmChannel, enumAlarmType, bStart, strAlarmName);
}

void CStreamPlayWindowAlarmListener::recordKind(const ovixzentor::StrGUID& key, AlarmType type, bool start,
                                                const QString& name)
{
    const std::optional<AlarmKind> kind = alarmKindOf(type);
    if (!kind || (key.empty() && needsChannel(type)))
        return;

    if (start) {
        m_alarms[key][*kind] = {type, name};
    } else if (const auto camera = m_alarms.find(key); camera != m_alarms.end()) {
        camera->second.erase(*kind);
        if (camera->second.empty())
            m_alarms.erase(camera);
    }
}

void CStreamPlayWindowAlarmListener::recordType(const ovixzentor::StrGUID& key, AlarmType type, bool start,
                                                const QString& name)
{
    if (start) {
        OpenStarts& open = m_openStarts[key][type];
        open.name = name;
        ++open.count;
        return;
    }

    const auto camera = m_openStarts.find(key);
    if (camera == m_openStarts.end())
        return;
    auto& types = camera->second;
    if (const auto open = types.find(type); open != types.end() && --open->second.count == 0)
        types.erase(open);
    if (types.empty())
        m_openStarts.erase(camera);
}

std::map<AlarmType, QString>
CStreamPlayWindowAlarmListener::GetActiveAlarmTypes(const ovixzentor::StrGUID& guidAlarmChannel) const
{
    std::map<AlarmType, QString> active;
    if (const auto camera = m_openStarts.find(guidAlarmChannel); camera != m_openStarts.end()) {
        for (const auto& [type, open] : camera->second)
            active.emplace(type, open.name);
    }
    return active;
}

bool CStreamPlayWindowAlarmListener::GetCameraAlarmParams(const ovixzentor::IElement* camera,
                                                          QList<QVariant>& alarms) const
{
    alarms.clear();
    if (!camera || camera->getGUID().empty())
        return false;

    if (const auto active = m_alarms.find(camera->getElementGUID()); active != m_alarms.end()) {
        for (const auto& [kind, alarm] : active->second) {
            if (kind.replayed)
                alarms.append(QVariant::fromValue(alarm));
        }
    }
    return true;
}

void CStreamPlayWindowAlarmListener::forgetAlarms()
{
    m_alarms.clear();
    m_openStarts.clear();
}

} // namespace OvixPlayWindow
