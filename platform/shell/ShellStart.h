// ShellStart.h: the device shell's start-up. Programs do not see this header.
#pragma once

namespace shell {
// Called once by device start-up after the window manager: registers the
// system classes ("BUTTON", "STATIC", the dialog class, the shell's own bars
// and pop-ups) and makes the taskbar. False with a one-line reason.
bool Start(char* error, int errorCapacity);
}  // namespace shell
