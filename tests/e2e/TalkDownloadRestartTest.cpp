// The built-in site of simulated devices in the real program: a talk that the operator starts reaches the camera, and
// a restart brings back what the operator set up.
#include <program/Page.h>
#include <support/Printers.h>
#include <video/Clip.h>

#include <resources/SkinColor.h>

#include <gmock/gmock.h>

#include <QRegularExpression>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <functional>

namespace test {
namespace {

// The first start shows the first camera of each of the first four groups.
constexpr int kColumns = 2;
enum Place { MainGate, NorthPier, LoadingBay, Garden };

// Every camera's menu has the same entries, some of them faded, in this order.
constexpr size_t kTwoWayAudioLine = 12;
constexpr size_t kFisheyeExpansionLine = 18;

// The mode chooser of a fisheye expansion stands on the window's bottom left corner. Its heading lies on top, its
// last line holds the mounts, and the seven lines between them the modes, two to a line. A chooser that is not yet
// painted in full shows other lines.
constexpr QSize kModeChooser{380, 404};
constexpr size_t kModeLines = 7;
constexpr size_t kChooserLines = 1 + kModeLines + 1;
// The right one of the first line, a panorama of the whole room; on the second, a panorama under the circle.
constexpr size_t kPanoramaMode = 1;
// The bar of a fisheye expansion starts with the button that opens the chooser, beside which the picture's date may
// lie, and ends with the screenshot and fisheye buttons.
constexpr int kBarHeight = 24;
constexpr int kBarRightWidth = 120;
constexpr QPoint kExpandingModeButton{24, -14};
// The line around the selected window.
constexpr int kFrame = 4;

constexpr int kLineHeight = 16;
constexpr QSize kPatch{12, 12};
constexpr int kPictureBrightness = 0x40;
constexpr QPoint kClientMenu{24, 10};
// How far from the place clicked a menu may open: below a menu bar's title, or beside the pointer.
constexpr int kMenuReach = 32;
constexpr QPoint kCycleTab{210, 39};
constexpr QRect kTabs{QPoint(10, 26), QPoint(275, 60)};
// While a cycle runs the page's toolbar shows its dwell time, which opens the dwell-time picker.
constexpr QPoint kDwellTime{1016, 880};
// Left of a heading's text in the trees.
constexpr int kCollapseArrowX = 16;

// How long the windows' colours must hold before they are taken as their cameras'.
constexpr std::chrono::seconds kColoursHeld{1};
using Clock = std::chrono::steady_clock;

// Waits for the program to end by itself.
constexpr int kNoSignal = 0;

bool isPicture(const QColor& colour)
{
    return colour.value() >= kPictureBrightness;
}

std::string describe(const std::vector<QColor>& colours)
{
    QStringList names;
    for (const QColor& colour : colours)
        names << colour.name();
    return names.join(' ').toStdString();
}

class SimulatedSite : public testing::Test {
protected:
    void TearDown() override { EXPECT_EQ(m_program.complaints(), ""); }

    // Picks a line of a menu that a click opens.
    void chooseInMenu(const QPoint& place, Qt::MouseButton button, const std::function<size_t(size_t)>& line)
    {
        m_page.click(place, button);
        std::optional<Desktop::Window> menu;
        // The menu opens where it was asked for; another popup that is up elsewhere at that moment is not it.
        m_program.await("a menu", [&] {
            return (menu = m_page.front()) && menu->kind == Desktop::Window::Popup
                   && menu->area.adjusted(-kMenuReach, -kMenuReach, kMenuReach, kMenuReach).contains(place);
        });
        m_program.settle();
        std::vector<QPoint> lines;
        m_program.await("the entries of the menu", [&] {
            lines = m_page.lines(menu->area.adjusted(kFrame, kFrame, -kFrame, -kFrame), Page::Ink::AlsoFaded);
            return !lines.empty() && lines.size() > line(lines.size());
        });
        m_desktop.click(lines[line(lines.size())]);
    }

    void chooseInWindowMenu(int place, size_t line)
    {
        chooseInMenu(Page::cell(kColumns, place).center(), Qt::RightButton, [line](size_t) { return line; });
        m_program.settle();
    }

    // By the last entry of the client menu, as an operator quits. The program may be gone before it answers.
    void quit()
    {
        chooseInMenu(kClientMenu, Qt::LeftButton, [](size_t count) { return count - 1; });
    }

