// MenuWindows.cpp: what the primary menu opens: Preferences (full screen, the
// device screen's colours), the Keyboard
// Shortcuts window (every key the window and the game know), the help page in
// the desktop's browser, and About.
#include "platform/host/gtk/window/MenuWindows.h"

#include "platform/host/gtk/window/WindowParts.h"

namespace gtkwindow {
namespace {

// The window's own keys first, then the game's.
const char* const shortcutsUi = R"(<interface>
<object class="GtkShortcutsWindow" id="shortcuts">
  <property name="modal">1</property>
  <child><object class="GtkShortcutsSection">
    <property name="section-name">keys</property>
    <child><object class="GtkShortcutsGroup">
      <property name="title">Moves</property>
      <child><object class="GtkShortcutsShortcut">
        <property name="title">Take the last move back</property><property name="accelerator">&lt;Ctrl&gt;z</property>
      </object></child>
      <child><object class="GtkShortcutsShortcut">
        <property name="title">Make it again</property><property name="accelerator">&lt;Ctrl&gt;&lt;Shift&gt;z &lt;Ctrl&gt;y</property>
      </object></child>
      <child><object class="GtkShortcutsShortcut">
        <property name="title">Play a hint: the next move of a shortest solution</property><property name="accelerator">&lt;Ctrl&gt;h</property>
      </object></child>
      <child><object class="GtkShortcutsShortcut">
        <property name="title">Play the whole solution (any other input stops it)</property><property name="accelerator">&lt;Ctrl&gt;Return</property>
      </object></child>
    </object></child>
    <child><object class="GtkShortcutsGroup">
      <property name="title">Window</property>
      <child><object class="GtkShortcutsShortcut">
        <property name="title">Full screen</property><property name="accelerator">F11</property>
      </object></child>
      <child><object class="GtkShortcutsShortcut">
        <property name="title">Main menu</property><property name="accelerator">F10</property>
      </object></child>
    </object></child>
    <child><object class="GtkShortcutsGroup">
      <property name="title">Game</property>
      <child><object class="GtkShortcutsShortcut">
        <property name="title">About</property><property name="accelerator">&lt;Ctrl&gt;a</property>
      </object></child>
      <child><object class="GtkShortcutsShortcut">
        <property name="title">Quit</property><property name="accelerator">&lt;Ctrl&gt;q</property>
      </object></child>
    </object></child>
  </object></child>
</object>
</interface>)";

// Serves both directions of the switch: it is connected to "notify::active" and reads the new
// state from the switch itself, so on asks for full screen and off leaves it.
void OnFullScreen(GObject* toggle, GParamSpec*, gpointer) {
  // Close() sets parts.window to null, and a notification arriving after that has no window to act
  // on.
  if (!parts.window) return;
  if (gtk_switch_get_active(GTK_SWITCH(toggle))) gtk_window_fullscreen(parts.window);
  else gtk_window_unfullscreen(parts.window);
}

// A palette chosen: the host sets the colours and keeps the choice.
void OnPalette(GtkCheckButton* check, gpointer index) {
  // In a group one choice toggles two buttons, the one losing the check and the one gaining it,
  // and both arrive here. Going from palette 0 to 2, the call for row 0 finds its button inactive
  // and stops; only the call for row 2 goes on.
  if (!gtk_check_button_get_active(check)) return;
  const int palette = GPOINTER_TO_INT(index);
  // Only a change reaches the host: the palette already in use queues nothing.
  if (palette == parts.settings.palette) return;
  // Stored here as well as sent, because MakeColours checks the row that matches this value.
  // Preferences opened again before the host has taken the event still show the new choice.
  parts.settings.palette = palette;
  Queue(Event{EventKind::Palette, 0, 0, 0, 0, palette});
}

// The palettes as one row each, their option's word capitalised
// ("Standard"), the one in use checked.
GtkWidget* MakeColours() {
  GtkWidget* group = adw_preferences_group_new();
  adw_preferences_group_set_title(ADW_PREFERENCES_GROUP(group), "Colours");
  adw_preferences_group_set_description(ADW_PREFERENCES_GROUP(group), "The colours of the balls");
  // The first button leads the group and the later ones join it, which makes them exclusive, like
  // radio buttons.
  GtkWidget* first = nullptr;
  for (int i = 0; i < parts.settings.paletteCount; i++) {
    char name[64];
    // Works on a copy, as the capital is written into it. A name longer than 63 bytes is cut to
    // fit, and the copy is still terminated.
    g_strlcpy(name, parts.settings.paletteNames[i], sizeof name);
    // Changes only an ASCII a to z, whatever the locale; an empty name stays empty, since its
    // terminator comes back unchanged.
    name[0] = g_ascii_toupper(name[0]);
    GtkWidget* row = adw_action_row_new();
    adw_preferences_row_set_title(ADW_PREFERENCES_ROW(row), name);
    GtkWidget* check = gtk_check_button_new();
    gtk_widget_set_valign(check, GTK_ALIGN_CENTER);
    // Named by its row's title (the row labels its activatable widget).
    if (first) gtk_check_button_set_group(GTK_CHECK_BUTTON(check), GTK_CHECK_BUTTON(first));
    else first = check;
    // Set before the handler is connected, so building the rows does not run OnPalette. A palette
    // value outside the list leaves every row unchecked.
    gtk_check_button_set_active(GTK_CHECK_BUTTON(check), i == parts.settings.palette);
    // The index itself travels in the pointer, so there is nothing to allocate or free; OnPalette
    // unpacks it with the matching macro.
    g_signal_connect(check, "toggled", G_CALLBACK(OnPalette), GINT_TO_POINTER(i));
    adw_action_row_add_prefix(ADW_ACTION_ROW(row), check);
    // A click anywhere on the row then acts as a click on its button.
    adw_action_row_set_activatable_widget(ADW_ACTION_ROW(row), check);
    adw_preferences_group_add(ADW_PREFERENCES_GROUP(group), row);
  }
  return group;
}

}  // namespace

