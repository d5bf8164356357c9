// A screen with a window manager, a mouse and a keyboard, on which other processes can be watched and operated.
#pragma once

#include <support/Xvfb.h>

#include <QImage>
#include <QTemporaryDir>

#include <chrono>
#include <memory>
#include <vector>

struct xcb_connection_t;

namespace test {

class Desktop {
public:
    static constexpr QRect kScreen{0, 0, 1600, 900};

    struct Window {
        enum Kind {
            Managed, // a main window or a dialog
            Popup,   // a menu or the like, which holds the mouse and the keyboard
            Passive, // a notice, a tip or an alarm strip, which goes by itself
        };
        uint32_t id = 0;
        QRect area;
        Kind kind = Managed;
        QString title; // as the window manager shows it
    };

    /// The tests' pages are laid out for the default screen; a benchmark may take the size of an operator's. More
    /// displays of that size stand on its right.
    explicit Desktop(const QSize& screen = kScreen.size(), int displays = 1);

    QByteArray display() const { return m_server.display(); }
    /// The first display, on which the main window opens.
    QRect screen() const { return m_screen; }
    /// All of the screen when no area is given.
    QImage picture(const QRect& area = {}) const;
    /// The visible ones, from the bottom to the top.
    std::vector<Window> windows() const;

    /// The window that the keyboard types into, or 0 when none has it.
    uint32_t focus() const;

    /// Whether the window's program runs its event loop. It has then seen all earlier input, and the windows
    /// that it opened for that are on the screen.
    bool answers(const Window& window, std::chrono::milliseconds timeout) const;
    /// As the close button of a title bar would.
    void close(const Window& window) const;
    /// As a drag of its title bar would, which moves a maximised window onto the display that it is dropped on.
    void move(const Window& window, const QPoint& place) const;

    void move(const QPoint& place) const;
    void click(const QPoint& place, Qt::MouseButton button = Qt::LeftButton, int times = 1) const;
    void setButtonDown(bool down) const;
    /// A key or a chord by its X name, such as "Escape" or "ctrl+a".
    void press(const QString& key) const;
    void type(const QString& text) const;

private:
    uint32_t atom(const std::string& name) const;
    std::vector<uint32_t> property(uint32_t window, const std::string& name) const;
    QString text(uint32_t window, const std::string& name) const;
    void sendProtocolMessage(uint32_t window, const std::string& protocol, uint32_t stamp) const;
    bool windowManagerAnswers(std::chrono::milliseconds timeout) const;
    void xdotool(const QStringList& arguments) const;

    const QRect m_screen;
    QTemporaryDir m_folder;
    Xvfb m_server;
    ChildProcess m_windowManager;
    std::unique_ptr<xcb_connection_t, void (*)(xcb_connection_t*)> m_connection;
    uint32_t m_root = 0;
    uint32_t m_hiddenWindow = 0;
    mutable uint32_t m_lastPing = 0;
};

} // namespace test