    // The tree follows the selected window a little later, and would then undo a search begun before.
    void selectWindow(int place)
    {
        const auto selectedRows = [this] {
            const QImage edge = m_desktop.picture({Page::kTree.topLeft(), Page::kTree.bottomLeft()});
            std::vector<int> rows;
            for (int y = 0; y < edge.height(); ++y) {
                if (edge.pixelColor(0, y) == OvixGUIToolkit::SkinColor::kSelection)
                    rows.push_back(y);
            }
            return rows;
        };
        const std::vector<int> before = selectedRows();
        m_page.click(Page::cell(kColumns, place).center());
        m_program.await("the tree to follow the window", [&] { return selectedRows() != before; });
    }

    QColor meanColour(const QRect& area) const
    {
        return m_desktop.picture(area).scaled(1, 1, Qt::IgnoreAspectRatio, Qt::SmoothTransformation).pixelColor(0, 0);
    }

    // The mean colours of the quarters of a window's picture. A passing car or cloud moves them little, unlike the
    // colours of a small patch that it crosses, while another camera's picture moves them far.
    std::vector<QColor> quarters(int place) const
    {
        const QRect cell = Page::cell(kColumns, place).adjusted(kFrame, kFrame, -kFrame, -kFrame);
        const QSize quarter = cell.size() / 2;
        std::vector<QColor> colours;
        for (const QPoint& corner :
             {cell.topLeft(), cell.topLeft() + QPoint(quarter.width(), 0), cell.topLeft() + QPoint(0, quarter.height()),
              cell.topLeft() + QPoint(quarter.width(), quarter.height())})
            colours.push_back(meanColour({corner, quarter}));
        return colours;
    }
    bool hasQuarters(int place, const std::vector<QColor>& colours) const
    {
        const std::vector<QColor> found = quarters(place);
        return std::equal(found.begin(), found.end(), colours.begin(), colours.end(), isNear);
    }

    // Where the wall samples a window: on its left, which the circle of a fisheye picture leaves black.
    QColor patch(int place) const { return m_page.wall(kColumns).at(size_t(place)); }
    // Low on the left, which a panorama fills in either mode, and the circle leaves black.
    QColor panoramaPatch(int place) const
    {
        const QRect cell = Page::cell(kColumns, place);
        return meanColour({QPoint(cell.left() + kPatch.width(), cell.top() + cell.height() * 3 / 4), kPatch});
    }

    // A picture that stands still has lost its stream, though it may still have the right colours.
    void awaitMoving(int place)
    {
        const QRect cell = Page::cell(kColumns, place);
        const QImage seen = m_desktop.picture(cell);
        m_program.await("a moving picture in window " + std::to_string(place),
                        [&] { return m_desktop.picture(cell) != seen; });
    }

    void awaitStep(int place)
    {
        QColor first;
        m_program.await("a picture in window " + std::to_string(place),
                        [&] { return isPicture(first = patch(place)); });
        m_program.await("a step of the cycle in window " + std::to_string(place), [&] {
            const QColor now = patch(place);
            return isPicture(now) && !isNear(now, first);
        });
    }

    // From the cycle tab's tree, in the selected window.
    void cycleSecondGroup()
    {
        // Under load a click may go to a popup that is still closing, and then the search would run in the resource
        // tree, where a row of the same place starts a camera: the tabs must have changed before the tree is used.
        m_desktop.move(kCycleTab);
        m_program.settle();
        const QImage resourcesTab = m_desktop.picture(kTabs);
        m_program.await("the cycle tab", [&] {
            if (m_desktop.picture(kTabs) == resourcesTab)
                m_page.click(kCycleTab);
            return m_desktop.picture(kTabs) != resourcesTab;
        });
        const QPoint multiWindow = m_page.findRow("Multi-window cycles");
        const std::size_t expanded = m_page.lines(Page::kTree).size();
        m_page.click({kCollapseArrowX, multiWindow.y()});
        // The tree lays its rows out anew a while after the click, and on a busy machine the rows found before that
        // are others by the time one of their buttons is clicked: a camera would start in place of the cycle.
        m_program.await("the multi-window cycles folded", [&] { return m_page.lines(Page::kTree).size() < expanded; });
        const QPoint heading = m_page.findRow("Single-window cycles");
        std::vector<QPoint> rows;
        m_program.await("the groups of single-window cycles", [&] {
            rows = m_page.lines({QPoint(Page::kTree.left(), heading.y() - kLineHeight / 2), Page::kTree.bottomRight()});
            return rows.size() > 2;
        });
        const std::vector<QPoint> buttons = m_page.rowButtons(rows[2]); // the heading, the first group, the second
        if (buttons.empty())
            throw std::runtime_error("The second group shows no button to cycle it.\nThe screen: "
                                     + m_program.keepScreen());
        m_page.click(buttons.front());
    }

