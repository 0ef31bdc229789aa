// ShellState.h: the application shell's handles and screen-mode flags,
// plain data in static storage, all null or zero until start-up sets them.
#pragma once

#include "platform/Base.h"
#include "platform/Shell.h"

extern HINSTANCE appInstance;
extern HWND mainWindow;
extern HWND menuBar;                     // null if the menu bar could not be made
extern HWND shuffleButton;               // the "Shuffle" push button
extern HWND exitFullScreenButton;        // the "+" push button
extern SHACTIVATEINFO activateInfo;      // the shell's activation record
extern unsigned char fullScreen;         // full-screen mode is on
extern unsigned char reapplyFullScreen;  // apply full-screen again at the next paint
