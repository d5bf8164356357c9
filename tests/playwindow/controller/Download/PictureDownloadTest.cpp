/*
 * Drives picture downloads from the request to the saved files, with a simulated site, a download
 * centre that collects reports, and the notices shown to the operator. A test hands the front end
 * a set of moments and a folder name, takes the GUID from the centre's "add" report and then waits
 * for a state reported under that GUID. Downloads go on while the test runs, so states, notices
 * and folders are polled for with a time limit before anything final is checked. The recorder of
 * the Gate camera can be made to fail or to hold back its answers, which brings a download to a
 * chosen point.
 */
#include "DownloadFixture.h"

#include <Bedrock/ErrorPairs.h>
#include <devices/RecordPictures.h>
#include <playwindow/controller/Download/DownloadInterface.h>
#include <playwindow/logical/PlayWindowLogical.h>
#include <support/Notices.h>
#include <support/Operator.h>
#include <support/Site.h>
#include <support/Wait.h>

#include <QDir>
#include <QImage>

#include <gmock/gmock.h>

#include "../Playback/SearchFixture.h"

using namespace testing;
using OvixPlayWindow::DownloadInterface;
using ScreenModelKit::OperationLog;

namespace {

using namespace std::chrono_literals;
using Pictures = std::unordered_map<std::string, int>;
constexpr int kJpeg = ovixzentor::IVideoSystemConfig::JpegCapture;

// Sets both check periods to 20 ms, so that tests which wait for a report are not slowed down by
// them.
class FrontEnd : public DownloadInterface {
public:
    FrontEnd() { setCheckPeriods(20ms, 20ms); }
};

// The constructor's body runs once all members exist, so the site can already hand over its
// managers; the destructor's body withdraws them while the site is still alive.
class PictureDownload : public Test {
protected:
    PictureDownload() { InitPlayWindowLogical(site.groupManager().get(), site.localDataManager().get()); }
    ~PictureDownload() override { UninitPlayWindowLogical(); }

    const host::CCamera& gate() const { return site.camera("Gate"); }
    devices::CRecordStore& gateRecorder() const { return site.device("Gate").features(gate().getChannelNo())->records; }

    // GUIDs in the order of their "add" reports since the centre was last cleared: front() is the
    // oldest request, back() the newest. A download that was announced twice would appear twice.
    std::vector<std::string> added() const
    {
        std::vector<std::string> guids;
        for (const auto& report : centre.reports()) {
            for (const auto& progress : report.progressDList) {
                if (progress.updateType == "add")
                    guids.push_back(progress.guid);
            }
        }
        return guids;
    }

    // Searches every state reported so far, not just the latest, so a state that has already been
    // passed still counts. Gives false after 30 seconds without it.
    [[nodiscard]] bool ends(const std::string& guid, const char* state) const
    {
        return test::waitUntil(
            [&] {
                const auto states = centre.statesOf(guid);
                return std::find(states.begin(), states.end(), state) != states.end();
            },
            30s);
    }

    /// Names that begin with a dot are listed too: a name from outside may begin with one.
    static QDir downloads()
    {
        return QDir(QString::fromStdString(utilkitlib::CUserDataPath::Instance()->downloadPath()));
    }

    /// Moments of the simulated records, a while back, as the request names them.
    Pictures moments(std::initializer_list<std::time_t> secondsBack) const
    {
        Pictures pictures;
        // The key is the moment in decimal seconds: with m_now at 6000, 600 gives "5400". A
        // negative number lies ahead, so -3600 gives "9600". Equal numbers fall together into one
        // picture.
        for (const std::time_t back : secondsBack)
            pictures[std::to_string(m_now - back)] = 0;
        return pictures;
    }

