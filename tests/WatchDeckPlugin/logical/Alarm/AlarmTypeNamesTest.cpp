/*
 * Checks the names that getAlarmTypeName() gives for alarm codes, first as bare keys with no
 * translator installed and then as English text. The same call returns either one, depending on
 * the translator installed at that moment, so the order of the steps matters. An unknown code
 * gives an empty name, which the last test uses to find the known ones.
 */
#include <WatchDeckPlugin/logical/Alarm/AlarmTypeNames.h>
#include <resources/EnglishTranslator.h>
#include <support/Printers.h>

#include <gtest/gtest.h>

#include <QHash>
#include <QRegularExpression>

#include <vector>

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
    // Lives only as long as the test: a QTranslator removes itself from the application when it is
    // destroyed, so other tests see bare keys again.
    Resources::CEnglishTranslator english;
    QCoreApplication::installTranslator(&english);
    EXPECT_EQ(getAlarmTypeName(3), "Motion detection");
    EXPECT_EQ(getAlarmTypeName(200001), "Offline event storage 90% full");
    EXPECT_EQ(getAlarmTypeName(202149), "Meeting: late");
}

// An operator reads what the alarm is, not the family it belongs to with its code, nor a key whose text is missing.
TEST(AlarmTypeNames, EveryKnownCodeHasAnEnglishNameOfItsOwn)
{
    struct Named {
        int type;
        QString key;
    };
    // The keys have to be collected before the translator is installed, because afterwards they
    // can no longer be read.
    std::vector<Named> named;
    for (int type = -1; type <= 210000; ++type) {
        if (QString key = getAlarmTypeName(type); !key.isEmpty())
            named.push_back({type, key});
    }
    ASSERT_FALSE(named.empty());

    Resources::CEnglishTranslator english;
    QCoreApplication::installTranslator(&english);
    // Catches a leftover ".name" or ".msg", the key prefix, or a single word with a capital after
    // a small letter: "VideoLossAlarm" matches, "Motion detection" does not.
    const QRegularExpression looksLikeAKey(R"(\.(name|msg)\b|Ovix-Zentor|^\S*[a-z][A-Z]\S*$)");
    const QRegularExpression generatedKey("[0-9a-f]{32}");
    QHash<QString, Named> firstWithName;
    for (const auto& [type, key] : named) {
        const QString name = getAlarmTypeName(type);
        EXPECT_FALSE(name.contains(QString::number(type)))
            << type << " reads as a family and its code: " << qPrintable(name);
        EXPECT_FALSE(looksLikeAKey.match(name).hasMatch()) << type << " has no English text: " << qPrintable(name);
        // Distinct alarms with opaque keys must not fall back on one shared family name.
        const auto earlier = firstWithName.constFind(name);
        // Codes may share a name if they have the same key or if both keys are readable. It is a
        // failure only when the keys differ and at least one is generated.
        if (earlier != firstWithName.cend() && earlier->key != key
            && (generatedKey.match(key).hasMatch() || generatedKey.match(earlier->key).hasMatch())) {
            ADD_FAILURE() << type << " and " << earlier->type << " share the name " << qPrintable(name);
        }
        firstWithName.insert(name, {type, key});
    }
}
