// Screen.cpp: the device screen in the window's content area, at the largest
// whole-number scale that fits, nearest neighbour, centred on a dark border;
// and the pointer or a touch on it as the device's stylus.
#include <cmath>
#include <cstring>

#include "platform/Base.h"
#include "platform/host/desktop/DesktopLayout.h"
#include "platform/host/gtk/window/WindowParts.h"

namespace gtkwindow {
namespace {

constexpr double BorderShade = 0x20 / 255.0;

// The device screen shown last (0x00RRGGBB), and as cairo draws it.
std::uint32_t pixels[DeviceScreenWidth * DeviceScreenHeight];
cairo_surface_t* image = nullptr;

bool pressed = false;               // the stylus is down on the device
GdkEventSequence* touch = nullptr;  // the touch that is the stylus, if any

void Draw(GtkDrawingArea*, cairo_t* cr, int width, int height, gpointer) {
  cairo_set_source_rgb(cr, BorderShade, BorderShade, BorderShade);
  cairo_paint(cr);
  if (!image) return;
  const host::Layout layout = host::LayoutFor(width, height);
  cairo_translate(cr, layout.left, layout.top);
  cairo_scale(cr, layout.scale, layout.scale);
  cairo_set_source_surface(cr, image, 0, 0);
  cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_NEAREST);
  cairo_rectangle(cr, 0, 0, DeviceScreenWidth, DeviceScreenHeight);
  cairo_fill(cr);
}

// Surface coordinates of an event to device pixels; whether on the screen.
bool ToDevice(double surfaceX, double surfaceY, int* x, int* y) {
  GtkNative* native = gtk_widget_get_native(parts.screen);
  double nx = 0, ny = 0;
  gtk_native_get_surface_transform(native, &nx, &ny);
  double wx = 0, wy = 0;
  gtk_widget_translate_coordinates(GTK_WIDGET(native), parts.screen, surfaceX - nx, surfaceY - ny, &wx, &wy);
  const host::Layout layout = host::LayoutFor(gtk_widget_get_width(parts.screen), gtk_widget_get_height(parts.screen));
  return host::ToDevice(layout, static_cast<int>(std::floor(wx)), static_cast<int>(std::floor(wy)), x, y);
}

void Stylus(EventKind kind, double surfaceX, double surfaceY) {
  Event event{kind, 0, 0, 0, 0, 0};
  ToDevice(surfaceX, surfaceY, &event.x, &event.y);
  Queue(event);
}

// Motion the display merged into one event arrives as its history: every
// position is a stylus move of its own, as on the device.
void Moves(GdkEvent* event) {
  guint n = 0;
  GdkTimeCoord* history = gdk_event_get_history(event, &n);
  for (guint i = 0; i < n; i++)
    if ((history[i].flags & GDK_AXIS_FLAG_X) && (history[i].flags & GDK_AXIS_FLAG_Y))
      Stylus(EventKind::StylusMove, history[i].axes[GDK_AXIS_X], history[i].axes[GDK_AXIS_Y]);
  g_free(history);
  double x = 0, y = 0;
  if (gdk_event_get_position(event, &x, &y)) Stylus(EventKind::StylusMove, x, y);
}

gboolean OnEvent(GtkEventControllerLegacy*, GdkEvent* event, gpointer) {
  double x = 0, y = 0;
  gdk_event_get_position(event, &x, &y);
  switch (gdk_event_get_event_type(event)) {
    case GDK_BUTTON_PRESS: {
      if (pressed || touch || gdk_button_event_get_button(event) != GDK_BUTTON_PRIMARY) return FALSE;
      int dx, dy;
      // A press on the border is not on the device.
      if (!ToDevice(x, y, &dx, &dy)) return FALSE;
      pressed = true;
      Stylus(EventKind::StylusDown, x, y);
      return TRUE;
    }
    case GDK_MOTION_NOTIFY:
      if (!pressed || touch) return FALSE;
      Moves(event);
      return TRUE;
    case GDK_BUTTON_RELEASE:
      if (!pressed || touch || gdk_button_event_get_button(event) != GDK_BUTTON_PRIMARY) return FALSE;
      pressed = false;
      Stylus(EventKind::StylusUp, x, y);
      return TRUE;
    case GDK_TOUCH_BEGIN: {
      int dx, dy;
      if (pressed || !ToDevice(x, y, &dx, &dy)) return FALSE;
      pressed = true;
      touch = gdk_event_get_event_sequence(event);
      Stylus(EventKind::StylusDown, x, y);
      return TRUE;
    }
    case GDK_TOUCH_UPDATE:
      if (!touch || gdk_event_get_event_sequence(event) != touch) return FALSE;
      Moves(event);
      return TRUE;
    case GDK_TOUCH_END:
    case GDK_TOUCH_CANCEL:
      if (!touch || gdk_event_get_event_sequence(event) != touch) return FALSE;
      pressed = false;
      touch = nullptr;
      Stylus(EventKind::StylusUp, x, y);
      return TRUE;
    default: return FALSE;
  }
}

}  // namespace

GtkWidget* MakeScreen() {
  GtkWidget* area =
      GTK_WIDGET(g_object_new(GTK_TYPE_DRAWING_AREA, "accessible-role", GTK_ACCESSIBLE_ROLE_IMG, nullptr));
  gtk_accessible_update_property(GTK_ACCESSIBLE(area), GTK_ACCESSIBLE_PROPERTY_LABEL, "Device screen",
                                 GTK_ACCESSIBLE_PROPERTY_DESCRIPTION,
                                 "The game's 240 by 320 screen; the pointer or a touch on it is the stylus", -1);
  // At the least the device's own size; the window may grow it.
  gtk_drawing_area_set_content_width(GTK_DRAWING_AREA(area), DeviceScreenWidth);
  gtk_drawing_area_set_content_height(GTK_DRAWING_AREA(area), DeviceScreenHeight);
  gtk_widget_set_hexpand(area, TRUE);
  gtk_widget_set_vexpand(area, TRUE);
  gtk_drawing_area_set_draw_func(GTK_DRAWING_AREA(area), Draw, nullptr, nullptr);
  GtkEventController* legacy = gtk_event_controller_legacy_new();
  g_signal_connect(legacy, "event", G_CALLBACK(OnEvent), nullptr);
  gtk_widget_add_controller(area, legacy);
  return area;
}

void Present(const std::uint32_t* xrgb) {
  if (image && std::memcmp(pixels, xrgb, sizeof pixels) == 0) return;
  std::memcpy(pixels, xrgb, sizeof pixels);
  // A new surface each time: the one drawn last may still be held by the
  // frame the renderer keeps, which must not change under it.
  cairo_surface_t* next = cairo_image_surface_create(CAIRO_FORMAT_RGB24, DeviceScreenWidth, DeviceScreenHeight);
  cairo_surface_flush(next);
  unsigned char* data = cairo_image_surface_get_data(next);
  const int stride = cairo_image_surface_get_stride(next);
  for (int y = 0; y < DeviceScreenHeight; y++)
    std::memcpy(data + y * stride, pixels + y * DeviceScreenWidth, DeviceScreenWidth * 4);
  cairo_surface_mark_dirty(next);
  if (image) cairo_surface_destroy(image);
  image = next;
  gtk_widget_queue_draw(parts.screen);
}

void ScreenSize(int scale, int* width, int* height) {
  *width = DeviceScreenWidth * scale;
  *height = DeviceScreenHeight * scale;
}

}  // namespace gtkwindow
