/*
 * Starts an X server with openbox on it, and watches and drives the programs on that display from
 * outside. Pictures, windows, focus and properties are read over an xcb connection of its own,
 * while pointer and keyboard input goes through xdotool processes. Sending input or a close
 * request does not wait for the program to handle it. For that there is answers(), which sends
 * pings and a request to the window manager and waits for the replies.
 */
#include "Desktop.h"

#include <Bedrock/FileUtil.h>
#include <support/Wait.h>

#include <QProcess>

#include <xcb/xcb.h>

namespace test {
namespace {

// Without bindings and title bars, no stray click can start a program, or move or close a window.
constexpr char kWindowManagerSettings[] = R"(<openbox_config xmlns="http://openbox.org/3.4/rc">
    <keyboard/><mouse/><menu/><theme><keepBorder>no</keepBorder></theme>
    <applications>
        <application class="*"><decor>no</decor></application>
        <application type="normal"><maximized>yes</maximized></application>
    </applications>
</openbox_config>)";

QStringList windowManagerCommand(const QByteArray& display, const QString& settings)
{
    // The settings must be on disk before openbox starts, as it reads them then. It runs the
    // startup command once it is up, so the line "ready" on its output tells that windows will be
    // managed.
    Bedrock::FileUtil::WriteAtomically(settings.toStdString(), kWindowManagerSettings);
    return {"env",    "DISPLAY=" + display, "openbox",   "--sm-disable", "--config-file",
            settings, "--startup",          "echo ready"};
}

// Replies from xcb are allocated with malloc and belong to the caller. A failed request gives
// null, which the callers can test for.
template <class Reply> auto own(Reply* reply)
{
    return std::unique_ptr<Reply, void (*)(void*)>(reply, std::free);
}

bool holds(const std::vector<uint32_t>& values, uint32_t value)
{
    return std::find(values.begin(), values.end(), value) != values.end();
}

xcb_client_message_event_t clientMessage(xcb_window_t window, xcb_atom_t type)
{
    // Zeroed first, so data that a caller does not set goes out as zero. Format 32 makes the
    // payload five 32-bit values.
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = window;
    message.type = type;
    return message;
}

} // namespace

// The server and the window manager must run before the connection opens. m_screen covers the
// first display alone: with two displays of 1600x900 the root window is 3200 wide, but m_screen
// ends at 1600.
Desktop::Desktop(const QSize& screen, int displays)
    : m_screen({}, screen), m_server(screen, displays),
      m_windowManager(windowManagerCommand(display(), m_folder.filePath("openbox.xml"))),
      m_connection(xcb_connect(display(), nullptr), xcb_disconnect)
{
    // xcb_connect() returns an object even when it fails, so the error has to be asked for.
    if (xcb_connection_has_error(m_connection.get()))
        throw std::runtime_error("cannot open the display " + display().toStdString());
    m_root = xcb_setup_roots_iterator(xcb_get_setup(m_connection.get())).data->root;

    // Programs answer a ping with an event on the root window.
    const uint32_t events = XCB_EVENT_MASK_STRUCTURE_NOTIFY;
    xcb_change_window_attributes(m_connection.get(), m_root, XCB_CW_EVENT_MASK, &events);

    // Never mapped, so it does not show up on the screen. It exists only for
    // windowManagerAnswers() to ask about.
    m_hiddenWindow = xcb_generate_id(m_connection.get());
    xcb_create_window(m_connection.get(), XCB_COPY_FROM_PARENT, m_hiddenWindow, m_root, 0, 0, 1, 1, 0,
                      XCB_WINDOW_CLASS_INPUT_OUTPUT, XCB_COPY_FROM_PARENT, 0, nullptr);
}

QImage Desktop::picture(const QRect& wanted) const
{
    // Without an area, the picture is of the first display. Another display needs its own
    // rectangle in root coordinates.
    const QRect area = wanted.isNull() ? m_screen : wanted;
    xcb_connection_t* x = m_connection.get();
    const auto request = xcb_get_image(x, XCB_IMAGE_FORMAT_Z_PIXMAP, m_root, int16_t(area.x()), int16_t(area.y()),
                                       uint16_t(area.width()), uint16_t(area.height()), UINT32_MAX);
    const auto image = own(xcb_get_image_reply(x, request, nullptr));
    if (!image)
        throw std::runtime_error("cannot read the screen");
    // The QImage only borrows the reply's buffer, which is freed on return, so the copy is what
    // makes the result valid.
    return QImage(xcb_get_image_data(image.get()), area.width(), area.height(), QImage::Format_RGB32).copy();
}

