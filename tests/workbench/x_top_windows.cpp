/*
 * Opens its own xcb connection to the display, keeps the root window of the screen that connection
 * prefers, and lists the root's viewable children whose title equals a given text, reading
 * _NET_WM_NAME first and then WM_NAME. Each query sends a request and waits for its reply at once,
 * and a null reply (an error) is treated as absent. Closing is requested with a WM_PROTOCOLS
 * client message carrying WM_DELETE_WINDOW, flushed straight away.
 */
#include "tests/workbench/x_top_windows.h"

#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>
#include <memory>

namespace {

// xcb hands out malloc'ed replies.
template <typename T>
using Reply = std::unique_ptr<T, decltype(&std::free)>;

template <typename T>
Reply<T> reply(T* raw)
{
    return Reply<T>(raw, &std::free);
}

}  // namespace

XTopWindows::XTopWindows()
{
    int screenNumber = 0;
    connection_ = xcb_connect(nullptr, &screenNumber);
    // On a failed connection root_ stays 0, so connected() is false, but the connection object is
    // still kept for the destructor to disconnect.
    if (xcb_connection_has_error(connection_))
        return;
    xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(connection_));
    // xcb_connect stored the preferred screen number in screenNumber; for example DISPLAY ":0.1"
    // gives 1, so the iterator moves one step to the second screen. With too few screens root_
    // stays 0.
    for (int i = 0; i < screenNumber && screens.rem > 0; ++i)
        xcb_screen_next(&screens);
    if (screens.rem > 0)
        root_ = screens.data->root;
}

XTopWindows::~XTopWindows()
{
    xcb_disconnect(connection_);
}

bool XTopWindows::connected() const
{
    return !xcb_connection_has_error(connection_) && root_ != 0;
}

std::uint32_t XTopWindows::atom(const char* name)
{
    const auto r = reply(xcb_intern_atom_reply(
        connection_, xcb_intern_atom(connection_, 0, static_cast<std::uint16_t>(std::strlen(name)), name), nullptr));
    return r ? r->atom : 0;
}

std::optional<std::string> XTopWindows::title(std::uint32_t window)
{
    // The long length is in 4-byte units, so at most 16384 bytes are read. A property that is
    // missing, empty or not 8-bit falls through to WM_NAME.
    for (const std::uint32_t property : {atom("_NET_WM_NAME"), std::uint32_t{XCB_ATOM_WM_NAME}}) {
        // A window that has gone since the tree was read gives an error and no reply.
        const auto r = reply(xcb_get_property_reply(
            connection_, xcb_get_property(connection_, 0, window, property, XCB_GET_PROPERTY_TYPE_ANY, 0, 4096),
            nullptr));
        if (r && r->format == 8 && xcb_get_property_value_length(r.get()) > 0)
            return std::string(static_cast<const char*>(xcb_get_property_value(r.get())),
                               static_cast<std::size_t>(xcb_get_property_value_length(r.get())));
    }
    return std::nullopt;
}

std::vector<std::uint32_t> XTopWindows::titled(const std::string& wanted)
{
    std::vector<std::uint32_t> found;
    if (!connected())
        return found;
    const auto tree = reply(xcb_query_tree_reply(connection_, xcb_query_tree(connection_, root_), nullptr));
    if (!tree)
        return found;
    const xcb_window_t* children = xcb_query_tree_children(tree.get());
    for (int i = 0; i < xcb_query_tree_children_length(tree.get()); ++i) {
        const auto attributes = reply(xcb_get_window_attributes_reply(
            connection_, xcb_get_window_attributes(connection_, children[i]), nullptr));
        // An untitled window gives nullopt, which never equals wanted, so it is skipped even when
        // wanted is empty.
        if (attributes && attributes->map_state == XCB_MAP_STATE_VIEWABLE && title(children[i]) == wanted)
            found.push_back(children[i]);
    }
    return found;
}

void XTopWindows::askToClose(std::uint32_t window)
{
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = window;
    message.type = atom("WM_PROTOCOLS");
    message.data.data32[0] = atom("WM_DELETE_WINDOW");
    message.data.data32[1] = XCB_CURRENT_TIME;
    // Propagate 0 with an empty event mask delivers the message to the client that created the
    // window; the flush sends it without waiting for a later request.
    xcb_send_event(connection_, 0, window, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char*>(&message));
    xcb_flush(connection_);
}