    // The chooser of a fisheye expansion's modes is a tool window of its own, which the page lists among the windows
    // that take no input of their own.
    std::optional<QRect> modeChooser() const
    {
        for (const Desktop::Window& window : m_desktop.windows()) {
            if (window.kind == Desktop::Window::Passive && window.area.height() == kModeChooser.height())
                return window.area;
        }
        return std::nullopt;
    }

    /// The first match of a pattern in what the program has logged, from an offset on.
    QRegularExpressionMatch awaitLogLine(const QString& pattern, int from = 0)
    {
        const QRegularExpression expression(pattern);
        QRegularExpressionMatch match;
        m_program.await("the log line " + pattern.toStdString(), [&] {
            match = expression.match(m_program.log(), from);
            return match.hasMatch();
        });
        return match;
    }

    Desktop m_desktop;
    Program m_program{m_desktop};
    Page m_page{m_program};
};

TEST_F(SimulatedSite, TheOperatorsVoiceReachesTheCameraOfATalk)
{
    m_program.setEnvironment("WATCHDECK_MICROPHONE", "tone");
    m_program.start();
    m_page.awaitFullWall(kColumns);

    chooseInWindowMenu(MainGate, kTwoWayAudioLine);
    const QRegularExpressionMatch heard = awaitLogLine(R"(The simulated device (.+) hears talk (\d+)\.)");
    chooseInWindowMenu(MainGate, kTwoWayAudioLine);
    const QRegularExpressionMatch ended = awaitLogLine(
        QStringLiteral(R"(The simulated device %1 ended talk %2, having heard (\d+) bytes in (\d+) frames\.)")
            .arg(QRegularExpression::escape(heard.captured(1)), heard.captured(2)),
        heard.capturedEnd());
    EXPECT_EQ(heard.captured(1), "Main Gate");
    EXPECT_GT(ended.captured(1).toULongLong(), 0U);
    EXPECT_GT(ended.captured(2).toULongLong(), 0U);
    EXPECT_EQ(m_program.stop(SIGTERM), 0);
}

TEST_F(SimulatedSite, ARestartBringsBackTheWallAndTheCycleBesideAFisheyePanorama)
{
    m_program.start();
    m_page.awaitFullWall(kColumns);

    // The fisheye camera in the last window, where its circle leaves the left side black until a panorama fills it.
    const QRect fisheye = Page::cell(kColumns, Garden);
    m_page.drag(m_page.findRow("Hall Fisheye"), fisheye.center());
    m_program.await("the fisheye's circle", [&] {
        return isPicture(meanColour({fisheye.center(), kPatch})) && !isPicture(panoramaPatch(Garden));
    });
    chooseInWindowMenu(Garden, kFisheyeExpansionLine);
    m_program.await("the bar of the fisheye expansion", [&] {
        m_desktop.move(fisheye.center());
        const QRect right(fisheye.bottomRight() - QPoint(kBarRightWidth, kBarHeight),
                          fisheye.bottomRight() - QPoint(kFrame, kFrame));
        return m_page.items(right).size() == 2;
    });
    // The button only ever shows the chooser, so a click that opened nothing may be given again; a click has been
    // taken once the program has answered after it.
    const QPoint modeButton = fisheye.bottomLeft() + kExpandingModeButton;
    m_page.click(modeButton);
    m_program.await("the chooser of expanding modes", [&] {
        if (modeChooser())
            return true;
        m_page.click(modeButton);
        return false;
    });
    const QRect expected(fisheye.bottomLeft() - QPoint(0, kModeChooser.height()), kModeChooser);
    const QRect chooser = expected.adjusted(kFrame, 0, 0, -kFrame);
    std::vector<QPoint> modes;
    try {
        m_program.await("the expanding modes", [&] {
            const std::vector<QPoint> lines = m_page.lines(chooser);
            if (lines.size() == kChooserLines) {
                const int y = lines[1].y();
                modes =
                    m_page.items({QPoint(chooser.left(), y - kLineHeight / 2), QSize(chooser.width(), kLineHeight)});
            }
            return modes.size() > kPanoramaMode;
        });
    } catch (const std::runtime_error& failure) {
        const auto place = [](const QPoint& corner) {
            return '(' + std::to_string(corner.x()) + ", " + std::to_string(corner.y()) + ')';
        };
        const std::optional<QRect> shown = modeChooser();
        throw std::runtime_error(std::string(failure.what()) + "\nThe chooser's bottom left corner: expected at "
                                 + place(expected.bottomLeft()) + ", found "
                                 + (shown ? "at " + place(shown->bottomLeft()) : std::string("nowhere")));
    }
    m_page.click(modes[kPanoramaMode]);
    m_program.await("the panorama", [&] { return isPicture(panoramaPatch(Garden)); });

    // The second window, which shows the first camera of the second group, cycles through that group's cameras.
    selectWindow(NorthPier);
    cycleSecondGroup();
    awaitStep(NorthPier);

    // Ctrl+Q quits as the Client menu's entry does, also right after the cycle tab's tree was used. The windows'
    // colours are taken once they have held for a while: under load a window has shown something else over a
    // quarter of its picture for a few readings in a row, gone a moment later.
    std::vector<QColor> mainGate, loadingBay;
    Clock::time_point since;
    m_program.await("the windows' colours to settle", [&] {
        const Clock::time_point now = Clock::now();
        if (!hasQuarters(MainGate, mainGate) || !hasQuarters(LoadingBay, loadingBay)) {
            mainGate = quarters(MainGate);
            loadingBay = quarters(LoadingBay);
            since = now;
            return false;
        }
        return now - since >= kColoursHeld;
    });
    const QImage beforeQuit = m_desktop.picture();
    m_desktop.press("ctrl+q");
    ASSERT_EQ(m_program.stop(kNoSignal), 0);

    m_program.start();
    try {
        m_program.await("the cameras back in their windows",
                        [&] { return hasQuarters(MainGate, mainGate) && hasQuarters(LoadingBay, loadingBay); });
    } catch (const std::runtime_error& failure) {
        throw std::runtime_error(std::string(failure.what()) + "\nThe colours before the quit: " + describe(mainGate)
                                 + " and " + describe(loadingBay) + "; after it: " + describe(quarters(MainGate))
                                 + " and " + describe(quarters(LoadingBay))
                                 + "\nThe screen before the quit: " + test::Program::keep(beforeQuit));
    }
    for (const int place : {MainGate, NorthPier, LoadingBay, Garden})
        awaitMoving(place);
    awaitStep(NorthPier);

    // The page expands no fisheye picture while a cycle runs. With the cycle's window stopped, the fisheye window
    // expands again in the panorama that it was left in.
    const QRect cycled = Page::cell(kColumns, NorthPier);
    m_page.choose(Page::WindowEntry::Stop, cycled);
    m_program.await("the cycle's window empty", [&] { return !isPicture(meanColour({cycled.center(), kPatch})); });
    chooseInWindowMenu(Garden, kFisheyeExpansionLine);
    m_program.await("the panorama given back", [&] { return isPicture(panoramaPatch(Garden)); });
    awaitMoving(Garden);
    quit();
    EXPECT_EQ(m_program.stop(kNoSignal), 0);
}

// The picker is a window of its own, and stays the active one until the operator is done with it. Each step of the
// cycle asks the dome in the selected window for its capabilities, under a wait that takes the activation for a moment;
// after it the keys go to the picker again.
TEST_F(SimulatedSite, CtrlQQuitsWhileTheDwellTimePickerOfACycleIsOpen)
{
    m_program.start();
    m_page.awaitFullWall(kColumns);
    selectWindow(NorthPier);
    cycleSecondGroup();
    m_program.await("the cycle's dwell time on the toolbar", [&] {
        return !m_page.items({kDwellTime - QPoint(kLineHeight, kLineHeight / 2), QSize(2 * kLineHeight, kLineHeight)})
                    .empty();
    });
    // The picker opens above the dwell time; a wait shows in the middle of the page.
    const auto picker = [&]() -> std::optional<Desktop::Window> {
        const std::optional<Desktop::Window> front = m_page.front();
        if (front && front->area.contains(kDwellTime - QPoint(0, 2 * kLineHeight)))
            return front;
        return std::nullopt;
    };
    awaitStep(NorthPier);
    m_program.await("the dwell-time picker", [&] {
        // A click that comes while a wait is up goes to the wait, which drops it.
        if (!picker())
            m_page.click(kDwellTime);
        return picker().has_value();
    });
    const uint32_t opened = picker()->id;
    m_program.await("the picker with the keyboard", [&] { return m_desktop.focus() == opened; });
    awaitStep(NorthPier);
    const auto hasTheKeyboard = [&] { return picker() && picker()->id == opened && m_desktop.focus() == opened; };
    m_program.await("the picker with the keyboard after the step's wait", hasTheKeyboard);

    // The step's picture may also come before its wait, and a key pressed while a wait is up goes to the wait, which
    // drops it: the key is pressed again when the picker has the keyboard back after a wait.
    bool pressed = false;
    m_program.await("the program quit by Ctrl+Q", [&] {
        if (m_desktop.windows().empty())
            return true;
        if (!hasTheKeyboard()) {
            pressed = false;
        } else if (!pressed) {
            m_desktop.press("ctrl+q");
            pressed = true;
        }
        return false;
    });
    EXPECT_EQ(m_program.stop(kNoSignal), 0);
}

// The program's windows on the screen, from the bottom to the top.
std::vector<QString> titles(const Desktop& desktop)
{
    std::vector<QString> found;
    for (const Desktop::Window& window : desktop.windows()) {
        if (window.kind == Desktop::Window::Managed)
            found.push_back(window.title);
    }
    return found;
}

// Where the program's windows lie on the screen, from the left. The window manager fills the display on which a window
// opens.
std::vector<QRect> areasFromTheLeft(const Desktop& desktop)
{
    std::vector<QRect> found;
    for (const Desktop::Window& window : desktop.windows()) {
        if (window.kind == Desktop::Window::Managed)
            found.push_back(window.area);
    }
    std::sort(found.begin(), found.end(), [](const QRect& a, const QRect& b) { return a.x() < b.x(); });
    return found;
}

// One display, on which a second window of the program lies over the main window.
class OneDisplay : public testing::Test {
protected:
    std::vector<QString> shown() const { return titles(desktop); }

