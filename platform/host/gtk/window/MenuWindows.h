// MenuWindows.h: the windows the primary menu opens.
#pragma once

namespace gtkwindow {
void ShowPreferences();
void ShowShortcuts();
void ShowHelp();
void ShowAbout();
}  // namespace gtkwindow
