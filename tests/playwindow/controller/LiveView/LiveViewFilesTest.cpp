/*
 * Drives a live-view controller over simulated cameras and checks what recordings and snapshots
 * leave behind: files on disk, file records, log entries and notices. LiveViewRecording starts a
 * stream, records it and then waits for the finished event or for the number of records, because
 * finishing and converting a file go on after the call that stops it. LiveViewSnapshot needs
 * hardly any such waits, since a capture is checked as soon as its call returns. Both read their
 * folder from the user data path and compare it with the records of the simulated site.
 */
#include "LiveViewFixture.h"

#include <OvixGUIToolkit/dialogs/PrintCaptureDialog.h>
#include <ScreenModelKit/SendEmailDlg.h>
#include <UtilityKit/UserDataPath.h>
#include <playwindow/ui/Snapshot/CustomCaptureDialog.h>

#include <QBackingStore>
#include <QLabel>
#include <QPlainTextEdit>
#include <QSignalSpy>
#include <QTest>

using namespace LiveCore;
using namespace testing;
using ovixzentor::IVideoSystemConfig;
using ovixzentor::LocalFileRecord;
namespace fs = std::filesystem;
namespace Right = ScreenModelKit::Right;

namespace {

// Returns bare names without the folder. QDir sorts them by name, which is why callers may compare
// with ElementsAre, and it leaves out hidden files.
std::vector<std::string> filesIn(const std::string& folder)
{
    std::vector<std::string> names;
    for (const QString& name : QDir(QString::fromStdString(folder)).entryList(QDir::Files))
        names.push_back(name.toStdString());
    return names;
}

class LiveViewRecording : public LiveViewFixture {
protected:
    // Returns once the recording has begun and the stream information has followed it. The two
    // waits must keep this order, because hears() forgets what came before it.
    void record(const std::string& camera = "Gate")
    {
        play(camera);
        ASSERT_TRUE(controller->StartRecord());
        ASSERT_TRUE(hears(RecordStarted));
        ASSERT_TRUE(hears(StreamInfoChanged));
    }

    void finish()
    {
        controller->StopRecording();
        ASSERT_TRUE(hears(RecordFileFinished));
    }

    /// Reports a copy of the first recording as finished.
    void reportCopy(const std::string& name)
    {
        // Needs at least one registered recording, whose content makes the copy a playable file.
        // The copy fails with an exception if the name is already taken, so each call in a test
        // uses a new name.
        fs::copy_file(site.fileRecords().front().filePath, folder + name);
        notify(RecordFileFinished, Bedrock::Error::kNoError, folder + name);
    }

    // Applies to files that finish after the call, even if they were recorded earlier: copies of
    // an .mkv reported after it become .avi files.
    void wantAvi()
    {
        site.videoSystemConfig()->set(host::VideoSetting::RecordFileFormat, IVideoSystemConfig::AviRecord);
    }

    // Waits for the exact number of records. A converted file is registered later than its
    // finished event, so tests with wantAvi() wait here and not in finish().
    [[nodiscard]] bool registers(size_t count)
    {
        return test::waitUntil([&] { return site.fileRecords().size() == count; });
    }

