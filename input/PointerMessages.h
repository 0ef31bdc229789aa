// PointerMessages.h: the main window's stylus messages. MainWindowProc calls
// these for WM_LBUTTONDOWN, WM_MOUSEMOVE and WM_LBUTTONUP; each returns 0.
#pragma once

#include "platform/Base.h"

// Captures the pointer, classifies the press and invalidates clientRect.
LRESULT OnPointerDown(HWND window, LPARAM position);
// Runs the active drag's step and paints the frame at once.
LRESULT OnPointerMove(HWND window, LPARAM position);
// Releases the pointer, ends any drag and invalidates clientRect.
LRESULT OnPointerUp(HWND window, LPARAM position);