    // Cut down to the full minute by integer division: 6059 / 60 * 60 is 6000.
    const std::time_t m_now = std::time(nullptr) / 60 * 60;
    // Members are built in this order and destroyed in reverse, so the data folder exists before
    // the site and the front end, and outlives both.
    test::OwnDataFolder ownFolder;
    test::Site site{{"Yard", {"Gate", "Dock"}}};
    test::DownloadCentre centre;
    test::Notices notices;
    FrontEnd frontEnd;
};

TEST_F(PictureDownload, SavesEachCaptureIntoTheFolderThatItNamesAndOffersTheFolder)
{
    frontEnd.addDownloadPicTask(kJpeg, moments({600, 900, 1200}), "Gate at noon", gate().getResourceRecord(),
                                "MainView", false);
    // Read without waiting: the "add" must have reached the centre before the request returns.
    ASSERT_THAT(added(), SizeIs(1));
    const std::string guid = added().front();
    const auto announced = centre.reports().front().progressDList.front();
    // The announced path is the folder relative to the download folder, with a closing slash, and
    // not the name of one picture.
    EXPECT_EQ(announced.filePath, "Gate at noon/");
    EXPECT_EQ(announced.fileSize, 0);

    ASSERT_TRUE(ends(guid, "autoStop")) << PrintToString(centre.statesOf(guid));
    const QDir folder(downloads().filePath("Gate at noon"));
    const QStringList pictures = folder.entryList({"*.jpg"}, QDir::Files);
    ASSERT_THAT(pictures, SizeIs(3));
    for (const QString& name : pictures) {
        const QImage picture(folder.filePath(name));
        // A file that cannot be decoded gives a null image of size 0 x 0, so this also shows that
        // each file is a whole picture.
        EXPECT_EQ(picture.size(), QSize(devices::kCaptureWidth, devices::kCaptureHeight)) << name.toStdString();
    }
    EXPECT_TRUE(test::waitUntil([&] { return notices.saw("Gate DownloadingCompleted"); }))
        << notices.shown().join('|').toStdString();
    EXPECT_TRUE(notices.saw(folder.path() + '/')) << notices.shown().join('|').toStdString();
    EXPECT_THAT(test::operationCodes(), IsSupersetOf({OperationLog::StartDownload, OperationLog::FinishDownload}));
}

TEST_F(PictureDownload, IsRefusedWithoutWhatItNeedsAndThenLeavesNothingBehind)
{
    // Each case lacks exactly one thing, so a refusal can only come from that one.
    const struct {
        const char* why;
        int param;
        Pictures pictures;
        std::string name;
        bool right;
        bool centreAccepts;
    } cases[] = {
        {"no format", -1, moments({600}), "pictures", true, true},
        {"no picture", kJpeg, {}, "pictures", true, true},
        {"no folder", kJpeg, moments({600}), "", true, true},
        {"no download right", kJpeg, moments({600}), "pictures", false, true},
        {"the centre says no", kJpeg, moments({600}), "pictures", true, false},
    };
    for (const auto& request : cases) {
        SCOPED_TRACE(request.why);
        // Without this, added() would still count the "add" of an earlier case, and a right denied
        // earlier would stay denied without grantAll().
        centre.clear();
        centre.accept(request.centreAccepts);
        ScreenModelKit::CPermissionManager::Instance()->grantAll();
        if (!request.right)
            test::deny(ScreenModelKit::Right::Download, gate().getGUID());
        frontEnd.addDownloadPicTask(request.param, request.pictures, request.name, gate().getResourceRecord(),
                                    "MainView", false);
        // A request that fails a check of its own must not be announced at all, hence 0; when the
        // centre itself refuses, it has seen the one "add", hence 1.
        EXPECT_EQ(added().size(), request.centreAccepts ? 0U : 1U) << "only the centre is asked last";
        EXPECT_THAT(frontEnd.taskGuids(), IsEmpty());
    }
    // Gives work that was wrongly started the time to leave a trace before the folder is listed.
    test::settle();
    EXPECT_THAT(downloads().entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), IsEmpty());
}

