// Commands.h: the main window's WM_COMMAND handling: menu-bar commands,
// accelerators and the two push buttons.
#pragma once

#include "platform/Window.h"

// Called by MainWindowProc for WM_COMMAND; an id without a case gets
// default processing and its result.
LRESULT OnCommand(HWND hwnd, WPARAM wParam, LPARAM lParam);
