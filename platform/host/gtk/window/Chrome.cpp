// Chrome.cpp: the window's header bar: Undo and Redo at its start, Hint and
// Solve (Stop while a solution plays) at its end, each with its key in the
// tooltip and greyed with the reason when it cannot act; the title and a
// subtitle saying what is going on; the primary menu (Restart greyed while
// it cannot act). Also the toasts and the solver's table build as a
// progress bar over the device screen.
#include <cstdio>
#include <initializer_list>

#include "platform/host/gtk/window/MenuWindows.h"
#include "platform/host/gtk/window/WindowParts.h"

namespace gtkwindow {
namespace {

// Builds the window's header bar once, then keeps it in step with the action states the host
// passes in. Buttons, Restart, New Session and the toast's Undo only queue an Event for the host
// to take, while the other menu entries open their windows directly. The widgets are shared
// through parts: MakeHeaderBar fills in the buttons, title and restart action that ShowActions and
// ShowStatus change later. It needs parts.window to be set already, since the menu's actions are
// attached to that window.
struct ButtonInfo {
  const char* name;  // the accessible name and the label
  const char* icon;  // null: a text button
  const char* key;
};
// The position is the action's number: it goes into the queued event and indexes both
// parts.buttons and the host's states. Reordering the rows would make buttons ask for the wrong
// action.
constexpr ButtonInfo buttonInfo[ActionCount] = {
    {"Undo", "edit-undo-symbolic", "Ctrl+Z"},
    {"Redo", "edit-redo-symbolic", "Ctrl+Shift+Z"},
    {"Hint", nullptr, "Ctrl+H"},
    {"Solve", nullptr, "Ctrl+Enter"},
};

void OnClicked(GtkButton*, gpointer action) { Queue(Event{EventKind::Action, 0, 0, 0, 0, GPOINTER_TO_INT(action)}); }

GtkWidget* MakeButton(int action) {
  const ButtonInfo& info = buttonInfo[action];
  GtkWidget* button = info.icon ? gtk_button_new_from_icon_name(info.icon) : gtk_button_new_with_label(info.name);
  // A click leaves the keyboard focus where it was, so later key presses don't land on the button.
  gtk_widget_set_focus_on_click(button, FALSE);
  gtk_accessible_update_property(GTK_ACCESSIBLE(button), GTK_ACCESSIBLE_PROPERTY_LABEL, info.name, -1);
  char tip[96];
  std::snprintf(tip, sizeof tip, "%s (%s)", info.name, info.key);
  gtk_widget_set_tooltip_text(button, tip);
  g_signal_connect(button, "clicked", G_CALLBACK(OnClicked), GINT_TO_POINTER(action));
  parts.buttons[action] = button;
  return button;
}

// The caller owns the returned model and must release it. Each "kelvor." name has to match the
// group's prefix and an action name in AddMenuActions, or its entry stays greyed.
GMenuModel* PrimaryMenu() {
  GMenu* menu = g_menu_new();
  GMenu* session = g_menu_new();
  g_menu_append(session, "_Restart", "kelvor.restart");
  g_menu_append(session, "_New Session", "kelvor.new-session");
  g_menu_append_section(menu, nullptr, G_MENU_MODEL(session));
  g_object_unref(session);
  GMenu* first = g_menu_new();
  g_menu_append(first, "_Preferences", "kelvor.preferences");
  g_menu_append(first, "_Keyboard Shortcuts", "kelvor.shortcuts");
  g_menu_append(first, "_Help", "kelvor.help");
  g_menu_append(first, "_About Kelvor", "kelvor.about");
  g_menu_append_section(menu, nullptr, G_MENU_MODEL(first));
  g_object_unref(first);
  return G_MENU_MODEL(menu);
}

void OnMenuAction(GSimpleAction* action, GVariant*, gpointer) {
  const char* name = g_action_get_name(G_ACTION(action));
  if (g_str_equal(name, "restart")) Queue(Event{EventKind::Action, 0, 0, 0, 0, RestartAction});
  else if (g_str_equal(name, "new-session")) Queue(Event{EventKind::Action, 0, 0, 0, 0, NewSession});
  else if (g_str_equal(name, "preferences")) ShowPreferences();
  else if (g_str_equal(name, "shortcuts")) ShowShortcuts();
  else if (g_str_equal(name, "help")) ShowHelp();
  else if (g_str_equal(name, "about")) ShowAbout();
}

void AddMenuActions() {
  GSimpleActionGroup* group = g_simple_action_group_new();
  for (const char* name : {"restart", "new-session", "preferences", "shortcuts", "help", "about"}) {
    GSimpleAction* action = g_simple_action_new(name, nullptr);
    // A borrowed pointer: after the unref below, only the group, held by the window, keeps the
    // action alive.
    if (g_str_equal(name, "restart")) parts.restart = action;
    g_signal_connect(action, "activate", G_CALLBACK(OnMenuAction), nullptr);
    g_action_map_add_action(G_ACTION_MAP(group), G_ACTION(action));
    g_object_unref(action);
  }
  gtk_widget_insert_action_group(GTK_WIDGET(parts.window), "kelvor", G_ACTION_GROUP(group));
  g_object_unref(group);
}

}  // namespace

GtkWidget* MakeHeaderBar() {
  GtkWidget* header = adw_header_bar_new();
  adw_header_bar_pack_start(ADW_HEADER_BAR(header), MakeButton(0));
  adw_header_bar_pack_start(ADW_HEADER_BAR(header), MakeButton(1));
  GtkWidget* menu = gtk_menu_button_new();
  gtk_menu_button_set_icon_name(GTK_MENU_BUTTON(menu), "open-menu-symbolic");
  gtk_menu_button_set_primary(GTK_MENU_BUTTON(menu), TRUE);
  gtk_widget_set_tooltip_text(menu, "Main Menu (F10)");
  gtk_accessible_update_property(GTK_ACCESSIBLE(menu), GTK_ACCESSIBLE_PROPERTY_LABEL, "Main Menu", -1);
  GMenuModel* model = PrimaryMenu();
  gtk_menu_button_set_menu_model(GTK_MENU_BUTTON(menu), model);
  g_object_unref(model);
  // Packing at the end runs from the edge inwards, so the bar reads Hint, Solve, menu from left to
  // right.
  adw_header_bar_pack_end(ADW_HEADER_BAR(header), menu);
  adw_header_bar_pack_end(ADW_HEADER_BAR(header), MakeButton(3));
  adw_header_bar_pack_end(ADW_HEADER_BAR(header), MakeButton(2));
  parts.title = adw_window_title_new("Kelvor", "");
  adw_header_bar_set_title_widget(ADW_HEADER_BAR(header), parts.title);
  AddMenuActions();
  return header;
}

void ShowActions(const ActionState* states, int count, bool solving) {
  if (!parts.window) return;
  for (int i = 0; i < count && i < ActionCount; i++) {
    GtkWidget* button = parts.buttons[i];
    const bool stop = i == 3 && solving;
    const char* name = stop ? "Stop" : buttonInfo[i].name;
    // Stop can be pressed even when the host reports Solve as unavailable: with solving true and
    // available false, button 3 is still enabled and its tooltip reads "Stop (Ctrl+Enter)".
    const bool sensitive = stop || states[i].available;
    char tip[256];
    if (sensitive) std::snprintf(tip, sizeof tip, "%s (%s)", name, buttonInfo[i].key);
    else std::snprintf(tip, sizeof tip, "%s (%s): %s", name, buttonInfo[i].key, states[i].why);
    // The index test must come first: Undo and Redo are icon buttons whose label is null, which
    // g_str_equal can't take.
    if (i == 3 && !g_str_equal(gtk_button_get_label(GTK_BUTTON(button)), name)) {
      gtk_button_set_label(GTK_BUTTON(button), name);
      gtk_accessible_update_property(GTK_ACCESSIBLE(button), GTK_ACCESSIBLE_PROPERTY_LABEL, name, -1);
    }
    // The host calls this again and again, so the current tooltip serves as the record of what was
    // last shown. It includes the reason, so a new reason alone also refreshes the accessible
    // description.
    const char* shown = gtk_widget_get_tooltip_text(button);
    if (!shown || !g_str_equal(shown, tip)) {
      gtk_widget_set_tooltip_text(button, tip);
      gtk_accessible_update_property(GTK_ACCESSIBLE(button), GTK_ACCESSIBLE_PROPERTY_DESCRIPTION,
                                     sensitive ? "" : states[i].why, -1);
    }
    if (gtk_widget_get_sensitive(button) != sensitive) gtk_widget_set_sensitive(button, sensitive);
  }
  // The menu's Restart, greyed while it cannot act.
  if (parts.restart && count > RestartAction) {
    // Restart has no button, so the loop above doesn't cover it. Its index is 4, hence the need
    // for at least five states.
    const bool restartable = states[RestartAction].available;
    if (g_action_get_enabled(G_ACTION(parts.restart)) != restartable)
      g_simple_action_set_enabled(parts.restart, restartable);
  }
  // The subtitle changes here only when solving starts or ends; at the end, the latest stored
  // status comes back.
  if (parts.solving != solving) {
    parts.solving = solving;
    adw_window_title_set_subtitle(ADW_WINDOW_TITLE(parts.title), solving ? "Solving" : parts.status);
  }
}

void ShowStatus(const char* utf8) {
  if (g_str_equal(parts.status, utf8)) return;
  // Stored even while "Solving" is displayed, because the host sends a line only when it changes
  // and ShowActions needs it afterwards.
  g_strlcpy(parts.status, utf8, sizeof parts.status);
  if (!parts.solving && parts.title) adw_window_title_set_subtitle(ADW_WINDOW_TITLE(parts.title), parts.status);
}

void Notice(const char* utf8) {
  if (!parts.toasts) return;
  AdwToast* toast = adw_toast_new(utf8);
  adw_toast_set_timeout(toast, 4);
  // The overlay takes ownership of the toast, so there is no unref here.
  adw_toast_overlay_add_toast(ADW_TOAST_OVERLAY(parts.toasts), toast);
}

// Only queues the request; the host closes the running program before it brings the old session
// back.
void OnRestore(AdwToast*, gpointer) { Queue(Event{EventKind::Action, 0, 0, 0, 0, RestoreSession}); }

void OfferRestore(const char* utf8) {
  if (!parts.toasts) return;
  AdwToast* toast = adw_toast_new(utf8);
  adw_toast_set_timeout(toast, 10);
  adw_toast_set_button_label(toast, "Undo");
  g_signal_connect(toast, "button-clicked", G_CALLBACK(OnRestore), nullptr);
  adw_toast_overlay_add_toast(ADW_TOAST_OVERLAY(parts.toasts), toast);
}

void Progress(int percent, const char* utf8) {
  if (!parts.progress) return;
  if (percent < 0) {
    gtk_widget_set_visible(parts.progressBox, FALSE);
    return;
  }
  gtk_progress_bar_set_fraction(GTK_PROGRESS_BAR(parts.progress), percent / 100.0);
  char text[256];
  std::snprintf(text, sizeof text, "%s: %d %%", utf8, percent);
  gtk_progress_bar_set_text(GTK_PROGRESS_BAR(parts.progress), text);
  gtk_widget_set_visible(parts.progressBox, TRUE);
}

}  // namespace gtkwindow
