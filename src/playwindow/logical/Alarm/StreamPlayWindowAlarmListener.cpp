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
    const std::optional<AlarmKind> kind = alarmKindOf(enumAlarmType);
    if (!kind || (guidAlarmChannel.empty() && needsChannel(enumAlarmType)))
        return;

    if (bStart) {
        m_alarms[guidAlarmChannel][*kind] = {enumAlarmType, strAlarmName};
    } else if (const auto camera = m_alarms.find(guidAlarmChannel); camera != m_alarms.end()) {
        camera->second.erase(*kind);
        if (camera->second.empty())
            m_alarms.erase(camera);
    }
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

} // namespace OvixPlayWindow
