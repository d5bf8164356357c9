#include <Bedrock/ErrorPairs.h>
#include <Bedrock/FileUtil.h>
#include <OvixGUIToolkit/dialogs/InformationDlg.h>
#include <ScreenModelKit/EmailOutbox.h>
#include <ScreenModelKit/ErrorInfoMgr.h>
#include <ScreenModelKit/GroupMgrInterface.h>
#include <ScreenModelKit/InformationMgr.h>
#include <ScreenModelKit/LogicIcon.h>
#include <ScreenModelKit/RemoteConfigController.h>
#include <ScreenModelKit/SendEmailDlg.h>

#include <QDesktopServices>
#include <QFileInfo>
#include <QGuiApplication>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <QUrl>

#include <gmock/gmock.h>
#include <support/Environment.h>
#include <support/ModalBoxes.h>
#include <support/Notices.h>
#include <support/Operator.h>
#include <support/Printers.h>
#include <support/Site.h>
#include <support/Wait.h>

using namespace ScreenModelKit;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

namespace {

TEST(Notices, EqualOnesThatArriveTogetherAreShownAndListedOnce)
{
    const test::Notices notices;
    for (const char* text : {"Gate is back", "Dock is back", "Gate is back"})
        CInformationMgr::Instance()->ShowInfoAtRightBottomANDAddEvent(text, nullptr);
    CInformationMgr::Instance()->ShowLastErrorInfo("No answer", "Lobby", "It failed", nullptr);

    EXPECT_THAT(OvixGUIToolkit::CInformationDlg::ShownTexts(),
                ElementsAre("Gate is back", "Dock is back", "It failed\nLobby: No answer"));
    EXPECT_EQ(notices.shown(), OvixGUIToolkit::CInformationDlg::ShownTexts());
    EXPECT_THAT(notices.events(), ElementsAre("Gate is back", "Dock is back"));
}

TEST(Notices, ANewerOneAboutACameraTakesTheOlderOnesPlace)
{
    const test::Notices notices;
    const NoticeSubject gate{"Gate", "gate-guid"};
    CInformationMgr::Instance()->ShowLastErrorInfo("Interrupted", gate, "Unavailable", nullptr);
    CInformationMgr::Instance()->ShowLastErrorInfo("Refused", gate, "Unavailable", nullptr);
    CInformationMgr::Instance()->ShowLastErrorInfo("Refused", {"Dock", "dock-guid"}, "Unavailable", nullptr);
    EXPECT_THAT(OvixGUIToolkit::CInformationDlg::ShownTexts(),
                ElementsAre("Unavailable\nGate: Refused", "Unavailable\nDock: Refused"));

    CInformationMgr::Instance()->ShowInfoAtRightBottomANDAddEvent("Gate has reconnected", nullptr, gate);
    EXPECT_THAT(OvixGUIToolkit::CInformationDlg::ShownTexts(),
                ElementsAre("Unavailable\nDock: Refused", "Gate has reconnected"));
}

// Recorders often number their cameras alike: a camera that comes back must not take away the failure of another
// camera of the same name.
TEST(Notices, OnlyTheSameCameraTakesTheFailuresPlace)
{
    const QString failure = "Unavailable\nCamera 1: Interrupted";
    const QString back = "Camera 1 is back";
    const struct {
        const char* about;
        NoticeSubject failed;
        NoticeSubject reconnected;
        QStringList shown;
    } cases[] = {
        {"the same camera", {"Camera 1", "guid-a"}, {"Camera 1", "guid-a"}, {back}},
        {"a camera of the same name", {"Camera 1", "guid-a"}, {"Camera 1", "guid-b"}, {failure, back}},
        {"a camera without an identity", {"Camera 1"}, {"Camera 1"}, {failure, back}},
        {"the same camera, told without its identity", {"Camera 1", "guid-a"}, {"Camera 1"}, {failure, back}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.about);
        const test::Notices notices;
        CInformationMgr::Instance()->ShowLastErrorInfo("Interrupted", c.failed, "Unavailable", nullptr);
        CInformationMgr::Instance()->ShowInfoAtRightBottomANDAddEvent(back, nullptr, c.reconnected);
        EXPECT_EQ(OvixGUIToolkit::CInformationDlg::ShownTexts(), c.shown);
        OvixGUIToolkit::CInformationDlg::CloseAll();
    }
}

// An outage of many cameras at once must neither bury the screen nor lose a word of what happened.
TEST(Notices, ManyAtOnceAreSummedUpInOneLineAndListedWhole)
{
    const test::Notices notices;
    QStringList cameras;
    for (int number = 1; number <= 16; ++number)
        cameras << QStringLiteral("Camera %1").arg(number);
    for (const QString& camera : cameras)
        CInformationMgr::Instance()->ShowLastErrorInfo("Interrupted", {camera, camera + " guid"}, "Unavailable",
                                                       nullptr);

    const int individual = OvixGUIToolkit::CInformationDlg::kMaxNotices - 1;
    QStringList shown = OvixGUIToolkit::CInformationDlg::ShownTexts();
    ASSERT_THAT(shown, SizeIs(OvixGUIToolkit::CInformationDlg::kMaxNotices));
    EXPECT_EQ(shown.takeFirst(), QStringLiteral("AndMoreNotices%1").arg(cameras.size() - individual));
    EXPECT_EQ(shown.last(), "Unavailable\nCamera 16: Interrupted");
    ASSERT_THAT(notices.events(), SizeIs(cameras.size() - individual));
    EXPECT_EQ(notices.events().front(), "Unavailable Camera 1: Interrupted");

    // The cameras come back: the line counts each camera once, and those on show are replaced where they are.
    for (const QString& camera : cameras)
        CInformationMgr::Instance()->ShowInfoAtRightBottomANDAddEvent(camera + " is back", nullptr,
                                                                      {camera, camera + " guid"});
    shown = OvixGUIToolkit::CInformationDlg::ShownTexts();
    EXPECT_EQ(shown.takeFirst(), QStringLiteral("AndMoreNotices%1").arg(cameras.size() - individual));
    EXPECT_THAT(shown, ElementsAre("Camera 13 is back", "Camera 14 is back", "Camera 15 is back", "Camera 16 is back"));
    EXPECT_EQ(notices.events().filter("is back").size(), cameras.size());
}

TEST(Notices, StayClearOfTheToolbarThatTheyAreToldOf)
{
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    QWidget toolbar(nullptr, Qt::FramelessWindowHint);
    toolbar.setGeometry(screen.left(), screen.bottom() - 60, screen.width(), 60);
    toolbar.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&toolbar));
    CInformationMgr::Instance()->KeepNoticesClearOf(&toolbar);

    for (const char* text : {"first", "second", "third"})
        CInformationMgr::Instance()->ShowInformationAtScreenRightBottom(text, &toolbar);
    const QRect bar(toolbar.mapToGlobal(QPoint()), toolbar.size());
    int shown = 0;
    for (const QWidget* notice : QApplication::topLevelWidgets()) {
        if (notice->isVisible() && dynamic_cast<const OvixGUIToolkit::CInformationDlg*>(notice)) {
            ++shown;
            EXPECT_FALSE(notice->geometry().intersects(bar));
        }
    }
    EXPECT_EQ(shown, 3);
    OvixGUIToolkit::CInformationDlg::CloseAll();
}

