// DesktopHost.h: the SDL2 back end: a desktop window showing the device
// screen. Called by HostMain once the options are parsed and the storage
// folder is chosen; runs the device and the program, returns the exit code.
#pragma once

#include "platform/host/HostOptions.h"
#include "platform/host/script/Script.h"

namespace host {
// script is null unless --script was given (already parsed and checked).
int RunDesktop(const Options& options, const char* storageFolder, Script* script);
}  // namespace host
