// WindowClose.h: a window manager's close button for the desktop tests,
// which run under a virtual display with no window manager.
#pragma once

#include <string>

namespace e2e {
// Sends window (an X window id in decimal, as xdotool prints it) the
// WM_DELETE_WINDOW request on display; false when it could not be sent.
bool RequestClose(const std::string& display, const std::string& window);
}  // namespace e2e
