#include "Soak.h"

namespace test {
namespace {

constexpr int kColumns = 4;
constexpr int kCameraCount = kColumns * kColumns;
constexpr int kViewNames = 20; // more than can be saved
constexpr int kDeepestMenu = 3;
// Fewer than one for each camera, so that a leak in starting or stopping a stream cannot hide in them.
constexpr int kSpareThreads = 10;
constexpr int kSpareDescriptors = 6;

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
      m_program(m_desktop, camerasOf(m_server), kCameraCount), m_page(m_program)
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
    doEverything();
    rest();
}

void Soak::rest()
{
    m_page.use(Page::Tool::StopAll);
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
    m_page.click(m_page.rowButtons(m_page.findRow(Program::kGroup)).at(0));
    restoreServer();
}

void Soak::saveView()
{
    m_page.saveView("View " + QString::number(below(kViewNames)));
}

void Soak::raiseAlarm()
{
    m_page.findRow("Camera " + QString::number(1 + below(kCameraCount)));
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

// Dialogs are confirmed or closed by chance.
void Soak::clearScreen()
{
    m_program.await("menus and dialogs to close", [this] {
        m_program.settle();
        const std::optional<Desktop::Window> window = m_page.front();
        if (!window)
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
    m_program.await("the tree", [&] { return !(rows = m_page.lines(Page::kTree)).empty(); });
    return anyOf(rows);
}

} // namespace test
