// Frame.h: the application frame: start-up of the single instance, the main
// window class, the menu bar, the log file and the main window procedure.
#pragma once

#include "platform/Window.h"

// Called by the entry routine: stores the instance, brings a running
// instance forward (false), or creates, places and shows the main window
// with its buttons and menu bar (true).
bool StartInstance(HINSTANCE instance, int showCommand);
// Registers the main window class; the result is not looked at.
void RegisterMainClass(HINSTANCE instance, LPCWSTR className);
// Called while the main window is created: the menu bar from record 102, or null.
HWND CreateMenuBar(HWND window);
// Creates "rmlog.txt" empty (or empties it) in the device's storage folder.
void ResetLogFile();
LRESULT CALLBACK MainWindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