TEST(Notices, SayWhereTheFileIsWhenNoProgramCanShowItsFolder)
{
    const test::Notices notices;
    const QString path = test::dataFolder() + "Gate.mkv";
    QStringList asked;
    OvixGUIToolkit::CInformationDlg::SetFolderOpener([&asked](const QUrl& folder) {
        asked << folder.toLocalFile();
        return false;
    });
    CInformationMgr::Instance()->ShowExportInfoAtScreenRightBottom(path, nullptr);
    QPushButton* openFolder = nullptr;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (auto* button = window->findChild<QPushButton*>(); button && window->isVisible())
            openFolder = button;
    }
    ASSERT_NE(openFolder, nullptr);
    openFolder->click();
    OvixGUIToolkit::CInformationDlg::SetFolderOpener(
        [](const QUrl& folder) { return QDesktopServices::openUrl(folder); });

    const QString folder = QFileInfo(path).absolutePath();
    EXPECT_THAT(asked, ElementsAre(folder));
    EXPECT_THAT(OvixGUIToolkit::CInformationDlg::ShownTexts(),
                ElementsAre("TheFolderCannotBeShown\nNoProgramShowsFolders" + folder));
}

// An empty store in place of a damaged one would look to the operator as if his work had been lost.
TEST(Notices, SayOnceWhereADamagedFileWasSetAside)
{
    const test::Notices notices;
    const std::string path = test::dataFolder().toStdString() + "Views";
    ASSERT_TRUE(Bedrock::FileUtil::WriteAtomically(path, "not a database"));
    const std::optional<std::string> setAside = Bedrock::FileUtil::SetAside(path);
    ASSERT_TRUE(setAside);

    const QString told = QStringLiteral("TheDamagedFile%1WasSetAsideAs%2")
                             .arg(QString::fromStdString(path), QString::fromStdString(*setAside));
    ASSERT_TRUE(test::waitUntil([&] { return !notices.shown().isEmpty(); }));
    test::settle();
    EXPECT_THAT(notices.shown(), ElementsAre(told));
    EXPECT_THAT(notices.events(), ElementsAre(told));
}

