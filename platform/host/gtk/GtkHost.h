// GtkHost.h: the desktop host on the GTK 4 window: the device screen under a
// header bar of the player's actions. Called by HostMain once the options are
// parsed and the storage folder is chosen; runs the device and the program,
// returns the exit code.
#pragma once

#include "platform/host/HostOptions.h"
#include "platform/host/script/Script.h"

namespace host {
// script is null unless --script was given (already parsed and checked).
int RunGtkDesktop(const Options& options, const char* storageFolder, Script* script);
// The help folder's page the window's Help opens (set by the executable's
// entry; none: the menu's Help does nothing).
void SetDesktopHelpPage(const char* fileName);
// The command line the desktop was started with, which New Session and its
// Undo start again (with --new, or --continue, in place of either).
void SetDesktopCommandLine(int argc, char** argv);
}  // namespace host
