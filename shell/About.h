// About.h: the modal About dialog, run from dialog template 105.
#pragma once

#include "platform/Window.h"

void ShowAbout(HWND hwnd);
// Only IDOK (the Done button) ends the dialog.
BOOL CALLBACK AboutDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
