// ShellState.cpp: storage of the application shell's handles and flags.
#include "shell/ShellState.h"

HINSTANCE appInstance = nullptr;
HWND mainWindow = nullptr;
HWND menuBar = nullptr;
HWND shuffleButton = nullptr;
HWND exitFullScreenButton = nullptr;
SHACTIVATEINFO activateInfo = {};
unsigned char fullScreen = 0;
unsigned char reapplyFullScreen = 0;
