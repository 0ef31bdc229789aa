// Keys.cpp: the desktop's keyboard as the device's keys, and the window's own
// keys, which the device never sees: Ctrl+Z undo, Ctrl+Shift+Z and Ctrl+Y
// redo, Ctrl+H hint, Ctrl+Enter solve (each a player action for the host),
// and F11, which makes the window itself full screen.
#include "platform/Device.h"
#include "platform/Window.h"
#include "platform/host/gtk/window/WindowParts.h"

namespace gtkwindow {
namespace {

// The actions as the host numbers them (its PlayerAction order).
constexpr int Undo = 0, Redo = 1, Hint = 2, Solve = 3;

int VirtualKey(guint keyval) {
  const guint lower = gdk_keyval_to_lower(keyval);
  if (lower >= GDK_KEY_a && lower <= GDK_KEY_z) return 'A' + static_cast<int>(lower - GDK_KEY_a);
  if (keyval >= GDK_KEY_0 && keyval <= GDK_KEY_9) return '0' + static_cast<int>(keyval - GDK_KEY_0);
  switch (keyval) {
    case GDK_KEY_Escape: return VK_ESCAPE;
    case GDK_KEY_Return:
    case GDK_KEY_KP_Enter: return VK_RETURN;
    case GDK_KEY_BackSpace: return VK_BACK;
    case GDK_KEY_Tab:
    case GDK_KEY_ISO_Left_Tab: return VK_TAB;
    case GDK_KEY_space: return VK_SPACE;
    case GDK_KEY_Left: return VK_LEFT;
    case GDK_KEY_Up: return VK_UP;
    case GDK_KEY_Right: return VK_RIGHT;
    case GDK_KEY_Down: return VK_DOWN;
    case GDK_KEY_Shift_L:
    case GDK_KEY_Shift_R: return VK_SHIFT;
    case GDK_KEY_Control_L:
    case GDK_KEY_Control_R: return VK_CONTROL;
    case GDK_KEY_Alt_L:
    case GDK_KEY_Alt_R: return VK_MENU;
    default: return 0;
  }
}

unsigned Modifiers(GdkModifierType state) {
  return ((state & GDK_CONTROL_MASK) ? device::ModCtrl : 0u) | ((state & GDK_SHIFT_MASK) ? device::ModShift : 0u) |
         ((state & GDK_ALT_MASK) ? device::ModAlt : 0u);
}

// The action of a chord; -1 for any other (Alt held included).
int ActionOf(guint keyval, GdkModifierType state) {
  if (!(state & GDK_CONTROL_MASK) || (state & GDK_ALT_MASK)) return -1;
  const bool shift = (state & GDK_SHIFT_MASK) != 0;
  switch (gdk_keyval_to_lower(keyval)) {
    case GDK_KEY_z: return shift ? Redo : Undo;
    case GDK_KEY_y: return shift ? -1 : Redo;
    case GDK_KEY_h: return shift ? -1 : Hint;
    case GDK_KEY_Return:
    case GDK_KEY_KP_Enter: return shift ? -1 : Solve;
    default: return -1;
  }
}

// The key of the action pressed last: its repeats and its release are the
// window's too.
int actionKeyDown = 0;

gboolean OnKey(guint keyval, guint keycode, GdkModifierType state, bool down) {
  // A menu that is open takes its keys itself.
  GtkWidget* focus = gtk_root_get_focus(GTK_ROOT(parts.window));
  if (focus && gtk_widget_get_native(focus) != GTK_NATIVE(parts.window)) return FALSE;
  const int key = VirtualKey(keyval);
  if (!down && actionKeyDown && static_cast<guint>(actionKeyDown) == keycode) {
    actionKeyDown = 0;
    return TRUE;
  }
  if (down && keyval == GDK_KEY_F11 && !(state & (GDK_CONTROL_MASK | GDK_ALT_MASK | GDK_SHIFT_MASK))) {
    if (gtk_window_is_fullscreen(parts.window)) gtk_window_unfullscreen(parts.window);
    else gtk_window_fullscreen(parts.window);
    return TRUE;
  }
  if (down) {
    const int action = ActionOf(keyval, state);
    if (action >= 0) {
      const bool repeat = actionKeyDown == static_cast<int>(keycode);
      actionKeyDown = static_cast<int>(keycode);
      if (!repeat) Queue(Event{EventKind::Action, 0, 0, 0, 0, action});
      return TRUE;
    }
  }
  if (!key) return FALSE;
  Queue(Event{down ? EventKind::KeyDown : EventKind::KeyUp, 0, 0, key, Modifiers(state), 0});
  return TRUE;
}

gboolean OnPressed(GtkEventControllerKey*, guint keyval, guint keycode, GdkModifierType state, gpointer) {
  return OnKey(keyval, keycode, state, true);
}

void OnReleased(GtkEventControllerKey*, guint keyval, guint keycode, GdkModifierType state, gpointer) {
  OnKey(keyval, keycode, state, false);
}

}  // namespace

void AttachKeys(GtkWindow* window) {
  // Before the focused control sees them: the device's keys are the game's,
  // whatever button last had the focus.
  GtkEventController* keys = gtk_event_controller_key_new();
  gtk_event_controller_set_propagation_phase(keys, GTK_PHASE_CAPTURE);
  g_signal_connect(keys, "key-pressed", G_CALLBACK(OnPressed), nullptr);
  g_signal_connect(keys, "key-released", G_CALLBACK(OnReleased), nullptr);
  gtk_widget_add_controller(GTK_WIDGET(window), keys);
}

}  // namespace gtkwindow