// Lists the managed windows first, from the bottom of the stack to the top, and then the visible
// direct children of the root, such as menus, which bypass the window manager. Windows without a
// type are skipped, which leaves out the frames that openbox puts around managed windows.
std::vector<Desktop::Window> Desktop::windows() const
{
    xcb_connection_t* x = m_connection.get();
    std::vector<Window> found;
    const auto addIfVisible = [&](xcb_window_t id, Window::Kind kind) {
        const std::vector<uint32_t> types = property(id, "_NET_WM_WINDOW_TYPE");
        if (types.empty() || holds(types, atom("_NET_WM_WINDOW_TYPE_DOCK")))
            return; // the window manager's own
        // Overrides the kind from either list, as tooltips and utility windows may turn up in both
        // ways.
        if (holds(types, atom("_NET_WM_WINDOW_TYPE_TOOLTIP")) || holds(types, atom("_NET_WM_WINDOW_TYPE_UTILITY")))
            kind = Window::Passive;

        const auto state = own(xcb_get_window_attributes_reply(x, xcb_get_window_attributes(x, id), nullptr));
        const auto size = own(xcb_get_geometry_reply(x, xcb_get_geometry(x, id), nullptr));
        // The geometry is relative to the parent, which for a managed window is its frame.
        // Translating the window's own corner gives its place on the screen: at 0,0 in a frame at
        // 100,50 it is 100,50.
        const auto at =
            own(xcb_translate_coordinates_reply(x, xcb_translate_coordinates(x, id, m_root, 0, 0), nullptr));
        // A window may vanish between the listing and these requests; its replies are then null
        // and it is left out. Viewable means that its ancestors are mapped too.
        if (state && size && at && state->map_state == XCB_MAP_STATE_VIEWABLE)
            found.push_back(
                {id, QRect(at->dst_x, at->dst_y, size->width, size->height), kind, text(id, "_NET_WM_NAME")});
    };

    for (const xcb_window_t id : property(m_root, "_NET_CLIENT_LIST_STACKING"))
        addIfVisible(id, Window::Managed);

    const auto tree = own(xcb_query_tree_reply(x, xcb_query_tree(x, m_root), nullptr));
    for (int i = 0; i < xcb_query_tree_children_length(tree.get()); ++i)
        addIfVisible(xcb_query_tree_children(tree.get())[i], Window::Popup);
    return found;
}

uint32_t Desktop::focus() const
{
    xcb_connection_t* x = m_connection.get();
    const auto reply = own(xcb_get_input_focus_reply(x, xcb_get_input_focus(x), nullptr));
    // Zero also stands for no focus at all in the X protocol, so a caller cannot tell that from a
    // failed request.
    return reply ? reply->focus : 0;
}

bool Desktop::answers(const Window& window, std::chrono::milliseconds timeout) const
{
    const auto isAnswered = [this] {
        // Takes events off the queue up to the matching answer. Late answers to earlier pings
        // carry a lower number and are dropped here, so they cannot pass for the current one.
        while (const auto event = own(xcb_poll_for_event(m_connection.get()))) {
            const auto* message = reinterpret_cast<xcb_client_message_event_t*>(event.get());
            // A client message is type 33; sent by a program it arrives as 161, and 161 & 127
            // gives 33 again.
            const int type = event->response_type & INT8_MAX; // the top bit marks an event that a program sent
            if (type == XCB_CLIENT_MESSAGE && message->data.data32[0] == atom("_NET_WM_PING")
                && message->data.data32[1] == m_lastPing)
                return true;
        }
        return false;
    };
    const auto ping = [&] {
        // The number goes where the protocol has a time stamp. The program sends it back
        // unchanged, which ties the answer to this ping.
        sendProtocolMessage(window.id, "_NET_WM_PING", ++m_lastPing);
        return waitUntil(isAnswered, timeout);
    };
    // Qt answers as it reads its events, and only then delivers those that it read along with the ping.
    return ping() && ping() && windowManagerAnswers(timeout) && ping();
}

void Desktop::close(const Window& window) const
{
    // Asks as a window manager would, so the program may still refuse or put up a question first.
    // Returns without waiting for the window to go.
    sendProtocolMessage(window.id, "WM_DELETE_WINDOW", XCB_CURRENT_TIME);
}

void Desktop::move(const Window& window, const QPoint& place) const
{
    xdotool({"windowmove", QString::number(window.id), QString::number(place.x()), QString::number(place.y())});
}

void Desktop::move(const QPoint& place) const
{
    xdotool({"mousemove", QString::number(place.x()), QString::number(place.y())});
}

