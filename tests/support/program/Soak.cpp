#include "Soak.h"

#include <support/Wait.h>

#include <algorithm>
#include <cstdlib>
#include <thread>

namespace test {
namespace {

constexpr int kColumns = 4;
constexpr int kCameraCount = kColumns * kColumns;
constexpr int kViewNames = 20; // more than can be saved
constexpr int kDeepestMenu = 3;
// Fewer than one for each camera, so that a leak in starting or stopping a stream cannot hide in them.
constexpr int kSpareThreads = 10;
constexpr int kSpareDescriptors = 6;

// Cameras of the simulated site beside the sixteen: those with records, domes, and those of devices that do more.
constexpr const char* kRecordedCameras[] = {"Garden", "North Pier", "Driveway", "Marina", "Lakeside"};
constexpr const char* kDomes[] = {"Gatehouse Dome", "Yard Tracker", "Hall Fisheye", "Quay Panorama"};
constexpr const char* kDeviceCameras[] = {"Door Station", "Loading Bay",  "Post Room",   "Main Gate",
                                          "Paint Store",  "Hall Fisheye", "Zero Channel"};
constexpr const char* kCamerasWithOutputs[] = {"Loading Bay", "Post Room"};
constexpr const char* kTalkingCameras[] = {"Main Gate", "Driveway", "Loading Bay", "Post Room", "Door Station"};

// Places in a window, from its bottom edge: the time slider of a playback, and the bar of buttons below it, where a
// live window shows its toolbar under the pointer.
constexpr int kSliderAboveBottom = 36;
constexpr int kButtonsAboveBottom = 13;
constexpr int kSliderMargin = 30;
// The hours are written above the slider's bar, in a line of their own below the picture.
constexpr int kHoursAboveBottom = 45;
constexpr int kLeastHoursShown = 4;
constexpr int kLineHalfHeight = 6;
// The toolbar of a live window lies at its right end; the alarm-output bell is its first button.
constexpr int kToolbarWidth = 340;
constexpr int kSwitchFromRight = 45;

// The PTZ area below the tree: the bar with its two arrows lies at the bottom while it is closed, in the middle of
// the column while it is half open, and at the top while it fills the column.
constexpr int kPtzBarClosed = 880;
constexpr int kPtzBarHalf = 415;
constexpr int kPtzBarFull = 41;
constexpr int kPtzOpenX = 264;
constexpr int kPtzCloseX = 232;
// The tree's rows end above the closed bar: a row's buttons are looked for at its right end, where the bar has its
// arrows, and two clicks on them would fill the column with the area and hide the tree.
constexpr QRect kRows{Page::kTree.topLeft(), QPoint(Page::kTree.right(), kPtzBarClosed - 2 * kLineHalfHeight)};
// On the full panel: the direction disc, and the list of presets with each row's button that sets it.
constexpr QPoint kPtzDisc{143, 137};
constexpr int kPtzDiscRadius = 44;
constexpr int kFirstPresetY = 438;
constexpr int kPresetHeight = 31;
constexpr int kPresetsShown = 12;
constexpr int kPresetX = 60;
constexpr int kSetPresetX = 247;
constexpr auto kSteering = std::chrono::milliseconds(400);

// The broadcast's panel over the bottom right of the grid, which its bar opens, and the panel's stop button.
constexpr QPoint kBroadcastBar{1480, 823};
constexpr QPoint kStopBroadcast{1518, 803};
constexpr QRect kBroadcastButton{QPoint(1432, 872), QPoint(1452, 888)};
// The corner of the grid where the broadcast shows its bar and its panel, and where notices show too.
constexpr QRect kBroadcastPanel{QPoint(1130, 540), QPoint(1590, 850)};
constexpr auto kNoticesGo = std::chrono::seconds(30);
constexpr int kBlueOverRed = 80;
constexpr auto kTalking = std::chrono::seconds(2);
constexpr auto kPictureWait = std::chrono::seconds(10);
constexpr int kPictureBrightness = 0x40;

// The two tabs above the tree, the rows of the cycle tab that cycle all cameras and all views, and the buttons of the
// cycle controls in the middle of the page's toolbar: back, pause, on, fewer and more seconds.
constexpr QPoint kResourceTab{75, 39};
constexpr QPoint kCycleTab{211, 39};
constexpr QRect kCycleRows[] = {{QPoint(30, 174), QPoint(180, 188)}, {QPoint(30, 204), QPoint(180, 218)}};
constexpr QPoint kCycleButtons[] = {{825, 880}, {861, 880}, {896, 880}, {973, 880}, {1061, 880}};
constexpr QPoint kStopCycle{932, 880};

QRect lineAt(int y, int left, int right)
{
    return {QPoint(left, y - kLineHalfHeight), QPoint(right, y + kLineHalfHeight)};
}

std::vector<Program::Camera> camerasOf(const RtspServer& server)
{
    std::vector<Program::Camera> cameras;
    for (int number = 1; number <= kCameraCount; ++number)
        cameras.push_back({"Camera " + QString::number(number), server.address("main"), server.address("sub")});
    return cameras;
}

} // namespace

// Both streams have the same size, so that memory does not depend on which of them the operator has picked.
Soak::Soak(const Clip& clip, unsigned seed)
    : m_random(seed), m_server({{"main", clip}, {"sub", clip}}),
      m_program(m_desktop, camerasOf(m_server), kCameraCount, Program::Devices::AndDemonstration), m_page(m_program)
{
    m_program.start();
    m_page.awaitFullWall(kColumns);
}

std::vector<Soak::Action> Soak::makeDeck()
{
    const std::pair<Action, int> shares[] = {
        {{"a click in the grid", &Soak::clickInGrid}, 4},
        {{"a double click in the grid", &Soak::doubleClickInGrid}, 2},
        {{"a double click in the tree", &Soak::doubleClickRow}, 3},
        {{"a drag from the tree", &Soak::dragRowToGrid}, 3},
        {{"a drag within the grid", &Soak::dragWithinGrid}, 3},
        {{"a window's menu", &Soak::useWindowMenu}, 8},
        {{"a row's menu", &Soak::useRowMenu}, 3},
        {{"a division", &Soak::changeDivision}, 2},
        {{"playing the group", &Soak::playGroup}, 3},
        {{"saving a view", &Soak::saveView}, 1},
        {{"an alarm", &Soak::raiseAlarm}, 2},
        {{"full screen", &Soak::visitFullScreen}, 1},
        {{"the settings", &Soak::visitSettings}, 1},
        {{"an auxiliary screen", &Soak::visitAuxiliaryScreen}, 1},
        {{"switching the user", &Soak::switchUser}, 1},
        {{"an outage", &Soak::disturbServer}, 1},
        {{"a playback and its slider", &Soak::playBackAndSeek}, 3},
        {{"a dome and its presets", &Soak::steerDome}, 2},
        {{"a cycle", &Soak::runCycle}, 2},
        {{"a device's camera", &Soak::useDeviceCamera}, 3},
        {{"alarm outputs", &Soak::switchAlarmOutputs}, 2},
        {{"a talk", &Soak::talk}, 1},
        {{"a broadcast", &Soak::broadcast}, 1},
        {{"the downloads", &Soak::visitDownloads}, 1},
    };

    std::vector<Action> deck;
    for (const auto& [action, times] : shares)
        deck.insert(deck.end(), times, action);
    return deck;
}

void Soak::act()
{
    if (m_next == 0)
        std::shuffle(m_deck.begin(), m_deck.end(), m_random);
    const Action& action = m_deck[m_next];
    m_next = (m_next + 1) % m_deck.size();
    try {
        (this->*action.run)();
        clearScreen();
    } catch (const std::out_of_range& error) {
        // The screen showed fewer places than the step looked for.
        throw std::runtime_error(std::string("During ") + action.name + ": " + error.what()
                                 + "\nThe screen: " + m_program.keepScreen());
    } catch (const std::exception& error) {
        throw std::runtime_error(std::string("During ") + action.name + ": " + error.what());
    }
}

void Soak::doEverything()
{
    for (size_t count = 0; count < m_deck.size(); ++count)
        act();
}

void Soak::warmUp()
{
    for (int division = 0; division <= int(Page::Division::Of64); ++division) {
        m_page.choose(Page::Division(division));
        clearScreen();
    }
    showInEveryWindow();
    // The auxiliary screen's page has 64 windows of its own, and the operator reaches them one drag at a time.
    m_page.choose(Page::ClientEntry::AuxiliaryScreen);
    m_program.await("the auxiliary screen", [this] { return m_page.front().has_value(); });
    m_program.settle();
    showInEveryWindow(Keep::AuxiliaryScreen);
    clearScreen();
    doEverything();
    rest();
}

// A window builds its toolbar when it first shows a picture and its menu when it is first opened, and a random operator
// reaches the last of the 64 windows only late.
void Soak::showInEveryWindow(Keep keep)
{
    constexpr int kMostColumns = 8;
    const auto showIn = [this](int place) {
        const QPoint row = findResource("Camera " + QString::number(1 + place % kCameraCount));
        m_page.drag(row, Page::cell(kMostColumns, place).center());
    };
    m_page.choose(Page::Division::Of64);
    for (int place = 0; place < kMostColumns * kMostColumns; ++place)
        showIn(place);
    // A page that shows 64 windows for the first time lays them out after the division's click has been answered,
    // and a drop in the meantime is lost: the camera is dropped again.
    m_program.await("a picture in every window", [&] {
        const auto full = [this] {
            const std::vector<QColor> wall = m_page.wall(kMostColumns);
            return std::all_of(wall.begin(), wall.end(), Page::isPicture);
        };
        if (waitUntil(full, kPictureWait))
            return true;
        const std::vector<QColor> wall = m_page.wall(kMostColumns);
        for (int place = 0; place < kMostColumns * kMostColumns; ++place) {
            if (!Page::isPicture(wall.at(size_t(place))))
                showIn(place);
        }
        return false;
    });
    clearScreen(keep);
    for (int place = 0; place < kMostColumns * kMostColumns; ++place) {
        m_page.click(Page::cell(kMostColumns, place).center(), Qt::RightButton);
        m_page.awaitPopup();
        clearScreen(keep);
    }
}

// Every rest shows the same screen: the group in a page of 16, whatever division the operator left.
void Soak::rest()
{
    stopBroadcast();
    m_page.use(Page::Tool::StopAll);
    clearScreen();
    m_page.choose(Page::Division::Of16);
    clearScreen();
    playGroup();
    clearScreen();
    m_page.awaitFullWall(kColumns);
}

bool Soak::isLevel(const Program::Usage& now, const Program::Usage& before)
{
    return now.threads <= before.threads + kSpareThreads && now.descriptors <= before.descriptors + kSpareDescriptors;
}

void Soak::clickInGrid()
{
    m_page.click(anyPlaceInGrid());
}

void Soak::doubleClickInGrid()
{
    m_page.doubleClick(anyPlaceInGrid());
}

void Soak::doubleClickRow()
{
    m_page.doubleClick(anyRow());
}

void Soak::dragRowToGrid()
{
    const QPoint row = anyRow();
    m_page.drag(row, anyPlaceInGrid());
}

void Soak::dragWithinGrid()
{
    const QPoint from = anyPlaceInGrid();
    m_page.drag(from, anyPlaceInGrid());
}

void Soak::useWindowMenu()
{
    m_page.click(anyPlaceInGrid(), Qt::RightButton);
    pickFromMenus();
}

void Soak::useRowMenu()
{
    const std::vector<QPoint> buttons = m_page.rowButtons(anyRow());
    if (buttons.empty())
        return;
    m_page.click(buttons.back());
    pickFromMenus();
}

void Soak::changeDivision()
{
    m_page.choose(Page::Division(below(int(Page::Division::Of64) + 1)));
}

void Soak::playGroup()
{
    m_page.click(m_page.rowButtons(findResource(Program::kGroup)).at(0));
    restoreServer();
}

void Soak::saveView()
{
    m_page.saveView("View " + QString::number(below(kViewNames)));
}

void Soak::raiseAlarm()
{
    findResource("Camera " + QString::number(1 + below(kCameraCount)));
    m_page.choose(Page::ClientEntry::TestAlarm);
}

void Soak::visitFullScreen()
{
    m_page.use(Page::Tool::FullScreen);
    doubleClickInGrid();
    dragWithinGrid();
}

void Soak::visitSettings()
{
    m_page.openAndCloseSettings();
}

// It opens over the main window, in the same place.
void Soak::visitAuxiliaryScreen()
{
    m_page.choose(Page::ClientEntry::AuxiliaryScreen);
    m_program.await("the auxiliary screen", [this] { return m_page.front().has_value(); });
    m_program.settle();
    dragRowToGrid();
}

void Soak::switchUser()
{
    m_page.choose(Page::ClientEntry::SwitchUser);
    m_program.await("the box for the next user", [this] { return m_page.front().has_value(); });
}

// The outage lasts through whatever the operator does next, until the group is played again.
void Soak::disturbServer()
{
    restoreServer();
    m_serverState = below(2) ? ServerState::Stalled : ServerState::Killed;
    m_serverState == ServerState::Stalled ? m_server.stall() : m_server.kill();
}

void Soak::playBackAndSeek()
{
    const QRect cell = showInWindow(anyOf(kRecordedCameras));
    m_page.click(cell.center(), Qt::RightButton);
    const auto popupShows = [this] { return m_page.frontIsPopup(); };
    if (!waitUntil(popupShows, kPictureWait))
        return; // as for a talk
    const QRect menu = m_page.awaitPopup();
    const uint32_t menuId = m_page.front()->id;
    const QPoint entry = m_page.lines(menu, Page::Ink::AlsoFaded).at(size_t(Page::WindowEntry::InstantPlayback));
    // The entry is faded until the window has heard that its live view plays, which may come after the picture.
    const std::vector<QPoint> usable = m_page.lines(menu);
    const auto sameLine = [&](const QPoint& line) { return std::abs(line.y() - entry.y()) < kLineHalfHeight; };
    if (std::none_of(usable.begin(), usable.end(), sameLine))
        return;
    m_page.click(entry);
    m_program.await("how far back to play", [&] {
        const std::optional<Desktop::Window> lengths = m_page.front();
        return lengths && lengths->kind == Desktop::Window::Popup && lengths->id != menuId;
    });
    pickFromMenus();

    const QRect slider =
        lineAt(cell.bottom() - kSliderAboveBottom, cell.left() + kSliderMargin, cell.right() - 2 * kSliderMargin);
    const QRect hours(QPoint(slider.left(), cell.bottom() - kHoursAboveBottom - 2),
                      QPoint(slider.right(), cell.bottom() - kHoursAboveBottom + 2));
    // The slider shows while the pointer is over the window.
    m_program.await("the time slider", [&] {
        m_desktop.move(cell.center() + QPoint(below(kSliderMargin), 0));
        m_program.settle();
        return m_page.items(hours).size() > kLeastHoursShown;
    });
    for (int seek = 1 + below(3); seek > 0; --seek)
        m_page.click({slider.left() + below(slider.width()), slider.center().y()});
    if (const auto buttons = m_page.items(lineAt(cell.bottom() - kButtonsAboveBottom, cell.left(), cell.right()));
        !buttons.empty())
        m_page.click(anyOf(buttons));
    clearScreen();
    // Its own menu pauses, speeds up or goes back to live view.
    m_page.click(cell.center(), Qt::RightButton);
    pickFromMenus();
}

void Soak::steerDome()
{
    showInWindow(anyOf(kDomes));
    openPtzPanel();
    const QPoint directions[] = {kPtzDisc - QPoint(0, kPtzDiscRadius), kPtzDisc + QPoint(0, kPtzDiscRadius),
                                 kPtzDisc - QPoint(kPtzDiscRadius, 0), kPtzDisc + QPoint(kPtzDiscRadius, 0)};
    m_desktop.move(anyOf(directions));
    m_desktop.setButtonDown(true);
    std::this_thread::sleep_for(kSteering);
    m_desktop.setButtonDown(false);
    m_program.settle();

    const int preset = kFirstPresetY + kPresetHeight * below(kPresetsShown);
    if (below(4))
        m_page.doubleClick({kPresetX, preset});
    else
        m_page.click({kSetPresetX, preset});
    clearScreen();
    closePtzPanel();
}

// The cycle tab starts a cycle of all views or all cameras, and the page's toolbar steps, pauses and stops it.
void Soak::runCycle()
{
    m_page.click(kCycleTab);
    m_program.await("the cycle tab", [this] { return !m_page.items(kCycleRows[0]).empty(); });
    const QRect row = kCycleRows[size_t(below(2))];
    const std::vector<QPoint> buttons = m_page.rowButtons(row.center());
    if (!buttons.empty()) {
        m_page.click(buttons.back());
        clearScreen(); // which says when there are not two views to cycle through
        for (int step = below(3); step > 0; --step) {
            m_page.click(anyOf(kCycleButtons));
            std::this_thread::sleep_for(kTalking);
        }
        m_page.click(kStopCycle);
        // A question or notice of the cycle would take the click meant for the tab.
        clearScreen();
    }
    m_page.click(kResourceTab);
}

void Soak::useDeviceCamera()
{
    const QRect cell = showInWindow(anyOf(kDeviceCameras));
    if (below(2)) {
        useWindowToolbar(cell);
    } else {
        m_page.click(cell.center(), Qt::RightButton);
        pickFromMenus();
    }
}

// The bell opens the device's outputs, whose switches lie at the right of each row.
void Soak::switchAlarmOutputs()
{
    const QRect cell = showInWindow(anyOf(kCamerasWithOutputs));
    m_desktop.move(cell.center());
    m_program.settle();
    const QRect toolbar = lineAt(cell.bottom() - kButtonsAboveBottom, cell.right() - kToolbarWidth, cell.right());
    std::vector<QPoint> buttons;
    m_program.await("the window's toolbar", [&] { return !(buttons = m_page.items(toolbar)).empty(); });
    m_page.click(buttons.front());
    // A panel of its own that stays while the pointer is over it. Under load the toolbar may not have been drawn in
    // full yet, so that the first button found was another one; that one has done its part.
    if (!waitUntil([this] { return m_page.front().has_value(); }, kPictureWait))
        return;
    const QRect panel = awaitFront();
    std::vector<QPoint> rows;
    m_program.await("the outputs", [&] { return (rows = m_page.lines(panel)).size() > 1; });
    const QPoint row = rows.at(1 + below(int(rows.size()) - 1)); // below the heading
    m_page.click({panel.right() - kSwitchFromRight, row.y()});
}

void Soak::talk()
{
    const QRect cell = showInWindow(anyOf(kTalkingCameras));
    for (int turn = 0; turn < 2; ++turn) {
        // The window may still be busy with its start, and open no menu for the click.
        m_page.click(cell.center(), Qt::RightButton);
        const auto popupShows = [this] { return m_page.frontIsPopup(); };
        if (!waitUntil(popupShows, kPictureWait))
            return;
        const QRect menu = m_page.awaitPopup();
        m_page.click(m_page.lines(menu, Page::Ink::AlsoFaded).at(size_t(Page::WindowEntry::TwoWayAudio)));
        clearScreen();
        std::this_thread::sleep_for(kTalking);
    }
}

// Some speakers are checked, the broadcast or the emergency call starts, and its panel stops it.
void Soak::broadcast()
{
    if (!broadcasting()) {
        m_page.use(Page::Tool::Broadcast);
        const QRect list = awaitFront();
        std::vector<QPoint> lines;
        m_program.await("the speakers", [&] { return (lines = m_page.lines(list)).size() > 1; });
        for (int checked = 1 + below(2); checked > 0; --checked) {
            const QPoint line = lines.at(below(int(lines.size()) - 1));
            const std::vector<QPoint> items = m_page.items(lineAt(line.y(), list.left(), list.right()));
            if (!items.empty())
                m_page.click(items.size() > 1 ? items[1] : items[0]);
        }
        if (const auto starts = m_page.items(lineAt(lines.back().y(), list.left(), list.right())); !starts.empty())
            m_page.click(anyOf(starts));
        clearScreen();
        std::this_thread::sleep_for(kTalking);
    }
    // Without a speaker checked nothing starts, and a notice says so.
    if (!broadcasting())
        return;

    // The notices that come meanwhile show where the broadcast's bar is; they go by themselves. A broadcast that
    // goes on all the same is stopped the next time.
    const auto noticeOverBar = [this] {
        const std::vector<Desktop::Window> windows = m_desktop.windows();
        return std::any_of(windows.begin(), windows.end(), [](const Desktop::Window& window) {
            return window.kind == Desktop::Window::Passive && window.area.intersects(kBroadcastPanel);
        });
    };
    const auto shows = [this](const QPoint& place) {
        return !m_page.items(lineAt(place.y(), place.x() - kSliderMargin, place.x() + kSliderMargin)).empty();
    };
    if (!waitUntil([&] { return !noticeOverBar(); }, kNoticesGo))
        return;
    m_page.click(kBroadcastBar);
    if (!waitUntil([&] { return shows(kStopBroadcast) && !noticeOverBar(); }, kPictureWait))
        return;
    m_page.click(kStopBroadcast);
    // A notice that comes just then takes the click. The broadcast then goes on until the rest stops it with the
    // toolbar's button, which must succeed.
    [[maybe_unused]] const bool stopped = waitUntil([this] { return !broadcasting(); }, kPictureWait);
}

// A broadcast goes on until the operator stops it, and its bar or panel stays over the grid meanwhile. During one
// the toolbar's button asks whether to stop it, and the answer closes both.
void Soak::stopBroadcast()
{
    if (!broadcasting())
        return;
    m_page.use(Page::Tool::Broadcast);
    const QRect box = awaitFront();
    std::vector<QPoint> buttons;
    m_program.await("the question whether to stop the broadcast", [&] {
        const std::vector<QPoint> lines = m_page.lines(box);
        return !lines.empty() && (buttons = m_page.items(lineAt(lines.back().y(), box.left(), box.right()))).size() > 1;
    });
    m_page.click(buttons.front()); // "Yes"
    m_program.await("the broadcast to stop", [this] { return !broadcasting(); });
}

// The toolbar's button is blue while a broadcast goes on.
bool Soak::broadcasting() const
{
    const QImage button = m_desktop.picture(kBroadcastButton);
    for (int y = 0; y < button.height(); ++y) {
        for (int x = 0; x < button.width(); ++x) {
            const QColor colour = button.pixelColor(x, y);
            if (colour.blue() > colour.red() + kBlueOverRed)
                return true;
        }
    }
    return false;
}

// Nothing that an operator can reach starts a download, so the list is only opened, clicked in and closed.
void Soak::visitDownloads()
{
    m_page.choose(Page::ClientEntry::Downloads);
    m_page.click({Desktop::kScreen.center().x(), Desktop::kScreen.bottom() - 2 * kSliderMargin});
    clearScreen();
    m_page.choose(Page::ClientEntry::Downloads);
}

// The cycle tab selects rows of its own, and a question or notice of a cycle can take the click that was to leave it:
// a search there would find a row that an earlier step selected.
QPoint Soak::findResource(const QString& text)
{
    uncoverTree();
    m_page.click(kResourceTab);
    return m_page.findRow(text);
}

// A click on the PTZ bar's arrows can miss, as while its up arrow hops after the area has opened, and leave the area
// filling the column. The bar then lies where the tabs do, with its arrows right of the last tab's word.
void Soak::uncoverTree()
{
    const int lastTabWord = kCycleTab.x() + (kPtzCloseX - kCycleTab.x()) / 2;
    m_program.await("the tree to show", [&] {
        const std::vector<QPoint> items =
            m_page.items(lineAt(kResourceTab.y(), Page::kTree.left(), Page::kTree.right()), Page::Ink::AlsoFaded);
        const bool covered =
            std::any_of(items.begin(), items.end(), [&](const QPoint& item) { return item.x() > lastTabWord; });
        if (covered)
            m_page.click({kPtzCloseX, kPtzBarFull});
        return !covered;
    });
}

QRect Soak::showInWindow(const QString& camera)
{
    m_page.choose(Page::Division::Of4);
    // Notices pile up over the bottom right; a click on one would miss the window below.
    std::vector<int> free;
    const std::vector<Desktop::Window> windows = m_desktop.windows();
    for (int place = 0; place < 4; ++place) {
        const bool covered = std::any_of(windows.begin(), windows.end(), [place](const Desktop::Window& window) {
            return window.kind == Desktop::Window::Passive && window.area.intersects(Page::cell(2, place));
        });
        if (!covered)
            free.push_back(place);
    }
    const int place = free.empty() ? 0 : free.at(size_t(below(int(free.size()))));
    const QRect cell = Page::cell(2, place);
    m_page.drag(findResource(camera), cell.center());
    // A camera may refuse or stall like any other; the operator goes on with the window all the same.
    const auto showsPicture = [&] { return m_page.wall(2).at(place).value() > kPictureBrightness; };
    if (!waitUntil(showsPicture, kPictureWait))
        m_program.settle();
    // Away from where the drag ended, which would make a double click of it.
    m_page.click(cell.center() + QPoint(0, cell.height() / 4));
    return cell;
}

void Soak::useWindowToolbar(const QRect& cell)
{
    m_desktop.move(cell.center());
    m_program.settle();
    const QRect toolbar = lineAt(cell.bottom() - kButtonsAboveBottom, cell.right() - kToolbarWidth, cell.right());
    if (const std::vector<QPoint> buttons = m_page.items(toolbar); !buttons.empty()) {
        m_page.click(anyOf(buttons));
        pickFromMenus();
    }
}

QRect Soak::awaitFront()
{
    std::optional<Desktop::Window> window;
    m_program.await("a window over the page", [&] { return (window = m_page.front()).has_value(); });
    m_program.settle(); // it has been painted
    return window->area;
}

// Each arrow moves the area by one height, so that the clicks end where they should from any height.
void Soak::openPtzPanel()
{
    m_page.click({kPtzOpenX, kPtzBarClosed});
    m_page.click({kPtzOpenX, kPtzBarHalf});
}

void Soak::closePtzPanel()
{
    m_page.click({kPtzCloseX, kPtzBarFull});
    m_page.click({kPtzCloseX, kPtzBarHalf});
}

void Soak::pickFromMenus()
{
    for (int depth = 0; depth < kDeepestMenu; ++depth) {
        const std::optional<Desktop::Window> menu = m_page.front();
        if (!menu || menu->kind != Desktop::Window::Popup)
            return;
        m_program.settle();
        if (const std::vector<QPoint> entries = m_page.lines(menu->area); !entries.empty())
            m_page.click(anyOf(entries));
    }
}

// Dialogs are confirmed or closed by chance. The auxiliary screen fills the screen, as the main window does.
void Soak::clearScreen(Keep keep)
{
    m_program.await("menus and dialogs to close", [&] {
        m_program.settle();
        const std::optional<Desktop::Window> window = m_page.front();
        if (!window || (keep == Keep::AuxiliaryScreen && window->area == Desktop::kScreen))
            return true;
        if (window->kind == Desktop::Window::Popup)
            m_page.press("Escape");
        else if (window->area != Desktop::kScreen && below(2))
            m_page.press("Return");
        else
            m_desktop.close(*window);
        return false;
    });
}

void Soak::restoreServer()
{
    if (m_serverState == ServerState::Stalled)
        m_server.resume();
    else if (m_serverState == ServerState::Killed)
        m_server.start();
    m_serverState = ServerState::Running;
}

QPoint Soak::anyPlaceInGrid()
{
    const int x = below(Page::kGrid.width());
    return Page::kGrid.topLeft() + QPoint(x, below(Page::kGrid.height()));
}

QPoint Soak::anyRow()
{
    std::vector<QPoint> rows;
    m_program.await("the tree", [&] { return !(rows = m_page.lines(kRows)).empty(); });
    return anyOf(rows);
}

} // namespace test