TEST_F(PictureDownload, AFailedCaptureEndsItsOwnDownloadWithItsReasonAndTakesItsPicturesAway)
{
    // In the first case 600 has a record and -3600, an hour ahead, has none. The map has no fixed
    // order, so the good picture may or may not be saved before the failure; the folder must be
    // gone either way.
    const struct {
        const char* why;
        std::optional<Bedrock::Error::ErrorCode> recorderFault;
        Pictures pictures;
        const char* notice;
    } cases[] = {
        {"a moment without a record", {}, moments({600, -3600}), "GateDownloadException "},
        {"no room for the pictures", Bedrock::Error::kDiskFull, moments({600}),
         "GateDownloadException InsufficientDiskSpacevbnDqtcm"},
    };
    for (const auto& request : cases) {
        SCOPED_TRACE(request.why);
        centre.clear();
        notices.clear();
        // An empty fault clears the one before it.
        gateRecorder().failWith(request.recorderFault);
        frontEnd.addDownloadPicTask(kJpeg, request.pictures, request.why, gate().getResourceRecord(), "MainView",
                                    false);
        ASSERT_THAT(added(), SizeIs(1));
        ASSERT_TRUE(ends(added().front(), "exceptionStop")) << PrintToString(centre.statesOf(added().front()));
        EXPECT_TRUE(test::waitUntil([&] { return !notices.shown().filter(request.notice).isEmpty(); }))
            << notices.shown().join('|').toStdString();
        EXPECT_FALSE(downloads().exists(request.why)) << "what was saved of it is gone";
    }
    gateRecorder().failWith({});

    frontEnd.addDownloadPicTask(kJpeg, moments({600}), "Dock", site.camera("Dock").getResourceRecord(), "MainView",
                                false);
    // back() is needed here: the list still begins with the GUID of the last failed case.
    ASSERT_TRUE(ends(added().back(), "autoStop")) << "one fault stops no other download";
}

TEST_F(PictureDownload, APausedDownloadTakesItsPicturesAwayAndAFolderNameNeverLeavesTheDownloadFolder)
{
    const auto ownRecords = gateRecorder().state().source;
    // The records span the hour up to m_now, so both moments asked for lie within them.
    auto held = std::make_shared<test::FixedRecords>(m_now - 3600, m_now - 3600, 3600);
    gateRecorder().keep(held);
    held->hold();
    frontEnd.addDownloadPicTask(kJpeg, moments({600, 900}), "../../escaped", gate().getResourceRecord(), "MainView",
                                false);
    ASSERT_THAT(added(), SizeIs(1));
    const std::string guid = added().front();
    // The download has made its folder, and its recorder keeps it waiting for the first capture.
    ASSERT_TRUE(test::waitUntil([&] { return downloads().exists(".._.._escaped"); }));

    protocol::OperateDownloadRequestData pause;
    pause.operationList.resize(1);
    pause.operationList[0].strGuid = guid;
    pause.operationList[0].strOperationType = "pause";
    ScreenModelKit::DownloadComm::OperateDownload(pause);
    // The stop has to be reported before the recorder is released; otherwise the download could
    // finish first and there would be no pause to test.
    ASSERT_TRUE(ends(guid, "manualStop"));
    held->release();
    EXPECT_TRUE(test::waitUntil([&] {
        return downloads().entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden).isEmpty();
    })) << downloads().entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden).join('|').toStdString();
    // Checked after the release, when the late answer could have completed the paused download.
    EXPECT_THAT(centre.statesOf(guid), Not(Contains("autoStop")));

    gateRecorder().keep(ownRecords);
    frontEnd.addDownloadPicTask(kJpeg, moments({600}), "../../escaped", gate().getResourceRecord(), "MainView", false);
    ASSERT_TRUE(ends(added().back(), "autoStop"));
    // Slashes become underscores, so "../../escaped" is one plain folder name. The paused
    // download's folder is gone, so the same name is free again and gets no addition.
    EXPECT_THAT(downloads().entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden), ElementsAre(".._.._escaped"));
    EXPECT_FALSE(QDir(downloads().filePath("../escaped")).exists());
}

} // namespace
