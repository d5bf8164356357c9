#include <WatchDeckPlugin/logical/Alarm/AlarmTypeNames.h>
#include <resources/EnglishTranslator.h>
#include <support/Printers.h>

#include <gtest/gtest.h>

using WatchDeckPlugin::getAlarmTypeName;

TEST(AlarmTypeNames, AreMadeOfTheirKeys)
{
    const std::pair<int, QString> cases[] = {
        {0, "SensorAlarm"},
        {9, "VideoLossAlarm"},
        {18, "VQDAlarm"},
        {209516, "Ovix-Zentor_Client.0ff20a40f18e4d01b0f24e89690d3ab2.name"},
        {1401, "SensorUpperLimit3Alarm"},
        {200001, "OfflineEventFull90%Alarm"},
        {202148, "TheMeetingIJEiGEyh CheckIn"},
        {202178, "Ovix-Zentor_Client.EsdOk.msgOvix-Zentor_Client.Elevator31.name"},
        {-1, ""},
        {11, ""},
        {209517, ""},
    };
    for (const auto& [type, name] : cases)
        EXPECT_EQ(getAlarmTypeName(type), name) << type;
}

TEST(AlarmTypeNames, AreTranslatedBeforeTheyArePutTogether)
{
    Resources::CEnglishTranslator english;
    QCoreApplication::installTranslator(&english);
    EXPECT_EQ(getAlarmTypeName(3), "Motion detection");
    EXPECT_EQ(getAlarmTypeName(200001), "Offline event storage 90% full");
    EXPECT_EQ(getAlarmTypeName(202149), "Meeting: late");
}