TEST(Notices, TheLatestSnapshotStaysOnTheScreen)
{
    for (int number = 0; number < OvixGUIToolkit::CInformationDlg::kMaxNotices; ++number) {
        const QString path = test::dataFolder() + QString::number(number) + ".png";
        ASSERT_TRUE(QIcon(TreeIcon::kCamera).pixmap(16).save(path));
        CInformationMgr::Instance()->ShowSnapshotAtScreenRightBottom(path, nullptr);
    }
    EXPECT_TRUE(OvixGUIToolkit::CInformationDlg::ShownTexts().last().endsWith("4.png"));
    for (const QWidget* notice : QApplication::topLevelWidgets())
        EXPECT_TRUE(notice->isHidden() || notice->y() >= 0);
}

TEST(Notices, TheEventListKeepsTheLatest)
{
    for (std::size_t number = 0; number <= CInformationMgr::kKeptEvents; ++number)
        CInformationMgr::Instance()->ShowEventInformation(QString::number(number));

    ASSERT_THAT(CInformationMgr::Instance()->events(), SizeIs(CInformationMgr::kKeptEvents));
    EXPECT_EQ(CInformationMgr::Instance()->events().front().text, "1");
    EXPECT_THAT(OvixGUIToolkit::CInformationDlg::ShownTexts(), IsEmpty());
}

TEST(ErrorTexts, NameTheReasonAndThePair)
{
    Bedrock::Error::SetLastError(Bedrock::Error::kDiskFull);
    EXPECT_EQ(CErrorInfoMgr::Instance()->GetErrorInfo(), "ErrorDiskFull (54-5)");
    EXPECT_EQ(CErrorInfoMgr::Instance()->GetErrorInfoByCode(50, 9999), "ErrorFromDevice (50-9999)");
    EXPECT_EQ(CErrorInfoMgr::Instance()->GetErrorInfoByCode(1, 5), "ErrorUnknown (1-5)");
}

TEST(Rights, ADenialCoversOnlyItsRightAndResource)
{
    const test::Notices notices;
    const CPermissionManager& rights = *CPermissionManager::Instance();
    test::deny(Right::LiveView, "gate");
    test::deny(Right::PtzControl);
    test::deny(Right::SendEmail);

    EXPECT_FALSE(rights.verityResPermission(Right::LiveView, "gate", nullptr, Refusal::Silent));
    EXPECT_FALSE(rights.verityResPermission(Right::PtzControl, "dock", nullptr, Refusal::Silent));
    EXPECT_TRUE(rights.verityResPermission(Right::LiveView, "dock", nullptr, Refusal::Shown));
    EXPECT_TRUE(rights.verityResPermission(Right::TimeSynchronization, "gate", nullptr, Refusal::Shown));
    EXPECT_TRUE(rights.verityFunPermission(Right::ManageGroups, nullptr, Refusal::Shown));
    EXPECT_THAT(notices.shown(), IsEmpty());

    EXPECT_FALSE(rights.verityFunPermission(Right::SendEmail, nullptr, Refusal::Shown));
    EXPECT_TRUE(notices.saw("UserHasNoPermission"));
}

TEST(OperationLogBook, ListsTheLatestEntriesAndKeepsAllInTheLogFile)
{
    const test::Site site;
    CLocalLogManager& log = *CLocalLogManager::Instance();
    log.writeOperationLogWithTime(1'000'000, OperationLog::StartRecording,
                                  OperationSubject::ofCamera(site.camera("Gate")), {"record-7"});
    EXPECT_EQ(log.entries().front().description(), "LogStartRecording: Gate");
    EXPECT_EQ(log.entries().front().time.toSecsSinceEpoch(), 1'000'000);

    for (std::size_t entry = 0; entry < CLocalLogManager::kKeptEntries; ++entry)
        log.writeOperationLog(OperationLog::StopCycle);
    EXPECT_EQ(test::operationCodes(), std::vector(CLocalLogManager::kKeptEntries, OperationLog::StopCycle));
    EXPECT_TRUE(test::logText().contains("record-7"));
}

