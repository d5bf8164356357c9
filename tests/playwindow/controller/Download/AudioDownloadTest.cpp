#include "DownloadFixture.h"

#include <playwindow/controller/Download/DownloadInterface.h>
#include <playwindow/logical/PlayWindowLogical.h>
#include <support/Notices.h>
#include <support/Site.h>
#include <support/Wait.h>

#include <QDir>

#include <gmock/gmock.h>

using namespace testing;
using namespace std::chrono_literals;

namespace {

class FrontEnd : public OvixPlayWindow::DownloadInterface {
public:
    FrontEnd() { setCheckPeriods(20ms, 20ms); }
};

host::SiteDescription siteWithAnAudioInput()
{
    host::AudioInputDescription reception;
    reception.name = "Reception Desk";
    reception.isAudioInput = true;
    reception.sound = devices::AudioSignal::Speech;
    host::CameraDescription gate;
    gate.name = "Gate";
    host::SiteDescription site;
    site.groups.push_back({"Yard", {gate}, {}, {reception}});
    return site;
}

class AudioDownload : public Test {
protected:
    AudioDownload() { InitPlayWindowLogical(site.groupManager().get(), site.localDataManager().get()); }
    ~AudioDownload() override { UninitPlayWindowLogical(); }

    std::string addedGuid() const
    {
        for (const auto& report : centre.reports()) {
            for (const auto& progress : report.progressDList) {
                if (progress.updateType == "add")
                    return progress.guid;
            }
        }
        return {};
    }

    std::vector<protocol::ProgressD> reportsOf(const std::string& guid, const std::string& state) const
    {
        std::vector<protocol::ProgressD> found;
        for (const auto& report : centre.reports()) {
            for (const auto& progress : report.progressDList) {
                if (progress.guid == guid && progress.updateType == state)
                    found.push_back(progress);
            }
        }
        return found;
    }

    static std::vector<std::string> downloads()
    {
        std::vector<std::string> names;
        for (const QString& name : QDir(QString::fromStdString(utilkitlib::CUserDataPath::Instance()->downloadPath()))
                                       .entryList(QDir::Files | QDir::Hidden, QDir::Name))
            names.push_back(name.toStdString());
        return names;
    }

    /// Two minutes of the recorder's records, half an hour back.
    const std::time_t m_start = std::time(nullptr) / 60 * 60 - 1800;
    const std::time_t m_end = m_start + 120;

    test::OwnDataFolder ownFolder;
    test::Site site{siteWithAnAudioInput()};
    const host::CAudioInput& reception = site.audioInput("Reception Desk");
    test::DownloadCentre centre;
    test::Notices notices;
    FrontEnd frontEnd;
};

TEST_F(AudioDownload, WritesTheInputsSoundIntoAFileOfSoundAloneAndTellsTheCentreWhereItIs)
{
    frontEnd.addDownloadAudioTask(&reception, m_start, m_end, "MainView", {}, nullptr);
    const std::string guid = addedGuid();
    ASSERT_FALSE(guid.empty());
    ASSERT_TRUE(test::waitUntil([&] { return !reportsOf(guid, "autoStop").empty(); }, 90s))
        << PrintToString(centre.statesOf(guid));
    EXPECT_THAT(reportsOf(guid, "exceptionStop"), IsEmpty());

    ASSERT_THAT(downloads(), ElementsAre(EndsWith(".mka")));
    const std::string path = utilkitlib::CUserDataPath::Instance()->downloadPath() + downloads()[0];
    const auto finished = reportsOf(guid, "finishAFile");
    ASSERT_THAT(finished, SizeIs(1));
    EXPECT_EQ(finished[0].filePath, path);

    const QStringList seen = test::probe(path);
    EXPECT_THAT(seen.join(' ').toStdString(), AllOf(HasSubstr("codec_type=audio"), HasSubstr("codec_name=pcm_mulaw"),
                                                    Not(HasSubstr("codec_type=video"))));
    const QString duration = seen.filter("duration=").value(0).mid(QString("duration=").size());
    EXPECT_NEAR(duration.toDouble(), 120.0, 1.0) << seen.join(' ').toStdString();
}

TEST_F(AudioDownload, ARangeThatTheRecorderHasNoSoundOfIsRefusedAndWritesNothing)
{
    const std::time_t later = std::time(nullptr) + 3600;
    frontEnd.addDownloadAudioTask(&reception, later, later + 60, "MainView", {}, nullptr);
    EXPECT_TRUE(addedGuid().empty());
    EXPECT_TRUE(notices.saw("NoFilesForDownloading"));
    EXPECT_THAT(downloads(), IsEmpty());
}

} // namespace
