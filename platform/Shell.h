// Shell.h: the device shell's calls: the menu bar, full-screen mode,
// activation and setting-change handling, and the full-screen dialog form.
#pragma once

#include "platform/Base.h"

// The menu-bar resource (RT_RCDATA, id nToolBarId) is made of 16-bit words:
// the menu id, the button count, then per button seven words: image index
// (I_IMAGENONE: text), command id, state, style, caption string id, a
// reserved word, and the position of its pop-up in the menu (-1: none).
#define I_IMAGENONE (-2)
#define TBSTATE_ENABLED 0x04
#define TBSTYLE_BUTTON 0x00
#define TBSTYLE_DROPDOWN 0x08
#define TBSTYLE_AUTOSIZE 0x10

// Record sizes as the device defines them (its handles are 32-bit words
// there); the shell checks cbSize against these, not against sizeof.
#define SHMENUBARINFO_SIZE 36
#define SHACTIVATEINFO_SIZE 12

struct SHMENUBARINFO {
  DWORD cbSize;
  HWND hwndParent;
  DWORD dwFlags;
  UINT nToolBarId;
  HINSTANCE hInstRes;
  int nBmpId;
  int cBmpImages;
  HWND hwndMB;
  COLORREF clrBk;
};
// Builds a bar window at the bottom of the screen owned by hwndParent;
// fills hwndMB. False when the record or its menu cannot be read.
BOOL SHCreateMenuBar(SHMENUBARINFO* info);

#define SHFS_SHOWTASKBAR 0x0001
#define SHFS_HIDETASKBAR 0x0002
#define SHFS_SHOWSIPBUTTON 0x0004
#define SHFS_HIDESIPBUTTON 0x0008
#define SHFS_SHOWSTARTICON 0x0010
#define SHFS_HIDESTARTICON 0x0020
// Hides or shows the shell's bars while hwnd is in front.
BOOL SHFullScreen(HWND hwnd, DWORD state);

// The shell's record of a window's activation; cbSize must be SHACTIVATEINFO_SIZE.
struct SHACTIVATEINFO {
  DWORD cbSize;
  HWND hwndLastFocus;
  UINT fSipUp : 1;
  UINT fSipOnDeactivation : 1;
  UINT fActive : 1;
  UINT fReserved : 29;
};
BOOL SHHandleWMActivate(HWND hwnd, WPARAM wParam, LPARAM lParam, SHACTIVATEINFO* info, DWORD flags);
BOOL SHHandleWMSettingChange(HWND hwnd, WPARAM wParam, LPARAM lParam, SHACTIVATEINFO* info);
// WM_SETTINGCHANGE's wParam when the input panel was raised or lowered.
#define SPI_SETSIPINFO 224

#define SHIDIM_FLAGS 0x0001
#define SHIDIF_DONEBUTTON 0x0001
#define SHIDIF_SIZEDLG 0x0002
#define SHIDIF_SIZEDLGFULLSCREEN 0x0004
#define SHIDIF_SIPDOWN 0x0008
struct SHINITDLGINFO {
  DWORD dwMask;
  HWND hDlg;
  DWORD dwFlags;
};
BOOL SHInitDialog(SHINITDLGINFO* info);
