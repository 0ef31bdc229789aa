// Module.cpp: the desktop window module's entry: the display, the window
// (header bar above, the device screen below, toasts over it), its title,
// its close as the device's close and its focus as the device's activation.
#include <cstdio>
#include <cstdlib>

#include <glib-unix.h>

#include "platform/host/desktop/DesktopLayout.h"
#include "platform/host/gtk/window/WindowParts.h"

namespace gtkwindow {

Parts parts;

namespace {

const char* Variable(const char* name) {
  const char* value = std::getenv(name);
  return value && value[0] ? value : nullptr;
}

bool OpenDisplay(const char* programName, const char* folderName, char* why, int capacity) {
  parts.programName = programName;
  parts.folderName = folderName;
  // The window is a few flat areas and one picture: GTK's own software
  // renderer draws it exactly, and without OpenGL the display is opened
  // without a graphics driver's threads and memory (a third of the memory,
  // 5 threads in place of 37 where Mesa draws in software). A renderer the
  // environment names is left as it is.
  // GDK_DEBUG is read once, by GTK's start, and is put back for the
  // programs the game starts (the help page's browser); GSK_RENDERER is
  // read by every window as it is made, so it stays.
  const bool chosen = !Variable("GSK_RENDERER");
  gchar* debug = g_strdup(g_getenv("GDK_DEBUG"));
  if (chosen) {
    g_setenv("GSK_RENDERER", "cairo", TRUE);
    gchar* flags = debug && debug[0] ? g_strconcat(debug, ",gl-disable", nullptr) : g_strdup("gl-disable");
    g_setenv("GDK_DEBUG", flags, TRUE);
    g_free(flags);
  }
  g_set_prgname(programName);
  g_set_application_name("Kelvor");
  const bool opened = gtk_init_check();
  if (chosen) {
    if (debug) g_setenv("GDK_DEBUG", debug, TRUE);
    else g_unsetenv("GDK_DEBUG");
  }
  g_free(debug);
  if (opened) {
    adw_init();
    return true;
  }
  const char* x11 = Variable("DISPLAY");
  const char* wayland = Variable("WAYLAND_DISPLAY");
  std::snprintf(why, static_cast<size_t>(capacity),
                "no display: %s%s%s%s%s cannot be opened (GTK found no display to use)", x11 ? "DISPLAY=" : "",
                x11 ? x11 : "", x11 && wayland ? ", " : "", wayland ? "WAYLAND_DISPLAY=" : "", wayland ? wayland : "");
  return false;
}

gboolean OnCloseRequest(GtkWindow*, gpointer) {
  // The program decides about closing.
  Queue(Event{EventKind::Close, 0, 0, 0, 0, 0});
  return TRUE;
}

void OnActive(GObject*, GParamSpec*, gpointer) {
  Queue(Event{gtk_window_is_active(parts.window) ? EventKind::Activate : EventKind::Deactivate, 0, 0, 0, 0, 0});
}

void OnRealize(GtkWidget* window, gpointer) { CatchDisplayLoss(GTK_WINDOW(window)); }

// The screen asks for its first size until it has it, so the window opens
// around it with its header bar and its frame (as the theme draws them);
// then it asks for the device's size alone, and the window may shrink.
void OnScreenResize(GtkDrawingArea* screen, int, int, gpointer) {
  gtk_widget_set_size_request(GTK_WIDGET(screen), -1, -1);
  g_signal_handlers_disconnect_by_func(screen, reinterpret_cast<gpointer>(OnScreenResize), nullptr);
}

// The first size: the device screen at the scale asked for (or the largest
// that fits the display), with the header bar above it; or, with no scale
// asked for, the size the window had when it last closed.
void ChooseSize(GtkWidget* header, int scale) {
  int width = 0, height = 0;
  if (scale <= 0 && LoadWindowSize(&width, &height)) {
    gtk_window_set_default_size(parts.window, width, height);
    return;
  }
  int headerHeight = 0, unused = 0;
  gtk_widget_measure(header, GTK_ORIENTATION_VERTICAL, -1, &unused, &headerHeight, nullptr, nullptr);
  if (scale <= 0) {
    scale = 1;
    GListModel* monitors = gdk_display_get_monitors(gdk_display_get_default());
    if (GdkMonitor* monitor = GDK_MONITOR(g_list_model_get_item(monitors, 0))) {
      GdkRectangle area{};
      gdk_monitor_get_geometry(monitor, &area);
      // Room for a panel and the window's frame.
      scale = host::FittingScale(area.width, area.height - headerHeight - 96);
      g_object_unref(monitor);
    }
  }
  ScreenSize(scale, &width, &height);
  gtk_widget_set_size_request(parts.screen, width, height);
  g_signal_connect(parts.screen, "resize", G_CALLBACK(OnScreenResize), nullptr);
  // No larger than that: the window's least size holds the screen.
  gtk_window_set_default_size(parts.window, 1, 1);
}

bool OpenWindow(const OpenSettings& settings) {
  parts.settings = settings;
  parts.window = GTK_WINDOW(adw_window_new());
  gtk_window_set_title(parts.window, "Kelvor");
  gtk_window_set_icon_name(parts.window, "kelvor");
  GtkWidget* box = gtk_box_new(GTK_ORIENTATION_VERTICAL, 0);
  GtkWidget* header = MakeHeaderBar();
  gtk_box_append(GTK_BOX(box), header);
  parts.screen = MakeScreen();
  parts.toasts = adw_toast_overlay_new();
  GtkWidget* overlay = gtk_overlay_new();
  gtk_overlay_set_child(GTK_OVERLAY(overlay), parts.screen);
  parts.progressBox = gtk_box_new(GTK_ORIENTATION_VERTICAL, 6);
  gtk_widget_set_valign(parts.progressBox, GTK_ALIGN_START);
  gtk_widget_add_css_class(parts.progressBox, "osd");
  gtk_widget_add_css_class(parts.progressBox, "toolbar");
  parts.progress = gtk_progress_bar_new();
  gtk_progress_bar_set_show_text(GTK_PROGRESS_BAR(parts.progress), TRUE);
  gtk_accessible_update_property(GTK_ACCESSIBLE(parts.progress), GTK_ACCESSIBLE_PROPERTY_LABEL,
                                 "Building the solver's tables", -1);
  gtk_box_append(GTK_BOX(parts.progressBox), parts.progress);
  gtk_widget_set_visible(parts.progressBox, FALSE);
  gtk_overlay_add_overlay(GTK_OVERLAY(overlay), parts.progressBox);
  adw_toast_overlay_set_child(ADW_TOAST_OVERLAY(parts.toasts), overlay);
  gtk_box_append(GTK_BOX(box), parts.toasts);
  adw_window_set_content(ADW_WINDOW(parts.window), box);
  AttachKeys(parts.window);
  g_signal_connect(parts.window, "close-request", G_CALLBACK(OnCloseRequest), nullptr);
  g_signal_connect(parts.window, "notify::is-active", G_CALLBACK(OnActive), nullptr);
  g_signal_connect(parts.window, "realize", G_CALLBACK(OnRealize), nullptr);
  ChooseSize(header, settings.scale);
  gtk_window_present(parts.window);
  return true;
}

void SetTitle(const char* utf8) {
  if (parts.window) gtk_window_set_title(parts.window, utf8);
}

void SetIcon(const std::uint32_t* argb, int size) {
  if (parts.window && gtk_widget_get_realized(GTK_WIDGET(parts.window))) SetX11Icon(parts.window, argb, size);
}

void Raise() {
  if (!parts.window) return;
  gtk_window_present(parts.window);
  RaiseX11(parts.window);
}

void Close() {
  if (!parts.window) return;
  ForgiveDisplayErrors();
  parts.closing = true;
  int width = 0, height = 0;
  gtk_window_get_default_size(parts.window, &width, &height);
  if (!gtk_window_is_fullscreen(parts.window) && !gtk_window_is_maximized(parts.window)) SaveWindowSize(width, height);
  gtk_window_destroy(parts.window);
  parts.window = nullptr;
  // What the display still has to say about the window, taken now.
  while (g_main_context_pending(nullptr)) g_main_context_iteration(nullptr, FALSE);
}

gboolean OnReadable(gint, GIOCondition, gpointer readable) {
  reinterpret_cast<void (*)()>(readable)();
  return G_SOURCE_CONTINUE;
}

void Watch(int fd, void (*readable)()) { g_unix_fd_add(fd, G_IO_IN, OnReadable, reinterpret_cast<gpointer>(readable)); }

const Calls calls{OpenDisplay, OpenWindow, SetTitle,    SetIcon, Present,    Peek,         Drop,     Wait,  Now,
                  Wake,        Raise,      ShowActions, Notice,  ShowStatus, OfferRestore, Progress, Watch, Close};

}  // namespace

}  // namespace gtkwindow

extern "C" __attribute__((visibility("default"))) const gtkwindow::Calls* kelvor_gtk_window() {
  return &gtkwindow::calls;
}
