/*
 * Drives the program through its page with clicks, drags and keys, and judges it by the colours on
 * its wall, its windows and the files it writes. Each test starts the program, waits for the first
 * pictures before it acts, and ends by asking for a normal exit with SIGTERM, which must give 0.
 * Steps are separated by waits for a visible result, because the program runs as a process of its
 * own and reacts in its own time.
 */
#include "EndToEnd.h"

namespace test {
namespace {

// Returns the first file in the folder that isReady accepts. The condition is tried afresh on each
// look, and may be given a file that is still being written, so isReady must answer false for such
// a file rather than fail.
QString awaitFile(Program& program, const QString& folder, const std::function<bool(const QString&)>& isReady)
{
    QString found;
    program.await("a file in " + folder.toStdString(), [&] {
        const QStringList files = program.files(folder);
        const auto ready = std::find_if(files.begin(), files.end(), isReady);
        found = ready == files.end() ? QString() : *ready;
        return !found.isEmpty();
    });
    return found;
}

// More pictures than one key frame interval means that the recording goes on past its first group
// of pictures.
bool plays(const QString& recording)
{
    return probe(recording).pictureCount > kClipKeyFrameInterval;
}

// An open recording does not know its length yet.
bool isFinished(const Probe& found)
{
    return found.videoCodec == "h264" && found.seconds > 0;
}

TEST_F(EndToEnd, TheOperatorBuildsAWallAndFindsItAgain)
{
    m_program.start();
    m_page.awaitWall(2, {kGate, kDock});

    m_page.click(Page::cell(2, 2).center());
    m_page.doubleClick(m_page.findRow("Roof"));
    m_page.awaitWall(2, {kGate, kDock, kRoof});

    m_page.drag(m_page.findRow("Shed"), Page::cell(2, 3).center());
    m_page.awaitWall(2, {kGate, kDock, kRoof, kShed});

    m_page.saveView("Night");
    m_page.findRow("Night");

    // The wall is emptied and divided anew so that the restart below has a state to bring back
    // that differs from both the first start and the saved view: three windows a side, with Shed
    // and Gate in the first two.
    m_page.use(Page::Tool::StopAll);
    m_page.awaitWall(2, {});
    m_page.choose(Page::Division::Of9);
    m_page.drag(m_page.findRow("Shed"), Page::cell(3, 0).center());
    m_page.drag(m_page.findRow("Gate"), Page::cell(3, 1).center());
    m_page.awaitWall(3, {kShed, kGate});

    ASSERT_EQ(m_program.stop(SIGTERM), 0);
    m_program.start();
    m_page.awaitWall(3, {kShed, kGate});

    m_page.doubleClick(m_page.findRow("Night"));
    m_page.awaitWall(2, {kGate, kDock, kRoof, kShed});
    EXPECT_EQ(m_program.stop(SIGTERM), 0);
}

// Saving over the open view: the balloon's list of where to save lies between its title and its button.
TEST_F(EndToEnd, TheSaveBalloonTakesEscapeAndOneClickOnSaveWhileItsListIsOpen)
{
    m_program.start();
    m_page.awaitWall(2, {kGate, kDock});
    m_page.saveView("Night");
    m_page.doubleClick(m_page.findRow("Night"));
    m_page.awaitWall(2, {kGate, kDock});

    m_page.use(Page::Tool::SaveView);
    const QRect balloon = m_page.awaitPopup();
    const std::vector<QPoint> rows = m_page.lines(balloon, Page::Ink::AlsoFaded);
    ASSERT_EQ(rows.size(), 4u) << "title, list, name and Save";
    // Looks at a strip 8 pixels high around the row's middle, across the balloon's whole width. A
    // row at y 100 is searched from 96 to 103.
    const auto lastItemOf = [&](const QPoint& row) {
        return m_page.items(QRect(balloon.left(), row.y() - 4, balloon.width(), 8)).back();
    };
    const QPoint list = lastItemOf(rows[1]);
    const QPoint save = lastItemOf(rows[3]);
    const auto popups = [this] {
        const std::vector<Desktop::Window> windows = m_program.desktop().windows();
        return std::count_if(windows.begin(), windows.end(),
                             [](const Desktop::Window& window) { return window.kind == Desktop::Window::Popup; });
    };

    m_page.click(list);
    m_program.await("the list", [&] { return popups() == 2; });
    m_page.press("Escape");
    // Waits for fewer than two rather than exactly one, so that a balloon that wrongly closes with
    // its list (no popups left) ends the wait and is reported by the check below, with its
    // message.
    m_program.await("the list to close", [&] { return popups() < 2; });
    m_program.settle();
    EXPECT_EQ(popups(), 1) << "the balloon closed with its list";

    m_page.click(list);
    m_program.await("the list", [&] { return popups() == 2; });
    m_page.click(save);
    // A click that merely closed the list would leave the balloon as one popup, and this wait
    // would not be met.
    m_program.await("the balloon to close", [&] { return popups() == 0; });
    EXPECT_EQ(m_program.stop(SIGTERM), 0);
}

TEST_F(EndToEnd, WritesASnapshotAndARecording)
{
    m_program.start();
    m_page.awaitWall(2, {kGate, kDock});

    m_page.choose(Page::WindowEntry::Snapshot, Page::cell(2, 1));
    const QImage snapshot(
        awaitFile(m_program, "snapshots", [](const QString& file) { return !QImage(file).isNull(); }));
    EXPECT_EQ(snapshot.size(), kPictureSize);
    EXPECT_TRUE(hasColour(snapshot, kDock));

    m_page.choose(Page::WindowEntry::Record, Page::cell(2, 0));
    // The recording is stopped only once it holds enough pictures, since the count is checked
    // again on the finished file.
    awaitFile(m_program, "records", plays);
    // Choosing the same entry again on the same window ends the recording.
    m_page.choose(Page::WindowEntry::Record, Page::cell(2, 0));
    // Read once: a finished file takes its final name once the program has heard that it is finished.
    Probe finished;
    awaitFile(m_program, "records", [&](const QString& recording) {
        finished = probe(recording);
        return isFinished(finished);
    });
    EXPECT_EQ(finished.size, kPictureSize);
    EXPECT_GT(finished.pictureCount, kClipKeyFrameInterval);
    EXPECT_EQ(m_program.stop(SIGTERM), 0);
}

TEST_F(EndToEnd, ThePicturesComeBackWithTheServer)
{
    m_program.start();
    m_page.awaitWall(2, {kGate, kDock});

    m_server.kill();
    // The empty wall has to be seen first: otherwise the pictures from before the outage could
    // satisfy the wait that follows the restart.
    m_page.awaitWall(2, {});
    m_server.start();
    m_page.awaitWall(2, {kGate, kDock});

    // The program has to exit normally even though its server has stalled while two cameras play.
    m_server.stall();
    EXPECT_EQ(m_program.stop(SIGTERM), 0);
}

TEST_F(EndToEnd, AKillLosesNeitherTheStoresNorTheRecording)
{
    m_program.start();
    m_page.awaitWall(2, {kGate, kDock});
    m_page.saveView("Night");
    m_page.findRow("Night");
    m_page.choose(Page::WindowEntry::Record, Page::cell(2, 0));
    const QString recording = awaitFile(m_program, "records", plays);

    // SIGKILL cannot be handled, so the program gets no chance to close the recording. The file
    // has to play just as it was left on disk, which is why its path is fetched beforehand.
    m_program.stop(SIGKILL);
    EXPECT_TRUE(plays(recording));

    m_program.start();
    m_page.awaitWall(2, {kGate, kDock});
    // The restarted program already shows Gate and Dock. Clearing the wall makes sure that the
    // same two pictures can then come only from opening the saved view.
    m_page.use(Page::Tool::StopAll);
    m_page.awaitWall(2, {});
    m_page.doubleClick(m_page.findRow("Night"));
    m_page.awaitWall(2, {kGate, kDock});
    EXPECT_EQ(m_program.stop(SIGTERM), 0);
}

// A notice goes by itself, and may go while a drag lies over it. The drag still reaches its target, and the X server
// has nothing to complain of, which the fixture checks.
TEST_F(EndToEnd, ANoticeMayGoWhileADragPassesOverIt)
{
    m_program.start();
    m_page.awaitWall(2, {kGate, kDock});
    // Looked up before the snapshot is taken, so that the search does not use up the time for
    // which the notice stays.
    const QPoint row = m_page.findRow("Roof");
    m_page.choose(Page::WindowEntry::Snapshot, Page::cell(2, 1));
    Desktop::Window notice;
    m_program.await("the snapshot's notice", [&] {
        for (const Desktop::Window& window : m_desktop.windows()) {
            if (window.kind == Desktop::Window::Passive)
                notice = window;
        }
        // An id of 0 stands for no notice found yet.
        return notice.id != 0;
    });

    std::optional<bool> shownWhenReached;
    const auto hasGone = [&] {
        const std::vector<Desktop::Window> windows = m_desktop.windows();
        const bool shown = std::any_of(windows.begin(), windows.end(),
                                       [&](const Desktop::Window& window) { return window.id == notice.id; });
        // Keeps the first reading and ignores later ones. If the notice is there at first,
        // value_or(true) stores true; when it has gone, value_or(false) still gives true. If it
        // was gone from the start, false is stored and the check after the drag fails.
        shownWhenReached = shownWhenReached.value_or(shown);
        return !shown;
    };
    m_page.drag(row, notice.area.center(), hasGone, Page::cell(2, 2).center());
    EXPECT_EQ(shownWhenReached, true) << "the notice went before the drag came";
    m_page.awaitWall(2, {kGate, kDock, kRoof});
    EXPECT_EQ(m_program.stop(SIGTERM), 0);
}

// When a server with many cameras goes away and comes back, the page's own buttons stay within reach, and the
// notices neither fill the screen nor keep a failure beside the camera's return.
TEST(Outage, TheNoticesOfManyCamerasLeaveTheToolbarFree)
{
    // Sixteen cameras fill a wall of four windows a side. They share one address, so a single
    // server going away cuts them all off at once.
    constexpr int kCameras = 16;
    RtspServer server{{{"yard", colourClip(Qt::darkCyan, {160, 90})}}};
    Desktop desktop;
    std::vector<Program::Camera> cameras;
    for (int number = 1; number <= kCameras; ++number)
        cameras.push_back({QStringLiteral("Camera %1").arg(number), server.address("yard")});
    Program program{desktop, cameras, kCameras};
    Page page{program};
    program.start();
    page.awaitFullWall(4);

    const auto notices = [&desktop] {
        std::vector<QRect> shown;
        for (const Desktop::Window& window : desktop.windows()) {
            if (window.kind == Desktop::Window::Passive)
                shown.push_back(window.area);
        }
        return shown;
    };
    const auto checkNotices = [&] {
        const std::vector<QRect> shown = notices();
        EXPECT_LE(shown.size(), 5U);
        for (const QRect& notice : shown)
            EXPECT_FALSE(notice.intersects(Page::kToolbar)) << program.keepScreen();
    };

    server.kill();
    // Without this wait the check could run before the outage has brought up a notice, and would
    // then pass on an empty list.
    program.await("the notices of the outage", [&] { return notices().size() >= 3; });
    checkNotices();
    server.start();
    page.awaitFullWall(4);
    // Checked again because the return of the cameras may bring notices of its own.
    checkNotices();
    page.use(Page::Tool::StopAll);
    EXPECT_EQ(program.stop(SIGTERM), 0);
    // This test does not use the EndToEnd fixture, so it has to check the complaints itself.
    EXPECT_EQ(program.complaints(), "");
}

} // namespace
} // namespace test