// Built afresh at each call from the window's state and parts.settings, so nothing has to be kept
// up to date between openings. GTK holds a toplevel window until it is destroyed, which is why no
// pointer is kept here.
void ShowPreferences() {
  GtkWidget* preferences = adw_preferences_window_new();
  gtk_window_set_transient_for(GTK_WINDOW(preferences), parts.window);
  gtk_window_set_modal(GTK_WINDOW(preferences), TRUE);
  GtkWidget* page = adw_preferences_page_new();
  adw_preferences_page_set_title(ADW_PREFERENCES_PAGE(page), "General");
  adw_preferences_page_set_icon_name(ADW_PREFERENCES_PAGE(page), "preferences-system-symbolic");
  // The window's group, then the device screen's colours.
  GtkWidget* window = adw_preferences_group_new();
  adw_preferences_group_set_title(ADW_PREFERENCES_GROUP(window), "Window");
  GtkWidget* full = adw_action_row_new();
  adw_preferences_row_set_title(ADW_PREFERENCES_ROW(full), "Full screen");
  adw_action_row_set_subtitle(ADW_ACTION_ROW(full), "F11");
  GtkWidget* toggle = gtk_switch_new();
  gtk_widget_set_valign(toggle, GTK_ALIGN_CENTER);
  // Must come before the signal is connected below: with the window already full screen, this
  // changes the switch from off to on and would otherwise call OnFullScreen.
  gtk_switch_set_active(GTK_SWITCH(toggle), gtk_window_is_fullscreen(parts.window));
  // The -1 ends the variable list of properties and has to stay last.
  gtk_accessible_update_property(GTK_ACCESSIBLE(toggle), GTK_ACCESSIBLE_PROPERTY_LABEL, "Full screen", -1);
  g_signal_connect(toggle, "notify::active", G_CALLBACK(OnFullScreen), nullptr);
  adw_action_row_add_suffix(ADW_ACTION_ROW(full), toggle);
  adw_action_row_set_activatable_widget(ADW_ACTION_ROW(full), toggle);
  adw_preferences_group_add(ADW_PREFERENCES_GROUP(window), full);
  adw_preferences_page_add(ADW_PREFERENCES_PAGE(page), ADW_PREFERENCES_GROUP(window));
  // Without palettes the whole group is left out, rather than shown as a heading with no rows.
  if (parts.settings.paletteCount > 0)
    adw_preferences_page_add(ADW_PREFERENCES_PAGE(page), ADW_PREFERENCES_GROUP(MakeColours()));
  adw_preferences_window_add(ADW_PREFERENCES_WINDOW(preferences), ADW_PREFERENCES_PAGE(page));
  gtk_window_present(GTK_WINDOW(preferences));
}

void ShowShortcuts() {
  // The -1 says the text is null-terminated, so its length is not passed.
  GtkBuilder* builder = gtk_builder_new_from_string(shortcutsUi, -1);
  GtkWindow* shortcuts = GTK_WINDOW(gtk_builder_get_object(builder, "shortcuts"));
  gtk_window_set_transient_for(shortcuts, parts.window);
  gtk_window_present(shortcuts);
  // The builder lends the window without giving a reference to the caller. Releasing the builder
  // does not close the window, because GTK keeps its own reference to a toplevel until it is
  // destroyed.
  g_object_unref(builder);
}

void ShowHelp() {
  // A null or empty address makes the menu entry do nothing.
  if (parts.settings.helpUri && parts.settings.helpUri[0])
    gtk_show_uri(parts.window, parts.settings.helpUri, GDK_CURRENT_TIME);
}

void ShowAbout() {
  // The closing nullptr marks the end of the list for the library, so new names go before it.
  static const char* developers[] = {"The Kelvor developers", nullptr};
  GtkWidget* about = adw_about_window_new();
  adw_about_window_set_application_name(ADW_ABOUT_WINDOW(about), "Kelvor");
  adw_about_window_set_application_icon(ADW_ABOUT_WINDOW(about), "kelvor");
  adw_about_window_set_version(ADW_ABOUT_WINDOW(about), parts.settings.version);
  adw_about_window_set_developer_name(ADW_ABOUT_WINDOW(about), "The Kelvor developers");
  adw_about_window_set_developers(ADW_ABOUT_WINDOW(about), developers);
  adw_about_window_set_copyright(ADW_ABOUT_WINDOW(about), "© 2026 The Kelvor developers");
  adw_about_window_set_license_type(ADW_ABOUT_WINDOW(about), GTK_LICENSE_MIT_X11);
  adw_about_window_set_comments(
      ADW_ABOUT_WINDOW(about),
      "Turn the rings and slide the columns of a drum of balls until every column is one colour");
  // The website is set only when there is an address; null and empty both count as none.
  if (parts.settings.homepage && parts.settings.homepage[0])
    adw_about_window_set_website(ADW_ABOUT_WINDOW(about), parts.settings.homepage);
  gtk_window_set_transient_for(GTK_WINDOW(about), parts.window);
  gtk_window_present(GTK_WINDOW(about));
}

}  // namespace gtkwindow
