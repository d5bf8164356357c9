// A copy of one alarm record of the host, which carries the alarm from the host's thread to the listener's.
#pragma once

#include "ClientAlarmEventMemPoolBase.h"

#include <WatchDeckPlugin/ClientAlarmEventData.h>
#include <ovixzentor/AlarmType.h>

#include <QObject>

namespace WatchDeckPlugin {

class CClientAlarmEventPool : public QObject, public CClientAlarmEventMemPoolBase<CClientAlarmEventPool> {
    Q_OBJECT

public:
    /// From any thread. Never null: throws std::bad_alloc for want of memory.
    static CClientAlarmEventPool* CreateAlarmEvent(const ClientAlarmEventData* record);
    /// The only way to end an event; whoever receives one calls it exactly once. False for null.
    static bool Release(CClientAlarmEventPool* event);

    int GetEventKind() const { return m_record.iEventKind; }
    ovixzentor::Alarm::AlarmType GetAlarmType() const { return m_record.iAlarmType; }
    std::string GetSourceGUID() const { return m_record.strSourceGUID; }
    std::vector<std::string> GetLinkedGUIDs() const { return m_record.vecLinkedGUIDs; }
    bool IsAlarmStart() const { return m_record.iAlarmState == AlarmState::kStart || IsPulseAlarm(); }
    bool IsPulseAlarm() const { return m_record.iAlarmState == AlarmState::kPulse; }

    /// The fields that only the host understands.
    QString GetAuxText() const { return QString::fromStdString(m_record.strAuxText); }
    std::string GetAux1() const { return m_record.strAux1; }
    std::string GetAux2() const { return m_record.strAux2; }
    std::string GetAux3() const { return m_record.strAux3; }
    std::int32_t GetAux4() const { return m_record.iAux4; }
    std::string GetAux5() const { return m_record.strAux5; }
    std::int32_t GetAux6() const { return m_record.iAux6; }
    std::int64_t GetAux7() const { return m_record.llAux7; }

private:
    friend class boost::object_pool<CClientAlarmEventPool>;

    explicit CClientAlarmEventPool(ClientAlarmEventData record) : m_record(std::move(record)) {}
    ~CClientAlarmEventPool() override = default;

    const ClientAlarmEventData m_record;
};

} // namespace WatchDeckPlugin
