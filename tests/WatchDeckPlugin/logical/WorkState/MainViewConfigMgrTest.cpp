/*
 * Checks the settings of the main views against the file that holds them. Setters write to the
 * file and leave the loaded values alone, so a change shows only after the next Load().
 * PrepareSettingsFile() gives the path and clears away leftovers, so a start calls it before
 * Load().
 */
#include <Bedrock/FileUtil.h>
#include <WatchDeckPlugin/logical/WorkState/MainViewConfigMgr.h>
#include <support/Environment.h>

#include <QFile>

#include <gmock/gmock.h>

using testing::ElementsAre;

namespace {

std::vector<bool> fullScreenFlags(const CMainViewConfigMgr& settings)
{
    return {settings.IsMainViewFullScreen(), settings.IsSecondViewFullScreen(), settings.IsThirdViewFullScreen(),
            settings.IsForthViewFullScreen()};
}

TEST(MainViewSettings, WhatIsWrittenShowsAtTheNextStart)
{
    CMainViewConfigMgr settings;
    ASSERT_TRUE(settings.Load(CMainViewConfigMgr::PrepareSettingsFile()));
    EXPECT_TRUE(settings.SetMainViewFullScreen(false));
    EXPECT_TRUE(settings.SetSecondViewFullScreen(true));
    EXPECT_TRUE(settings.SetThirdViewFullScreen(false));
    EXPECT_TRUE(settings.SetForthViewFullScreen(true));
    // Still the values of the load, although true has been written for the second and the fourth
    // view.
    EXPECT_THAT(fullScreenFlags(settings), ElementsAre(false, false, false, false));

    // The stop of work loads the file again, as work may resume in the same run: a load replaces the items that it
    // finds, for items added behind those of the first load would never be read.
    ASSERT_TRUE(settings.Load(CMainViewConfigMgr::PrepareSettingsFile()));
    EXPECT_THAT(fullScreenFlags(settings), ElementsAre(false, true, false, true));

    CMainViewConfigMgr next;
    ASSERT_TRUE(next.Load(CMainViewConfigMgr::PrepareSettingsFile()));
    EXPECT_THAT(fullScreenFlags(next), ElementsAre(false, true, false, true));
    EXPECT_EQ(next.GetMaxViewNumberForAllMainStream(), 9);
}

TEST(MainViewSettings, AStartRemovesWhatAKilledReplacementLeftBeside)
{
    const QString path = CMainViewConfigMgr::PrepareSettingsFile();
    // The first call only gave the path; the second, below, has to meet these files. The leftover
    // of a replacement goes, while the damaged settings are kept.
    for (const QString& file : {path + ".k1LLed", path + ".damaged"})
        ASSERT_TRUE(Bedrock::FileUtil::WriteAtomically(file.toStdString(), "<WatchDeckPluginSetup>"));

    CMainViewConfigMgr settings;
    ASSERT_TRUE(settings.Load(CMainViewConfigMgr::PrepareSettingsFile()));
    EXPECT_FALSE(QFile::exists(path + ".k1LLed"));
    EXPECT_TRUE(QFile::exists(path + ".damaged"));
}

TEST(MainViewSettings, CopesWithAMissingOrHandEditedFile)
{
    const QString path = test::dataFolder() + "settings.xml";
    CMainViewConfigMgr settings;
    // Without a file Load() fails, the limit is 9 and a setter fails too.
    EXPECT_FALSE(settings.Load(path));
    EXPECT_EQ(settings.GetMaxViewNumberForAllMainStream(), 9);
    EXPECT_FALSE(settings.SetMainViewFullScreen(true));

    // The values are read as numbers: "01" is one and so true, while "many" and "true" give 0 and
    // false. The third item has no value and the fourth is absent, so both read false, and setting
    // them fails without a change to the file.
    const std::string xml = "<Any><MaxViewNumberForAllMainStream><Value>many</Value></MaxViewNumberForAllMainStream>"
                            "<MainViewFullScreen><Value>01</Value></MainViewFullScreen>"
                            "<SecondViewFullScreen><Value>true</Value></SecondViewFullScreen>"
                            "<ThirdViewFullScreen/></Any>";
    ASSERT_TRUE(Bedrock::FileUtil::WriteAtomically(path.toStdString(), xml));
    ASSERT_TRUE(settings.Load(path));
    EXPECT_EQ(settings.GetMaxViewNumberForAllMainStream(), 0);
    EXPECT_THAT(fullScreenFlags(settings), ElementsAre(true, false, false, false));
    EXPECT_FALSE(settings.SetThirdViewFullScreen(true));
    EXPECT_FALSE(settings.SetForthViewFullScreen(true));
    EXPECT_EQ(Bedrock::FileUtil::ReadAll(path.toStdString()), xml);
}

} // namespace
