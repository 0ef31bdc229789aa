// About.cpp: the About dialog, run modally from template 105 and given the
// shell's full-screen dialog form with a Done button.
#include "shell/About.h"

#include "platform/Resource.h"
#include "platform/Shell.h"
#include "platform/Window.h"
#include "resources/ResourceIds.h"
#include "shell/ShellState.h"

void ShowAbout(HWND hwnd) {
  HRSRC found = FindResourceW(appInstance, MAKEINTRESOURCE(res::IDD_ABOUT), MAKEINTRESOURCE(RT_DIALOG));
  HGLOBAL loaded = LoadResource(appInstance, found);
  DialogBoxIndirectParamW(appInstance, static_cast<const DLGTEMPLATE*>(loaded), hwnd, AboutDialogProc, 0);
}

BOOL CALLBACK AboutDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
  switch (message) {
    case WM_INITDIALOG: {
      SHINITDLGINFO info{};
      info.dwMask = SHIDIM_FLAGS;
      info.hDlg = dialog;
      info.dwFlags = SHIDIF_DONEBUTTON | SHIDIF_SIZEDLGFULLSCREEN | SHIDIF_SIPDOWN;
      SHInitDialog(&info);
      return TRUE;  // the system sets the default focus
    }
    case WM_COMMAND:
      if (LOWORD(wParam) == IDOK) {
        EndDialog(dialog, 1);
        return TRUE;
      }
      return FALSE;
    default: return FALSE;
  }
}
