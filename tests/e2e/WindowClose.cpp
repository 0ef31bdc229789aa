// WindowClose.cpp: the close request through libX11, opened at run time so
// that the tests link no X library.
#include "tests/e2e/WindowClose.h"

#include <X11/Xlib.h>
#include <dlfcn.h>

namespace e2e {

bool RequestClose(const std::string& display, const std::string& window) {
  void* x11 = dlopen("libX11.so.6", RTLD_NOW);
  if (!x11) return false;
  auto open = reinterpret_cast<Display* (*)(const char*)>(dlsym(x11, "XOpenDisplay"));
  auto atom = reinterpret_cast<Atom (*)(Display*, const char*, Bool)>(dlsym(x11, "XInternAtom"));
  auto send = reinterpret_cast<Status (*)(Display*, Window, Bool, long, XEvent*)>(dlsym(x11, "XSendEvent"));
  auto flush = reinterpret_cast<int (*)(Display*)>(dlsym(x11, "XFlush"));
  auto close = reinterpret_cast<int (*)(Display*)>(dlsym(x11, "XCloseDisplay"));
  // The display is opened only when all five functions were found, so a null connection covers
  // both a missing function and a display that would not open.
  Display* connection = open && atom && send && flush && close ? open(display.c_str()) : nullptr;
  if (!connection) {
    dlclose(x11);
    return false;
  }
  XEvent event{};
  event.xclient.type = ClientMessage;
  // The id must be decimal digits: std::stoul throws on text that does not start with a number.
  event.xclient.window = std::stoul(window);
  // A close request is a WM_PROTOCOLS message of 32-bit items, with the wanted protocol's atom
  // first and a timestamp second.
  event.xclient.message_type = atom(connection, "WM_PROTOCOLS", False);
  event.xclient.format = 32;
  event.xclient.data.l[0] = static_cast<long>(atom(connection, "WM_DELETE_WINDOW", False));
  event.xclient.data.l[1] = CurrentTime;
  // Nonzero means the event was put in wire form, not that the window has acted on it.
  bool sent = send(connection, event.xclient.window, False, NoEventMask, &event) != 0;
  flush(connection);
  close(connection);
  dlclose(x11);
  return sent;
}

}  // namespace e2e
