// DisplayLoss.cpp: the X display's own reports said in one line of ours
// before the run ends with status 1 (the exit handlers clean up as always:
// the peer socket, the device's files): a connection that went away, and the
// window destroyed by another client. Also the X11-only parts of the window:
// its icon from the device's pixels, and raising it. Nothing here runs on
// another display (Wayland).
#include <X11/Xatom.h>
#include <gdk/x11/gdkx.h>

#include <cstdio>
#include <cstdlib>
#include <vector>

#include "platform/host/gtk/window/WindowParts.h"

namespace gtkwindow {
namespace {

bool forgiven = false;
Window toplevel = 0;

[[noreturn]] void End(const char* what) {
  std::fprintf(stderr, "%s: %s\n", parts.programName, what);
  std::exit(1);
}

int OnConnectionLost(Display*) { End("the connection to the display was lost"); }

XErrorHandler gdkErrors = nullptr;

// A request about the window that another client destroyed; every other
// error is GDK's (it expects some of them, around its own requests).
int OnError(Display* display, XErrorEvent* error) {
  if (!forgiven && !parts.closing && toplevel && error->resourceid == toplevel &&
      (error->error_code == BadWindow || error->error_code == BadDrawable))
    End("the window was closed from outside");
  return gdkErrors ? gdkErrors(display, error) : 0;
}

// The window gone under the program: GDK would go on with a widget whose
// surface is no more.
gboolean OnXEvent(GdkDisplay*, XEvent* event, gpointer) {
  if (event->type == DestroyNotify && toplevel && event->xdestroywindow.window == toplevel && !parts.closing &&
      !forgiven)
    End("the window was closed from outside");
  return FALSE;
}

GdkSurface* X11Surface(GtkWindow* window) {
  GdkSurface* surface = gtk_native_get_surface(GTK_NATIVE(window));
  return surface && GDK_IS_X11_SURFACE(surface) ? surface : nullptr;
}

}  // namespace

void CatchDisplayLoss(GtkWindow* window) {
  GdkDisplay* display = gtk_widget_get_display(GTK_WIDGET(window));
  if (!GDK_IS_X11_DISPLAY(display)) return;
  XSetIOErrorHandler(OnConnectionLost);
  gdkErrors = XSetErrorHandler(OnError);
  if (GdkSurface* surface = X11Surface(window)) toplevel = gdk_x11_surface_get_xid(surface);
  g_signal_connect(display, "xevent", G_CALLBACK(OnXEvent), nullptr);
}

void ForgiveDisplayErrors() { forgiven = true; }

void SetX11Icon(GtkWindow* window, const std::uint32_t* argb, int size) {
  GdkSurface* surface = X11Surface(window);
  if (!surface) return;
  // _NET_WM_ICON: width, height, then the pixels, each a long.
  std::vector<unsigned long> data;
  data.reserve(2 + static_cast<size_t>(size) * size);
  data.push_back(static_cast<unsigned long>(size));
  data.push_back(static_cast<unsigned long>(size));
  for (int i = 0; i < size * size; i++) data.push_back(argb[i]);
  GdkDisplay* display = gdk_surface_get_display(surface);
  Display* x = gdk_x11_display_get_xdisplay(display);
  XChangeProperty(x, gdk_x11_surface_get_xid(surface), gdk_x11_get_xatom_by_name_for_display(display, "_NET_WM_ICON"),
                  XA_CARDINAL, 32, PropModeReplace, reinterpret_cast<const unsigned char*>(data.data()),
                  static_cast<int>(data.size()));
}

// With no window manager to ask, the window is raised by hand.
void RaiseX11(GtkWindow* window) {
  GdkSurface* surface = X11Surface(window);
  if (!surface) return;
  XRaiseWindow(gdk_x11_display_get_xdisplay(gdk_surface_get_display(surface)), gdk_x11_surface_get_xid(surface));
}

}  // namespace gtkwindow
