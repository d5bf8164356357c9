// Turns the alarm events that the host posts into the named alarm states of cameras, and records them in the one
// store of active alarms.
#pragma once

#include "PluseAlarmWarnStatDealer.h"

#include <Bedrock/Singleton.h>
#include <ovixzentor/Guid.h>

#include <QVariant>

namespace ovixzentor {
class IElement;
}

namespace WatchDeckPlugin {

/// Made and used on the GUI thread. Whoever passes the host's alarm events to OnClientAlarmEvent connects it.
class CAlarmListener : public QObject, public Bedrock::CSingleton<CAlarmListener> {
    Q_OBJECT

public:
    explicit CAlarmListener(PulseClock clock = {});

    static bool isAlarmTypeFiltered(ovixzentor::Alarm::AlarmType type);
    /// One AlarmParam for each active type, in ascending order. False without a camera or its GUID.
    bool GetCameraAlarmInfo(const ovixzentor::IElement* camera, QVariantList& alarms) const;

signals:
    /// The channel is the camera's element GUID. The PID is always empty, and so is the name when a pulse expires.
    void SignalUpdateAlarmState(ovixzentor::StrGUID guidAlarmChannel, std::string strAlarmPID,
                                ovixzentor::Alarm::AlarmType enumAlarmType, bool bStart, const QString& strAlarmName);

public slots:
    /// Takes a CClientAlarmEventPool and releases it.
    void OnClientAlarmEvent(QObject* pEvent);

private slots:
    void onEndPulseAlarm(const QString& guidChannel, uint uAlarmType);

private:
    void announce(const ovixzentor::StrGUID& key, ovixzentor::Alarm::AlarmType type, bool start, const QString& name);

    PluseAlarmWarnStatDealer* const m_pPulseDealer;
};

} // namespace WatchDeckPlugin
