// The live-view page of the running program as an operator sees it: things are found in the screen's pixels.
#pragma once

#include "Program.h"

#include <QColor>

#include <functional>
#include <optional>

namespace test {

/// Every action returns when the program has handled it.
class Page {
public:
    // The fixed bars of the page leave these areas on the desktop's screen.
    // Down to the last rows on the screen: a search may leave its match there.
    static constexpr QRect kTree{QPoint(10, 115), QPoint(275, 890)};
    static constexpr QRect kGrid{QPoint(292, 24), QPoint(1599, 859)};
    static constexpr QRect kToolbar{QPoint(292, 864), QPoint(1599, 897)};

    /// Counted from the toolbar's left end, or, when negative, from its right end.
    enum class Tool { SaveView = 1, Broadcast = -5, Division = -4, StopAll = -3, FullScreen = -2, Settings = -1 };
    /// In the order of the picker.
    enum class Division { Of1, Of4, Of6, Of8, Of9, Of13, Of16, Of25, Of32, Of36, Of64 };
    // In the order of their menus.
    // Those of a simulated camera's menu go on where a site file's cameras have none.
    enum class WindowEntry {
        Stop,
        Snapshot,
        MoreSnapshots,
        Record,
        PtzControl,
        DigitalZoom,
        InstantPlayback,
        TwoWayAudio = 12,
    };
    enum class ClientEntry { AuxiliaryScreen, SwitchUser, TestAlarm, Activity, Downloads };

    explicit Page(Program& program) : m_program(program), m_desktop(program.desktop()) {}

    static QRect cell(int columns, int place);
    /// For each cell of a square division, the mean colour of a patch that no title or message covers.
    std::vector<QColor> wall(int columns) const;
    /// Whether a cell's colour on the wall is that of a picture rather than of an empty or black window.
    static bool isPicture(const QColor& colour);
    /// Waits for the colours in the leading cells and for no picture in the others.
    void awaitWall(int columns, const std::vector<QColor>& colours);
    /// Waits for some picture in every cell.
    void awaitFullWall(int columns);

    void click(const QPoint& place, Qt::MouseButton button = Qt::LeftButton);
    void doubleClick(const QPoint& place);
    void drag(const QPoint& from, const QPoint& to);
    /// A drag by way of a place, where it holds still until the condition is met.
    void drag(const QPoint& from, const QPoint& by, const std::function<bool()>& holdUntil, const QPoint& to);
    void press(const QString& key);

    /// Selects the first row of the tree that has the text, by way of the search box.
    QPoint findRow(const QString& text);
    /// The buttons that a row shows at its end under the pointer.
    std::vector<QPoint> rowButtons(const QPoint& row);
    void use(Tool tool);
    void choose(Division division);
    void choose(WindowEntry entry, const QRect& cell);
    void choose(ClientEntry entry);
    void saveView(const QString& name);
    /// Waits for a menu or the like, and answers where its lines lie.
    QRect awaitPopup();
    void openAndCloseSettings();

    /// Whether faded (disabled) text and icons count, or only what can be used.
    enum class Ink { Usable, AlsoFaded };

    /// The menu, dialog or window that lies over the main window.
    std::optional<Desktop::Window> front() const;
    bool frontIsPopup() const;
    /// The middle of each line of text or icons, from the top.
    std::vector<QPoint> lines(const QRect& area, Ink ink = Ink::Usable) const;
    /// The middle of each word or icon of one line, from the left.
    std::vector<QPoint> items(const QRect& line, Ink ink = Ink::Usable) const;

private:
    void dragAlong(const QPoint& from, const QPoint& to);
    void chooseLine(size_t line);

    Program& m_program;
    const Desktop& m_desktop;
};

} // namespace test