void Desktop::click(const QPoint& place, Qt::MouseButton button, int times) const
{
    // The pointer moves and clicks in one xdotool run. Without a delay between repeats, `times` of
    // 2 arrives as a double click. Any button other than the right one is sent as the left.
    xdotool({"mousemove", QString::number(place.x()), QString::number(place.y()), "click", "--delay", "0", "--repeat",
             QString::number(times), button == Qt::RightButton ? "3" : "1"});
}

void Desktop::setButtonDown(bool down) const
{
    // The button stays down between calls, so a drag is a press, one or more moves of the pointer
    // and a release.
    xdotool({down ? "mousedown" : "mouseup", "1"});
}

void Desktop::press(const QString& key) const
{
    xdotool({"key", "--delay", "0", key});
}

void Desktop::type(const QString& text) const
{
    xdotool({"type", "--delay", "0", text});
}

uint32_t Desktop::atom(const std::string& name) const
{
    xcb_connection_t* x = m_connection.get();
    // The false makes the server create a name that it does not know yet, so a property that no
    // program has used still gets a valid atom. Each call is a round trip to the server.
    return own(xcb_intern_atom_reply(x, xcb_intern_atom(x, false, uint16_t(name.size()), name.c_str()), nullptr))->atom;
}

std::vector<uint32_t> Desktop::property(uint32_t window, const std::string& name) const
{
    xcb_connection_t* x = m_connection.get();
    // The length counts units of 32 bits, so up to 262140 bytes are read and anything beyond is
    // cut off.
    const auto request = xcb_get_property(x, false, window, atom(name), XCB_ATOM_ANY, 0, UINT16_MAX);
    const auto reply = own(xcb_get_property_reply(x, request, nullptr));
    if (!reply)
        return {};
    // Reads the value as 32-bit items, so it suits only properties of that format, such as atoms,
    // window ids and frame extents. A property that is not set has a length of 0 and gives an
    // empty list.
    const auto* values = static_cast<const uint32_t*>(xcb_get_property_value(reply.get()));
    return {values, values + reply->value_len};
}

QString Desktop::text(uint32_t window, const std::string& name) const
{
    xcb_connection_t* x = m_connection.get();
    const auto request = xcb_get_property(x, false, window, atom(name), XCB_ATOM_ANY, 0, UINT16_MAX);
    const auto reply = own(xcb_get_property_reply(x, request, nullptr));
    // Text comes in units of 8 bits. A property that is not set has format 0 and so ends here as
    // well.
    if (!reply || reply->format != 8)
        return {};
    return QString::fromUtf8(static_cast<const char*>(xcb_get_property_value(reply.get())),
                             xcb_get_property_value_length(reply.get()));
}

void Desktop::sendProtocolMessage(uint32_t window, const std::string& protocol, uint32_t stamp) const
{
    xcb_client_message_event_t message = clientMessage(window, atom("WM_PROTOCOLS"));
    message.data.data32[0] = atom(protocol);
    message.data.data32[1] = stamp;
    message.data.data32[2] = window;
    // With an empty event mask, the server hands the event to the program that created the window,
    // whatever events that program selected.
    xcb_send_event(m_connection.get(), false, window, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<char*>(&message));
    // No reply is awaited here, so without the flush the message could stay in the connection's
    // buffer.
    xcb_flush(m_connection.get());
}

// It serves requests in order, and this one it answers for any window.
bool Desktop::windowManagerAnswers(std::chrono::milliseconds timeout) const
{
    xcb_connection_t* x = m_connection.get();
    const char* answer = "_NET_FRAME_EXTENTS";
    // Removes the answer to an earlier request, which would otherwise end the wait at once.
    xcb_delete_property(x, m_hiddenWindow, atom(answer));
    const xcb_client_message_event_t request = clientMessage(m_hiddenWindow, atom("_NET_REQUEST_FRAME_EXTENTS"));
    // The window manager is the one client that may select this mask on the root, so the request
    // reaches it.
    xcb_send_event(x, false, m_root, XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT, reinterpret_cast<const char*>(&request));
    return waitUntil([&] { return !property(m_hiddenWindow, answer).empty(); }, timeout);
}

void Desktop::xdotool(const QStringList& arguments) const
{
    // Blocks until xdotool exits. A program that cannot be started or that crashes gives a
    // negative code, so it throws here too.
    if (QProcess::execute("env", QStringList{"DISPLAY=" + display(), "xdotool"} + arguments) != 0)
        throw std::runtime_error("xdotool failed: " + arguments.join(' ').toStdString());
}

} // namespace test
