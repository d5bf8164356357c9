// Turns the alarm events that the host posts into the named alarm states of cameras.
#pragma once

#include "PluseAlarmWarnStatDealer.h"

#include <Bedrock/Singleton.h>
#include <ovixzentor/Guid.h>

#include <QVariant>

#include <map>
#include <unordered_map>

namespace ovixzentor {
class IElement;
}

namespace WatchDeckPlugin {

/// Made and used on the GUI thread. The plug-in ignores the host's alarms while there is no listener.
class CAlarmListener : public QObject, public Bedrock::CSingleton<CAlarmListener> {
    Q_OBJECT

public:
    explicit CAlarmListener(PulseClock clock = {});
    ~CAlarmListener() override;

    static bool isAlarmTypeFiltered(ovixzentor::Alarm::AlarmType type);
    /// One AlarmParam for each active type, in ascending order. False without a camera or its GUID.
    bool GetCameraAlarmInfo(const ovixzentor::IElement* camera, QVariantList& alarms) const;

signals:
    /// The channel is the camera's element GUID. The PID is always empty, and so is the name when a pulse expires.
    void SignalUpdateAlarmState(ovixzentor::StrGUID guidAlarmChannel, std::string strAlarmPID,
                                ovixzentor::Alarm::AlarmType enumAlarmType, bool bStart, const QString& strAlarmName);

private slots:
    void OnClientAlarmEvent(QObject* pEvent);
    void onEndPulseAlarm(const QString& guidChannel, uint uAlarmType);

private:
    // Starts are counted, not listed: a device may repeat one for weeks without ever sending an end.
    struct ActiveAlarm {
        QString name;
        std::size_t openStarts = 0;
    };

    void recordStart(const ovixzentor::StrGUID& key, ovixzentor::Alarm::AlarmType type, const QString& name);
    void recordEnd(const ovixzentor::StrGUID& key, ovixzentor::Alarm::AlarmType type);

    PluseAlarmWarnStatDealer* const m_pPulseDealer;
    std::unordered_map<ovixzentor::StrGUID, std::map<ovixzentor::Alarm::AlarmType, ActiveAlarm>> m_activeAlarms;
};

} // namespace WatchDeckPlugin