    const std::string folder = utilkitlib::CUserDataPath::Instance()->recordPath();
};

TEST_F(LiveViewRecording, AFinishedFileIsNamedCoveredRegisteredAndLogged)
{
    // The spy has to exist before the recording starts, as it only counts signals sent after its
    // construction.
    QSignalSpy finished(controller.get(), &CLiveViewController::SignalRecordFinishFileState);
    record();
    EXPECT_EQ(action(ActionRecord).text(), "StopRecording");
    EXPECT_EQ(controller->GetRecordType(), 6);
    finish();

    EXPECT_EQ(action(ActionRecord).text(), "StartRecording");
    // Nothing is waited for after finish(): a file that needs no conversion must be registered by
    // the time its finished event has been heard.
    ASSERT_THAT(site.fileRecords(), SizeIs(1));
    const LocalFileRecord file = site.fileRecords().front();
    // The name is the camera's name, two fields of 14 digits and one of 17, joined by underscores.
    EXPECT_THAT(file.fileName, MatchesRegex("Gate_[0-9]{14}_[0-9]{14}_[0-9]{17}\\.mkv"));
    EXPECT_EQ(file.picturePath, fs::path(file.filePath).replace_extension(".jpg"));
    // Picture and video share one stem, so sorting puts .jpg before .mkv. The exact match also
    // proves that no temporary file stays in the folder.
    EXPECT_THAT(filesIn(folder), ElementsAre(fs::path(file.picturePath).filename(), file.fileName));
    EXPECT_EQ(file.elementGUID, gate.getGUID());
    EXPECT_THAT(test::operationCodes(), ElementsAre(Log::StartLiveView, Log::StartRecording, Log::StopRecording));
    // The last entry is the one for stopping, and it points to the file by the id of its record.
    EXPECT_EQ(test::operationLog().back().files.video, file.recordId);
    EXPECT_TRUE(notices.saw(QString::fromStdString(file.fileName)));
    EXPECT_EQ(finished.size(), 1);

    test::deny(Right::LocalRecording);
    EXPECT_FALSE(controller->StartRecord());
}

TEST_F(LiveViewRecording, OverlappingConversionsKeepTheirOwnValues)
{
    record();
    finish();
    wantAvi();
    // Both copies are reported without a wait between them, so the second can arrive while the
    // first is still being converted. Values shared between conversions would show up as mixed
    // names or pictures below.
    reportCopy("A_1.mkv");
    reportCopy("B_2.mkv");
    // Three records are the plain .mkv from before wantAvi() and the two converted copies.
    ASSERT_TRUE(registers(3));

    // Index 0 is skipped because that recording finished before the format was changed and keeps
    // its .mkv.
    for (const LocalFileRecord& file : {site.fileRecords()[1], site.fileRecords()[2]}) {
        EXPECT_THAT(file.filePath, EndsWith(".avi"));
        EXPECT_TRUE(fs::exists(file.filePath));
        EXPECT_EQ(file.picturePath, fs::path(file.filePath).replace_extension(".jpg"));
        // The source has to be gone after a successful conversion, or each recording would take
        // its space twice.
        EXPECT_FALSE(fs::exists(fs::path(file.filePath).replace_extension(".mkv")));
    }
}

TEST_F(LiveViewRecording, IsConvertedAlsoWhenTheLiveViewIsStoppedUnderIt)
{
    wantAvi();
    record();
    // Stopping the live view has to end the running recording as well; StopRecording is not called
    // here. The folder then holds the .avi and its .jpg, and no .mkv.
    controller->StopLiveView();
    ASSERT_TRUE(registers(1));
    EXPECT_THAT(filesIn(folder), ElementsAre(EndsWith(".avi"), EndsWith(".jpg")));
}

TEST_F(LiveViewRecording, NothingPlayableIsLostWhenAStepFails)
{
    record();
    finish();
    // The name has 240 + 6 = 246 characters, which fits the usual limit of 255 for a file name.
    // One more field of 14 digits would exceed it, so the file can be created but not renamed to
    // carry its times.
    const std::string tooLongForItsTimes = std::string(240, 'x') + "_1.mkv";
    reportCopy(tooLongForItsTimes);
    test::settle();
    // A failed rename must leave the file under the name it had, and tell the operator once.
    EXPECT_TRUE(fs::exists(folder + tooLongForItsTimes));
    EXPECT_EQ(notices.count("RecordingFailed"), 1);

    wantAvi();
    const fs::path first = site.fileRecords().front().filePath;
    const std::string name = first.filename();
    // Puts a directory where the .avi of the first recording would go. The entry inside keeps it
    // from being empty, so neither writing a file there nor a plain remove can clear the path.
    fs::create_directories(fs::path(first).replace_extension(".avi") / "in the way");
    // Keeps the last number of the first recording: from Gate_<14>_<14>_<17>.mkv the substring is
    // _<17>.mkv, and the copy is reported as Gate_<17>.mkv. With equal content and an equal number
    // it heads for the blocked name.
    reportCopy("Gate" + name.substr(name.rfind('_')));
    ASSERT_TRUE(test::waitUntil([this] { return notices.saw("AviConversionFailed"); }));
    EXPECT_TRUE(fs::exists(first));
    // The first recording accounts for three entries, the start of the live view and the start and
    // stop of recording. The other two come from the reported copies.
    EXPECT_EQ(test::operationLog().size(), 5U);
}

TEST_F(LiveViewRecording, ARecordingWithoutAPictureIsDeletedAndReported)
{
    site.device("Gate").setOnline(false);
    // play() would not do here, as it insists on PlaySucceeded. Starting the view and the
    // recording both succeed on an offline device; the lack of a picture only shows when the file
    // is finished.
    ASSERT_TRUE(controller->StartLiveView(gate.getGUID(), ovixzentor::Stream::SubStream));
    ASSERT_TRUE(controller->StartRecord());
    finish();

    EXPECT_TRUE(notices.saw("RecordingFailed"));
    EXPECT_TRUE(notices.saw("1625"));
    EXPECT_THAT(filesIn(folder), IsEmpty());
    EXPECT_THAT(site.fileRecords(), IsEmpty());
}

TEST_F(LiveViewRecording, ARecordingOutlivesItsCameraAndItsWindow)
{
    record("Dock");
    // The camera disappears while its recording runs, so finishing cannot depend on looking it up
    // again.
    site.removeCamera("Dock");
    finish();
    EXPECT_THAT(site.fileRecords(), SizeIs(1));

    wantAvi();
    record();
    reportCopy("Converting_1.mkv");
    // Delivers what the notifying thread has posted to the controller, so that the copy is taken
    // up before the controller is destroyed. The recording of Gate is still running at this point.
    QCoreApplication::sendPostedEvents(controller.get());
    notices.clear();
    // Destroying the controller has to complete both the running recording and the pending
    // conversion, since the records are checked next without a wait. The three are Dock, the copy
    // and the interrupted one of Gate.
    controller.reset();

    ASSERT_THAT(site.fileRecords(), SizeIs(3));
    for (const LocalFileRecord& file : site.fileRecords())
        EXPECT_TRUE(fs::exists(file.filePath)) << file.filePath;
    // The notices were cleared just before the reset, so anything shown now would come from a
    // controller that is going away.
    EXPECT_THAT(notices.shown(), IsEmpty());
}

class LiveViewSnapshot : public LiveViewFixture {
protected:
    const std::string folder = utilkitlib::CUserDataPath::Instance()->snapshotPath();
};

TEST_F(LiveViewSnapshot, IsShownRegisteredAndLogged)
{
    // Without a live view there is nothing to capture. The log checked below also shows that this
    // attempt leaves no entry.
    EXPECT_FALSE(controller->StartCapture());
    play();
    ASSERT_TRUE(controller->StartCapture());

    ASSERT_THAT(site.fileRecords(), SizeIs(1));
    const LocalFileRecord file = site.fileRecords().front();
    EXPECT_THAT(filesIn(folder), ElementsAre(file.fileName));
    EXPECT_TRUE(notices.saw(QString::fromStdString(file.fileName)));
    EXPECT_THAT(test::operationCodes(), ElementsAre(Log::StartLiveView, Log::Snapshot));
    EXPECT_EQ(test::operationLog().back().files.picture, file.recordId);
}

TEST_F(LiveViewSnapshot, NeedsAPictureTheRightAndDiskSpace)
{
    // An offline device lets the view start but gives no picture, which separates this failure
    // from having no view at all.
    site.device("Dock").setOnline(false);
    ASSERT_TRUE(controller->StartLiveView(site.camera("Dock").getGUID(), ovixzentor::Stream::SubStream));
    EXPECT_FALSE(controller->StartCapture());
    EXPECT_TRUE(notices.saw("CaptureFailed"));

    play();
    test::deny(Right::Snapshot);
    EXPECT_FALSE(controller->StartCapture());
    EXPECT_FALSE(controller->CustomCapture());

    // Lifts the denial first, so that the next refusal can only come from the lack of disk space.
    ScreenModelKit::CPermissionManager::Instance()->grantAll();
    test::runShortOf(&ScreenModelKit::SystemReserves::snapshotDisk);
    EXPECT_FALSE(controller->PrintCapture());
    EXPECT_THAT(notices.events(), Contains("NoEnoughHDDSpace"));

    // Covers all the refused attempts above: none may leave a file, a record or a log entry.
    EXPECT_THAT(filesIn(folder), IsEmpty());
    EXPECT_THAT(site.fileRecords(), IsEmpty());
    EXPECT_THAT(test::operationCodes(), Not(Contains(Log::Snapshot)));
}

TEST_F(LiveViewSnapshot, OpensThePrintAndEmailDialogs)
{
    play();
    ASSERT_TRUE(controller->PrintCapture());
    EXPECT_TRUE(window.findChild<OvixGUIToolkit::CPrintCaptureDialog*>()->isVisible());

    test::deny(Right::SendEmail);
    // The right is checked for the dialog, not for the capture: the snapshot is still taken and
    // counts below.
    controller->EmailCapture();
    EXPECT_EQ(window.findChild<ScreenModelKit::CSendEmailDlg*>(), nullptr);

    ScreenModelKit::CPermissionManager::Instance()->grantAll();
    controller->EmailCapture();
    const auto* email = window.findChild<ScreenModelKit::CSendEmailDlg*>();
    ASSERT_TRUE(email && email->isVisible());
    EXPECT_THAT(email->findChild<QPlainTextEdit*>()->toPlainText().toStdString(),
                MatchesRegex("CameraName Gate\nCreated [0-9-]{10} [0-9:]{8}"));
    // One record each from PrintCapture, the refused EmailCapture and the granted one.
    EXPECT_THAT(site.fileRecords(), SizeIs(3));
}

// A window keeps its dialogs for the next snapshot, but a closed one holds neither the pixels of its window nor its
// picture: there are up to 256 windows.
TEST_F(LiveViewSnapshot, ClosedDialogsKeepNoPixels)
{
    play();
    // Tells whether a dialog was painted at full size and gave its pixels up on closing. The
    // exposure wait and the event pass are needed first, because the backing store only gets the
    // dialog's size once it is painted; without them the later 1 by 1 size would prove nothing.
    const auto closes = [](QDialog* dialog) {
        if (!dialog || !QTest::qWaitForWindowExposed(dialog))
            return false;
        QCoreApplication::processEvents(); // painted
        const bool wasPainted = dialog->backingStore()->size() == dialog->size();
        dialog->close();
        return wasPainted && dialog->backingStore()->size() == QSize(1, 1);
    };
    QDialog* kept[3] = {};
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        ASSERT_TRUE(controller->CustomCapture());
        auto* naming = window.findChild<OvixPlayWindow::CCustomCaptureDialog*>();
        auto* picture = naming->findChild<QLabel*>("m_pLabelPic");
        EXPECT_FALSE(picture->pixmap(Qt::ReturnByValue).isNull());
        EXPECT_TRUE(closes(naming));
        EXPECT_TRUE(picture->pixmap(Qt::ReturnByValue).isNull());

        ASSERT_TRUE(controller->PrintCapture());
        auto* printing = window.findChild<OvixGUIToolkit::CPrintCaptureDialog*>();
        EXPECT_TRUE(closes(printing));

        controller->EmailCapture();
        auto* mailing = window.findChild<ScreenModelKit::CSendEmailDlg*>();
        EXPECT_TRUE(closes(mailing));

        QDialog* const now[] = {naming, printing, mailing};
        // Only the second round has earlier pointers to compare with. Equal pointers mean that the
        // dialogs were reused and not built again.
        if (round == 1)
            EXPECT_TRUE(std::equal(std::begin(now), std::end(now), std::begin(kept)));
        std::copy(std::begin(now), std::end(now), std::begin(kept));
    }
}

