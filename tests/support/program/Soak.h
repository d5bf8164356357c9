// Sixteen cameras in the real program, and an operator who does random things to them while their server comes and
// goes.
#pragma once

#include "Page.h"

#include <video/RtspServer.h>

#include <random>

namespace test {

/// Throws when the program ends or hangs.
class Soak {
public:
    /// Returns when all cameras show the clip. The seed fixes the choices, but not how they fall in time.
    Soak(const Clip& clip, unsigned seed);

    Program& program() { return m_program; }

    /// Does one thing. They come in random order, each kind within one round.
    void act();
    /// One round.
    void doEverything();
    /// Shows every division once, a picture in each of the 64 windows of the main window and of the auxiliary screen,
    /// and does one round, so that what the program builds on first use is built.
    void warmUp();
    /// Brings the wall back to sixteen playing cameras and nothing else, so that two measurements can be compared.
    void rest();

    /// Whether threads and descriptors are no more than before, but for those that libraries start on first use.
    /// The threads of pools come and go with the load, so a caller waits for the level.
    static bool isLevel(const Program::Usage& now, const Program::Usage& before);

private:
    struct Action {
        const char* name;
        void (Soak::*run)();
    };
    static std::vector<Action> makeDeck();

    void clickInGrid();
    void doubleClickInGrid();
    void doubleClickRow();
    void dragRowToGrid();
    void dragWithinGrid();
    void useWindowMenu();
    void useRowMenu();
    void changeDivision();
    void playGroup();
    void saveView();
    void raiseAlarm();
    void visitFullScreen();
    void visitSettings();
    void visitAuxiliaryScreen();
    void switchUser();
    void disturbServer();
    void playBackAndSeek();
    void steerDome();
    void runCycle();
    void useDeviceCamera();
    void switchAlarmOutputs();
    void talk();
    void broadcast();
    void visitDownloads();

    /// What clearing the screen leaves open.
    enum class Keep { Nothing, AuxiliaryScreen };

    void showInEveryWindow(Keep keep = Keep::Nothing);
    void pickFromMenus();
    void clearScreen(Keep keep = Keep::Nothing);
    void restoreServer();
    /// Selects the row of the resource tree that the search for the text finds.
    QPoint findResource(const QString& text);
    void uncoverTree();
    /// Shows the camera in one of four windows, selected, and answers which.
    QRect showInWindow(const QString& camera);
    void useWindowToolbar(const QRect& cell);
    void openPtzPanel();
    void closePtzPanel();
    /// A menu, dialog or panel over the main window.
    QRect awaitFront();
    bool broadcasting() const;
    void stopBroadcast();

    int below(int limit) { return std::uniform_int_distribution(0, limit - 1)(m_random); }
    template <class T, size_t N> const T& anyOf(const T (&items)[N]) { return items[below(int(N))]; }
    QPoint anyOf(const std::vector<QPoint>& places) { return places.at(below(int(places.size()))); }
    QPoint anyPlaceInGrid();
    QPoint anyRow();

    enum class ServerState { Running, Stalled, Killed };

    std::mt19937 m_random;
    std::vector<Action> m_deck = makeDeck();
    size_t m_next = 0;
    RtspServer m_server;
    ServerState m_serverState = ServerState::Running;
    Desktop m_desktop;
    Program m_program;
    Page m_page;
};

} // namespace test
