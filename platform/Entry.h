// Entry.h: the program's entry routine, which the host calls once the device
// has started. instance is the executable's resource module; the command
// line is empty (the host's own options are not the program's).
#pragma once

#include "platform/Base.h"

int WINAPI WinMain(HINSTANCE instance, HINSTANCE previousInstance, LPWSTR commandLine, int showCommand);