TEST_F(LiveViewSnapshot, IsMailedOnlyUpToFiveMebibytes)
{
    play();
    // The snapshot is logged before it is measured, which is the moment to pad it.
    std::uintmax_t size = 5 * 1024 * 1024 + 1;
    QObject::connect(ScreenModelKit::CLocalLogManager::Instance(),
                     &ScreenModelKit::CLocalLogManager::SignalEntryWritten, controller.get(),
                     [&] { fs::resize_file(controller->GetPreview().GetLastSnapshotPath(), size); });
    // At 5,242,881 bytes the snapshot is one byte over the limit, so the operator is told and no
    // dialog is made.
    controller->EmailCapture();
    EXPECT_TRUE(notices.saw("TheFilesSizeCantBeLargerThan5M"));
    EXPECT_EQ(window.findChild<ScreenModelKit::CSendEmailDlg*>(), nullptr);

    // The connected lambda holds size by reference, so the next snapshot is resized to exactly
    // 5,242,880 bytes, which is still accepted.
    --size;
    controller->EmailCapture();
    EXPECT_NE(window.findChild<ScreenModelKit::CSendEmailDlg*>(), nullptr);
    // The log manager and the controller both outlive this test body, while the lambda refers to
    // the local size. An entry logged during teardown would otherwise reach a dead variable.
    QObject::disconnect(ScreenModelKit::CLocalLogManager::Instance(), nullptr, controller.get(), nullptr);
}

