#include "CameraStateBars.h"

#include <algorithm>

using ovixzentor::Alarm::AlarmType;

namespace {

struct AlarmFamily {
    const char* icon;
    std::vector<AlarmType> types;
};

const char* iconOf(AlarmType type)
{
    static const AlarmFamily families[] = {
        {":/OvixZentor/Icon/Images/Public/Icon/target_alarm.svg",
         {100101, 100102, 100103, 100104, 100110, 100112, 100114, 100501, 100503, 100504, 100509}},
        {":/OvixZentor/Icon/Images/Public/Icon/perimeter_alarm.svg",
         {1103,   1104,   100001, 100002, 100003, 100004, 201092, 205003, 205004, 205015,
          205016, 209022, 209023, 209024, 209026, 209037, 209500, 209501, 209502, 209503}},
        {":/OvixZentor/Icon/Images/Public/Icon/motion_alarm.svg", {3}},
    };
    for (const auto& [icon, types] : families) {
        if (std::find(types.begin(), types.end(), type) != types.end())
            return icon;
    }
    return ":/OvixZentor/Icon/Images/Public/Icon/AlarmState_sli.svg";
}

} // namespace

CCameraRecordStateBar::CCameraRecordStateBar(QWidget* parent) : CCameraStateBaseBar(parent)
{
    SetStateIcon(QPixmap(":/OvixZentor/Icon/Images/Public/Icon/device_record.svg"), {});
    setToolTip(tr("Recording"));
}

void CCameraAlarmStateBar::SetAlarm(AlarmType type, const QString& name)
{
    if (std::exchange(m_type, type) != type)
        SetStateIcon(QPixmap(iconOf(type)), name);
}

CCameraAudioAlarmStateBar::CCameraAudioAlarmStateBar(QWidget* parent) : CCameraStateBaseBar(parent)
{
    SetStateIcon(QPixmap(":/OvixZentor/Icon/Images/Public/Icon/AudioAlarm.svg"),
                 tr("Ovix-Zentor_Client.f4e65cb5a92f4a89aa04825c1e40681a.msg"));
}

CCameraLightAlarmStateBar::CCameraLightAlarmStateBar(QWidget* parent) : CCameraStateBaseBar(parent)
{
    SetStateIcon(QPixmap(":/OvixZentor/Icon/Images/Public/Icon/LightAlarm.svg"),
                 tr("Ovix-Zentor_Client.c89206fe6dfb43afa0b44c6f7edc681e.msg"));
}