TEST(SystemStatus, ReportsAFullDiskAtEveryCheckAndLowMemoryOncePerShortage)
{
    CSystemStatusMonitor& monitor = *CSystemStatusMonitor::Instance();
    QSignalSpy disk(&monitor, &CSystemStatusMonitor::SignalRecordSpaceNotEnough);
    QSignalSpy memory(&monitor, &CSystemStatusMonitor::SignalMemoryNotEnough);

    test::runShortOf(&SystemReserves::memory);
    monitor.check();
    EXPECT_THAT(memory, SizeIs(1));
    EXPECT_THAT(disk, IsEmpty());

    test::runShortOf(&SystemReserves::recordDisk);
    monitor.check();
    EXPECT_THAT(disk, SizeIs(2));
    EXPECT_TRUE(monitor.IsSnapshotSpaceEnough());

    test::runShortOf(&SystemReserves::memory);
    EXPECT_THAT(memory, SizeIs(2));
}

TEST(Renaming, SaysWhyTheHostRefused)
{
    const test::Site site;
    const test::Notices notices;
    const CGroupMgrInterface groups(site.groupManager(), nullptr);
    const std::string yard = site.group("Yard").getGUID();
    const ovixzentor::ICamera& gate = site.camera("Gate");

    EXPECT_TRUE(groups.modifyElementName(yard, gate.getGUID(), "Gate", "Gate"));
    EXPECT_TRUE(groups.modifyElementName(yard, gate.getGUID(), "Tür", "Gate"));
    EXPECT_EQ(gate.getName(), "Tür");
    EXPECT_THAT(notices.shown(), IsEmpty());

    EXPECT_FALSE(groups.modifyElementName(yard, gate.getGUID(), "Dock", "Tür"));
    EXPECT_FALSE(groups.modifyGoupName(yard, "Hall", "Yard"));
    EXPECT_FALSE(groups.modifyGoupName("gone", "Roof", "Shed"));
    EXPECT_EQ(notices.count("ThisNameAlreadyExists"), 2);
    EXPECT_EQ(notices.count("TheNameCouldNotBeStored"), 1);
}

TEST(Email, StaysOpenUntilTheHostHasTakenTheMessage)
{
    const test::Notices notices;
    const QString picture = test::dataFolder() + "gate.png";
    CSendEmailDlg dialog(nullptr, "Title");
    dialog.SetListPicture({picture});
    dialog.SetDefultContent("Look");
    dialog.show();

    dialog.GetConfirmBtn()->click();
    EXPECT_TRUE(notices.saw("ErrorUnreadableFile"));
    ASSERT_TRUE(QIcon(TreeIcon::kCamera).pixmap(16).save(picture));
    dialog.GetConfirmBtn()->click();
    EXPECT_TRUE(notices.saw("TheClientDidNotTakeTheEmail"));

    QStringList offered;
    bool hostCanStoreIt = false;
    QObject::connect(CEmailOutbox::Instance(), &CEmailOutbox::SignalEmailSubmitted, &dialog,
                     [&](const EmailMessage& message, bool& taken) {
                         offered = QStringList{message.subject, message.content} + message.attachments;
                         taken = hostCanStoreIt;
                     });
    dialog.GetConfirmBtn()->click();
    EXPECT_TRUE(dialog.isVisible());

    hostCanStoreIt = true;
    dialog.GetConfirmBtn()->click();
    EXPECT_THAT(offered, ElementsAre("gate", "Look", picture));
    EXPECT_FALSE(dialog.isVisible());
}

// Each play window keeps its dialog once it has mailed a snapshot, for weeks: not with that snapshot in it.
TEST(Email, LetsGoOfThePictureWhenItCloses)
{
    const QString picture = test::dataFolder() + "gate.png";
    ASSERT_TRUE(QIcon(TreeIcon::kCamera).pixmap(16).save(picture));
    CSendEmailDlg dialog(nullptr, "Title");
    const auto shown = [&dialog] {
        const auto* label = dialog.findChild<QLabel*>("m_pPicture");
        return label && !label->pixmap(Qt::ReturnByValue).isNull();
    };
    for (const auto close : {&QDialog::reject, &QDialog::accept}) {
        dialog.SetListPicture({picture});
        dialog.SetPicPath(picture);
        dialog.show();
        EXPECT_TRUE(shown());
        (dialog.*close)();
        EXPECT_FALSE(shown());
    }
}

