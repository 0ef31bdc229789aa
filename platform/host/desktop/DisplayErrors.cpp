// DisplayErrors.cpp: Xlib's error handlers, replaced through the library
// opened at run time, as SDL opens it. Xlib's own handlers print a report
// of several lines and exit with 1; these say one line and exit with 1 the
// same way, so the exit handlers clean up as they always do (the peer
// socket, the device's files). Neither may call Xlib again.
//
// They are set before SDL starts as well as after: at its end SDL puts back
// the handler it found at its start, and then closes its connections. One
// of them, its own second connection, carries the wake-up messages it sends
// the window while it waits for events; the last one may reach the display
// only after the window was destroyed, and its error is read as that
// connection closes. With Xlib's handler put back, that error ended a
// normal quit with status 1 and Xlib's report.
#include "platform/host/desktop/DisplayErrors.h"

#include <X11/Xlib.h>
#include <dlfcn.h>

#include <cstdio>
#include <cstdlib>

#include "platform/host/script/ErrorLine.h"

namespace host {
namespace {

bool forgiven = false;

void Say(const char* what) { PrintMessage(what); }

// Every window the host has is its one desktop window: an error about a
// window or its drawable means that window is gone.
int OnError(Display*, XErrorEvent* error) {
  if (forgiven) return 0;
  if (error->error_code == BadWindow || error->error_code == BadDrawable) {
    Say("the window was closed from outside");
  } else {
    char line[128];
    std::snprintf(line, sizeof line, "the display refused a request (X error %u, request %u.%u)",
                  static_cast<unsigned>(error->error_code), static_cast<unsigned>(error->request_code),
                  static_cast<unsigned>(error->minor_code));
    Say(line);
  }
  std::exit(1);
}

int OnConnectionLost(Display*) {
  Say("the connection to the display was lost");
  std::exit(1);
}

}  // namespace

void CatchDisplayErrors(bool loadX11) {
  // Opened for the process's life: closing the last reference would unload
  // the library and the handlers with it before SDL opens it.
  void* x11 = dlopen("libX11.so.6", RTLD_NOW | (loadX11 ? 0 : RTLD_NOLOAD));
  if (!x11) return;
  using ErrorSetter = XErrorHandler (*)(XErrorHandler);
  using ConnectionSetter = XIOErrorHandler (*)(XIOErrorHandler);
  auto setError = reinterpret_cast<ErrorSetter>(dlsym(x11, "XSetErrorHandler"));
  auto setConnection = reinterpret_cast<ConnectionSetter>(dlsym(x11, "XSetIOErrorHandler"));
  if (setError) setError(OnError);
  if (setConnection) setConnection(OnConnectionLost);
}

void ForgiveDisplayErrors() { forgiven = true; }

}  // namespace host
