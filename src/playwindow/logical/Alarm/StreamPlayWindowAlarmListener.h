// The one record of the cameras' active alarms. The alarm listener writes each change to it once; a window that starts
// a camera late reads what to show from it, and so does the camera tree.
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

    /// Records one start or end of an alarm, which the caller has already filtered. For the windows it keeps the
    /// latest start of each kind until any end of that kind, so a repeat changes nothing there; for the tree it counts
    /// the starts of each type, which stays active until each has ended.
    void UpdateAlarmState(const ovixzentor::StrGUID& guidAlarmChannel, ovixzentor::Alarm::AlarmType enumAlarmType,
                          bool bStart, const QString& strAlarmName);
    /// The alarms for a window to replay, each an AlarmParam, in the order of their kinds. False without a camera or
    /// its GUID.
    bool GetCameraAlarmParams(const ovixzentor::IElement* camera, QList<QVariant>& alarms) const;
    /// Each type of the camera that has a start without its end, with the name of its latest start.
    std::map<ovixzentor::Alarm::AlarmType, QString>
    GetActiveAlarmTypes(const ovixzentor::StrGUID& guidAlarmChannel) const;
    /// Empties both records, as at start-up, without telling anyone.
    void forgetAlarms();

    static bool IsShownAlarmType(ovixzentor::Alarm::AlarmType type) { return !IsAlarmTypeFiltered(type); }
    static bool IsAlarmTypeFiltered(ovixzentor::Alarm::AlarmType type) { return !alarmKindOf(type); }

private:
    // Starts are counted, not listed: a device may repeat one for weeks without ever sending an end.
    struct OpenStarts {
        QString name;
        std::size_t count = 0;
    };

    void recordKind(const ovixzentor::StrGUID& key, ovixzentor::Alarm::AlarmType type, bool start, const QString& name);
    void recordType(const ovixzentor::StrGUID& key, ovixzentor::Alarm::AlarmType type, bool start, const QString& name);

    std::unordered_map<ovixzentor::StrGUID, std::map<AlarmKind, AlarmParam>> m_alarms;
    std::unordered_map<ovixzentor::StrGUID, std::map<ovixzentor::Alarm::AlarmType, OpenStarts>> m_openStarts;
};

} // namespace OvixPlayWindow

Q_DECLARE_METATYPE(OvixPlayWindow::AlarmParam)
