// GtkModule.h: the desktop window's module opened at run time (see
// GtkWindow.h): found beside the executable in a build tree, or in the
// program's library folder of an installed prefix.
#pragma once

#include "platform/host/gtk/GtkWindow.h"

namespace host {

// The module file's name.
constexpr const char* gtkModuleName = "kelvor-gtk-window.so";

// Opens the module; null with a one-line reason in error when it cannot be
// found or opened (a GTK 4 or libadwaita library missing).
const gtkwindow::Calls* LoadGtkWindow(char* error, int errorCapacity);

}  // namespace host
