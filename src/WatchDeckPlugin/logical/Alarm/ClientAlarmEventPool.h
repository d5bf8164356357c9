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

    int GetEventKind() const { return m_iEventKind; }
    ovixzentor::Alarm::AlarmType GetAlarmType() const { return m_iAlarmType; }
    std::string GetSourceGUID() const { return m_strSourceGUID; }
    std::vector<std::string> GetLinkedGUIDs() const { return m_vecLinkedGUIDs; }
    bool IsAlarmStart() const { return m_iAlarmState == AlarmState::kStart || IsPulseAlarm(); }
    bool IsPulseAlarm() const { return m_iAlarmState == AlarmState::kPulse; }

    /// The fields that only the host understands.
    QString GetAuxText() const { return QString::fromStdString(m_strAuxText); }
    std::string GetAux1() const { return m_strAux1; }
    std::string GetAux2() const { return m_strAux2; }
    std::string GetAux3() const { return m_strAux3; }
    std::int32_t GetAux4() const { return m_iAux4; }
    std::string GetAux5() const { return m_strAux5; }
    std::int32_t GetAux6() const { return m_iAux6; }
    std::int64_t GetAux7() const { return m_llAux7; }

private:
    friend class boost::object_pool<CClientAlarmEventPool>;

    explicit CClientAlarmEventPool(const ClientAlarmEventData& record);
    ~CClientAlarmEventPool() override = default;

    const std::string m_strAux1;
    const ovixzentor::Alarm::AlarmType m_iAlarmType;
    const std::int64_t m_llAux7;
    const std::string m_strAuxText;
    const std::string m_strAux3;
    const std::string m_strAux5;
    const std::int32_t m_iAux4;
    const std::int32_t m_iAux6;
    const std::int32_t m_iAlarmState;
    const std::string m_strAux2;
    const std::int32_t m_iEventKind;
    const std::string m_strSourceGUID;
    const std::vector<std::string> m_vecLinkedGUIDs;
};

} // namespace WatchDeckPlugin