TEST(RemoteConfig, ShowsASimulatedDeviceAndSaysPlainlyWhenThereIsNothingToShow)
{
    host::SiteDescription description{{{"Yard", std::vector<host::CameraDescription>(2)}}, {}};
    description.groups[0].cameras[0].name = "Simulated";
    description.groups[0].cameras[1].name = "Real";
    description.groups[0].cameras[1].mainAddress = "rtsp://admin:secret@127.0.0.1:1/main";
    const test::Site site(description);
    const test::Notices notices;
    const test::ModalBoxes boxes(QDialog::Accepted);
    const auto open = [](ovixzentor::UserID login) {
        RemoteConfigInfo info;
        info.loginHandle = login;
        CRemoteConfigController::Instance()->ShowRemoteConfig(info, nullptr, CRemoteConfigController::Scope::Ordinary);
    };

    open(site.camera("Simulated").getUserID(0));
    open(site.camera("Real").getUserID(0));
    open(ovixzentor::kInvalidUserID);

    EXPECT_THAT(boxes.seen(), SizeIs(1));
    EXPECT_TRUE(boxes.saw("Simulated"));
    EXPECT_TRUE(notices.saw("TheCameraOffersNoRemoteConfiguration"));
    EXPECT_TRUE(notices.saw("ErrorNotLoggedIn"));
}

// A device's facts are information, not a warning, and each one is given a line that can be read apart.
TEST(RemoteConfig, ShowsTheFactsOfADeviceAsInformationALineEach)
{
    host::SiteDescription description{{{"Yard", std::vector<host::CameraDescription>(1)}}, {}};
    description.groups[0].cameras[0].name = "Simulated";
    const test::Site site(description);
    QImage symbol;
    std::vector<std::string> lines;
    const test::ModalBoxes boxes([&](QDialog& box) {
        for (const QLabel* label : box.findChildren<QLabel*>()) {
            if (const QPixmap picture = label->pixmap(Qt::ReturnByValue); !picture.isNull())
                symbol = picture.toImage();
            else if (label->text().contains("Device"))
                lines.push_back(label->text().toStdString());
        }
        box.accept();
    });
    RemoteConfigInfo info;
    info.loginHandle = site.camera("Simulated").getUserID(0);
    CRemoteConfigController::Instance()->ShowRemoteConfig(info, nullptr, CRemoteConfigController::Scope::Ordinary);

    const QSize size = symbol.size();
    EXPECT_EQ(symbol, QIcon(":/OvixGUIToolkit/Dialog/Images/Dialog/Information.svg").pixmap(size).toImage());
    EXPECT_THAT(lines,
                ElementsAre(testing::StartsWith("DeviceNameIs"), testing::StartsWith("DeviceChannelsAre"),
                            testing::StartsWith("DeviceInputVolumeIs"), testing::StartsWith("DeviceOutputVolumeIs"),
                            testing::StartsWith("DeviceClockOffsetIs")));
}

class Browser : public QObject {
    Q_OBJECT

public:
    Q_INVOKABLE void open(const QUrl& address) { opened << address.toString(); }

    QStringList opened;
};

TEST(RemoteConfig, OpensOnlyWebPagesAndWithoutTheLogin)
{
    const test::Notices notices;
    Browser browser;
    RemoteConfigInfo info;
    info.webConfigFlag = true;
    for (const char* address : {"https://admin:secret@camera/setup", "file:///bin/sh", ""}) {
        const QString scheme = QUrl(address).scheme();
        QDesktopServices::setUrlHandler(scheme, &browser, "open");
        info.webConfigText = address;
        CRemoteConfigController::Instance()->ShowWebRemoteConfig(info, nullptr);
        QDesktopServices::unsetUrlHandler(scheme);
    }
    EXPECT_THAT(browser.opened, ElementsAre("https://camera/setup"));
    EXPECT_EQ(notices.count("TheCameraOffersNoWebConfiguration"), 2);
}

} // namespace

#include "ServicesTest.moc"