TEST_F(LiveViewSnapshot, IsKeptUnderTheNameThatTheOperatorGivesIt)
{
    play();
    // An empty stored name means that the input is refused and the dialog stays open. Outer blanks
    // are cut, a slash becomes an underscore so that the file stays in its folder, and 62 letters
    // are shortened to 60. The 33 accented letters are refused although they are fewer, being 66
    // bytes in UTF-8.
    const struct {
        QString typed;
        std::string stored;
    } cases[] = {
        {" Van ", "Van.jpg"},    {"Van.jpg", ""},          {"", ""},
        {QString(33, u'é'), ""}, {"../Out", ".._Out.jpg"}, {QString(62, 'x'), std::string(60, 'x') + ".jpg"},
    };
    std::vector<std::string> kept;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed.toStdString());
        ASSERT_TRUE(controller->CustomCapture());
        auto* dialog = window.findChild<OvixPlayWindow::CCustomCaptureDialog*>();
        dialog->SetFileName(c.typed);
        QTest::keyClick(dialog, Qt::Key_Return);
        // Return closes the dialog only when the name was accepted. A refused one is cancelled, so
        // that every case starts from a closed dialog.
        EXPECT_EQ(dialog->isVisible(), c.stored.empty());
        if (c.stored.empty())
            dialog->GetCancelBtn()->click();
        else
            kept.push_back(c.stored);
    }
    // Reads the directory without filesIn(), because .._Out.jpg begins with a dot and counts as
    // hidden on Unix. The iterator promises no order, hence the unordered comparison.
    std::vector<std::string> onDisk;
    for (const auto& entry : fs::directory_iterator(folder))
        onDisk.push_back(entry.path().filename());
    EXPECT_THAT(onDisk, UnorderedElementsAreArray(kept));
    EXPECT_THAT(site.fileRecords(), SizeIs(kept.size()));
}

} // namespace
