#pragma once

// The top-level windows of the X server named by DISPLAY, read with a
// connection of their own. Without a window manager the windows the clients
// map are the root window's children.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

struct xcb_connection_t;

class XTopWindows {
public:
    XTopWindows();
    ~XTopWindows();
    XTopWindows(const XTopWindows&) = delete;
    XTopWindows& operator=(const XTopWindows&) = delete;

    bool connected() const;

    // Shown top-level windows whose title (_NET_WM_NAME, else WM_NAME) is this.
    std::vector<std::uint32_t> titled(const std::string& title);

    // Asks the window to close, as a window manager's close button does.
    void askToClose(std::uint32_t window);

private:
    std::optional<std::string> title(std::uint32_t window);
    std::uint32_t atom(const char* name);

    xcb_connection_t* connection_ = nullptr;
    std::uint32_t root_ = 0;
};