    /// Starts the program, opens a second window over the main window and checks that a quit and a start bring it
    /// back on top; `mainAlone` and `both` are what the desktop then shows without and with it.
    void openOverTheMainWindowAndRestart(const std::string& what, const std::function<void()>& open)
    {
        program.start();
        page.awaitFullWall(kColumns);
        mainAlone = shown();
        ASSERT_EQ(mainAlone.size(), 1U);
        open();
        program.await(what, [&] { return shown().size() == 2; });
        both = shown();
        ASSERT_EQ(both.front(), mainAlone.front());
        desktop.press("ctrl+q");
        ASSERT_EQ(program.stop(kNoSignal), 0);
        program.start();
        program.await(what + " over the main window again", [&] { return shown() == both; });
    }

    const Desktop desktop;
    Program program{desktop};
    Page page{program};
    std::vector<QString> mainAlone;
    std::vector<QString> both;
};

// Every start shows the auxiliary screen on top, as it opened; a kill keeps it open or closed as the operator left it.
TEST_F(OneDisplay, TheAuxiliaryScreenComesBackAsTheOperatorLeftIt)
{
    ASSERT_NO_FATAL_FAILURE(openOverTheMainWindowAndRestart("the auxiliary screen",
                                                            [&] { page.choose(Page::ClientEntry::AuxiliaryScreen); }));

    // Twice, as a double click on its close button does.
    for (const Desktop::Window& window : desktop.windows()) {
        if (window.title == both.back()) {
            desktop.close(window);
            desktop.close(window);
        }
    }
    program.await("the auxiliary screen closed", [&] { return shown() == mainAlone; });
    program.stop(SIGKILL);
    program.start();
    // It would have shown with the main window.
    ASSERT_EQ(shown(), mainAlone);

    page.awaitFullWall(kColumns);
    page.choose(Page::ClientEntry::AuxiliaryScreen);
    program.await("the auxiliary screen reopened", [&] { return shown() == both; });
    program.stop(SIGKILL);
    program.start();
    program.await("the auxiliary screen after a kill", [&] { return shown() == both; });
    desktop.press("ctrl+q");
    ASSERT_EQ(program.stop(kNoSignal), 0);
    program.start();
    program.await("the auxiliary screen after a quit", [&] { return shown() == both; });
    EXPECT_EQ(program.complaints(), "");
}

// The wall that the operator left filling the screen fills it again at the next start, over the main window, and
// takes the keys, so that Escape gives it back to the page.
TEST_F(OneDisplay, TheWallLeftInFullScreenFillsTheScreenAtTheNextStart)
{
    ASSERT_NO_FATAL_FAILURE(
        openOverTheMainWindowAndRestart("the wall in full screen", [&] { page.use(Page::Tool::FullScreen); }));

    // The window manager hands the keyboard over once the wall is on the screen, which a busy machine may delay.
    const auto wallHasTheKeyboard = [&] {
        const std::vector<Desktop::Window> windows = desktop.windows();
        return std::any_of(windows.begin(), windows.end(), [&](const Desktop::Window& window) {
            return window.title == both.back() && window.id == desktop.focus();
        });
    };
    program.await("the wall with the keyboard", wallHasTheKeyboard);
    desktop.press("Escape");
    program.await("the wall back in the page", [&] { return shown() == mainAlone; });
    desktop.press("ctrl+q");
    EXPECT_EQ(program.stop(kNoSignal), 0);
    EXPECT_EQ(program.complaints(), "");
}

// The auxiliary screen takes the second display, and every restart brings it back there, though the main window was
// the active one when the operator quit.
TEST(TwoDisplays, ARestartOpensTheAuxiliaryScreenAgainOnItsDisplay)
{
    const Desktop desktop(Desktop::kScreen.size(), 2);
    Program program(desktop);
    Page page(program);
    const QRect first = desktop.screen();
    const QRect second = first.translated(first.width(), 0);
    const auto areas = [&] { return areasFromTheLeft(desktop); };
    const std::vector<QRect> oneOnEach{first, second};

    program.start();
    page.awaitFullWall(kColumns);
    page.choose(Page::ClientEntry::AuxiliaryScreen);
    program.await("the auxiliary screen on the second display", [&] { return areas() == oneOnEach; });
    for (int restart = 1; restart <= 2; ++restart) {
        page.click(Page::kToolbar.center());
        desktop.press("ctrl+q");
        ASSERT_EQ(program.stop(kNoSignal), 0);
        program.start();
        try {
            program.await("the auxiliary screen on the second display again", [&] { return areas() == oneOnEach; });
        } catch (const std::runtime_error& failure) {
            std::string found;
            for (const QRect& area : areas())
                found += QStringLiteral(" %1,%2").arg(area.x()).arg(area.y()).toStdString();
            throw std::runtime_error(std::string(failure.what()) + "\nAfter restart " + std::to_string(restart)
                                     + ", windows at" + found);
        }
    }
    EXPECT_EQ(program.complaints(), "");
}

// The operator moves the auxiliary screen, which fills the display where it opened, onto another display, and the next
// start opens it there, also when it follows a crash.
TEST(ThreeDisplays, ARestartOpensTheAuxiliaryScreenOnTheDisplayThatTheOperatorMovedItTo)
{
    const Desktop desktop(Desktop::kScreen.size(), 3);
    Program program(desktop);
    Page page(program);
    const QRect first = desktop.screen();
    const QRect second = first.translated(first.width(), 0);
    const QRect third = second.translated(first.width(), 0);
    const auto auxiliaryOn = [&](const QRect& display) {
        return [&, display] { return areasFromTheLeft(desktop) == std::vector{first, display}; };
    };
    const auto moveTheAuxiliaryScreen = [&](const QRect& from, const QRect& to) {
        for (const Desktop::Window& window : desktop.windows()) {
            if (window.kind == Desktop::Window::Managed && window.area == from)
                desktop.move(window, to.center());
        }
        program.await("the auxiliary screen moved", auxiliaryOn(to));
    };

    program.start();
    page.awaitFullWall(kColumns);
    page.choose(Page::ClientEntry::AuxiliaryScreen);
    program.await("the auxiliary screen on the second display", auxiliaryOn(second));
    moveTheAuxiliaryScreen(second, third);
    desktop.press("ctrl+q");
    ASSERT_EQ(program.stop(kNoSignal), 0);
    program.start();
    program.await("the auxiliary screen on the third display after a quit", auxiliaryOn(third));

    moveTheAuxiliaryScreen(third, second);
    program.settle();
    program.stop(SIGKILL);
    program.start();
    program.await("the auxiliary screen on the second display after a kill", auxiliaryOn(second));
    EXPECT_EQ(program.complaints(), "");
}

} // namespace
} // namespace test
