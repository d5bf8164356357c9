// The play windows' shared record of active alarms, so that a window which starts a camera late still shows them.
#pragma once

#include "AlarmKinds.h"

#include <Bedrock/Singleton.h>
#include <ovixzentor/Guid.h>

#include <QObject>
#include <QVariant>

#include <map>
#include <unordered_map>

namespace ovixzentor {
class IElement;
}

namespace OvixPlayWindow {

struct AlarmParam {
    static constexpr ovixzentor::Alarm::AlarmType kMotionDetection = 3;

    ovixzentor::Alarm::AlarmType type = kMotionDetection;
    QString name = {};
};

/// For the GUI thread only.
class CStreamPlayWindowAlarmListener : public QObject, public Bedrock::CSingleton<CStreamPlayWindowAlarmListener> {
    Q_OBJECT

public:
    CStreamPlayWindowAlarmListener();

    /// Keeps the latest start of each kind until any end of that kind. Every window reports the same change, so a
    /// repeat changes nothing.
    void UpdateAlarmState(const ovixzentor::StrGUID& guidAlarmChannel, ovixzentor::Alarm::AlarmType enumAlarmType,
                          bool bStart, const QString& strAlarmName);
    /// The alarms to replay, each an AlarmParam, in the order of their kinds. False without a camera or its GUID.
    bool GetCameraAlarmParams(const ovixzentor::IElement* camera, QList<QVariant>& alarms) const;

    static bool IsShownAlarmType(ovixzentor::Alarm::AlarmType type) { return !IsAlarmTypeFiltered(type); }
    static bool IsAlarmTypeFiltered(ovixzentor::Alarm::AlarmType type) { return !alarmKindOf(type); }

private:
    std::unordered_map<ovixzentor::StrGUID, std::map<AlarmKind, AlarmParam>> m_alarms;
};

} // namespace OvixPlayWindow

Q_DECLARE_METATYPE(OvixPlayWindow::AlarmParam)
