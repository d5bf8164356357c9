// What lies on top of what on the X server of the tests.
#pragma once

#include <QWidget>
#include <QWindow>

#include <xcb/xcb.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <stdexcept>

namespace test {

template <class Reply> auto own(Reply* reply)
{
    return std::unique_ptr<Reply, void (*)(void*)>(reply, std::free);
}

/// Reads the X server's stacking order over a connection of its own, which sees what Qt's has sent once Qt has
/// synchronised with the server, as it does on every show.
class Stacking {
public:
    Stacking() : m_connection(xcb_connect(nullptr, nullptr), xcb_disconnect)
    {
        if (xcb_connection_has_error(m_connection.get()))
            throw std::runtime_error("cannot open the display");
        m_root = xcb_setup_roots_iterator(xcb_get_setup(m_connection.get())).data->root;
    }

    /// Whether the first lies above the second. A window that the window manager keeps in a frame of its own stands
    /// where its frame stands.
    bool isAbove(const QWidget& upper, const QWidget& lower) const { return place(upper) > place(lower); }

    bool isMapped(const QWidget& window) const
    {
        if (!window.windowHandle())
            return false; // never shown
        xcb_connection_t* x = m_connection.get();
        const auto state = own(xcb_get_window_attributes_reply(x, xcb_get_window_attributes(x, id(window)), nullptr));
        return state && state->map_state == XCB_MAP_STATE_VIEWABLE;
    }

private:
    static xcb_window_t id(const QWidget& window) { return xcb_window_t(window.windowHandle()->winId()); }

    int place(const QWidget& window) const
    {
        xcb_connection_t* x = m_connection.get();
        xcb_window_t topLevel = id(window);
        for (;;) {
            const auto tree = own(xcb_query_tree_reply(x, xcb_query_tree(x, topLevel), nullptr));
            if (!tree || tree->parent == m_root)
                break;
            topLevel = tree->parent;
        }
        const auto tree = own(xcb_query_tree_reply(x, xcb_query_tree(x, m_root), nullptr));
        const xcb_window_t* children = xcb_query_tree_children(tree.get());
        const int count = xcb_query_tree_children_length(tree.get());
        return int(std::find(children, children + count, topLevel) - children); // from the bottom up
    }

    std::unique_ptr<xcb_connection_t, void (*)(xcb_connection_t*)> m_connection;
    xcb_window_t m_root = 0;
};

} // namespace test
