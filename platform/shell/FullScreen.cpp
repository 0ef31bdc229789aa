// FullScreen.cpp: SHFullScreen's per-window settings of the shell's bars,
// applied while that window is in front, and the input panel's state as
// SHHandleWMActivate and SHHandleWMSettingChange keep it for a window.
#include "platform/shell/ShellInternal.h"

namespace shell {
namespace {

constexpr DWORD HideTaskbar = 1, HidePanelButton = 2, HideStartIcon = 4;

struct Setting {
  HWND hwnd;
  DWORD hidden;
};
constexpr int MaxSettings = 16;
Setting settings[MaxSettings];

// What the bars show now.
DWORD applied;
bool panelUp;

Setting* Find(HWND hwnd, bool make) {
  Setting* freeSlot = nullptr;
  for (Setting& s : settings) {
    if (s.hwnd && !IsWindow(s.hwnd)) s = Setting{nullptr, 0};
    if (s.hwnd == hwnd && hwnd) return &s;
    if (!s.hwnd && !freeSlot) freeSlot = &s;
  }
  if (make && freeSlot) *freeSlot = Setting{hwnd, 0};
  return make ? freeSlot : nullptr;
}

DWORD Change(DWORD hidden, DWORD state, DWORD hideFlag, DWORD showFlag, DWORD bit) {
  if (state & hideFlag) hidden |= bit;
  if (state & showFlag) hidden &= ~bit;
  return hidden;
}

}  // namespace

void ReevaluateBars() {
  Setting* s = Find(EffectiveForeground(), false);
  DWORD hidden = s ? s->hidden : 0;
  DWORD changed = hidden ^ applied;
  applied = hidden;
  HWND taskbar = Taskbar();
  if (changed & HideTaskbar) {
    ShowWindow(taskbar, (hidden & HideTaskbar) ? SW_HIDE : SW_SHOWNA);
    // The taskbar came back on top of its layer; the push buttons beside
    // the window in front belong above it.
    if (!(hidden & HideTaskbar)) RaiseButtonsOf(EffectiveForeground());
  }
  if (changed & (HideTaskbar | HideStartIcon)) InvalidateRect(taskbar, nullptr, TRUE);
  if (changed & HidePanelButton) RefreshMenuBars();
}

bool StartIconHidden() { return applied & HideStartIcon; }
bool PanelButtonHidden() { return applied & HidePanelButton; }
bool PanelUp() { return panelUp; }

void SetPanelUp(bool up) {
  if (up == panelUp) return;
  panelUp = up;
  RefreshMenuBars();
}

}  // namespace shell

BOOL SHFullScreen(HWND hwnd, DWORD state) {
  using namespace shell;
  if (!IsWindow(hwnd)) return FALSE;
  Setting* s = Find(hwnd, true);
  if (!s) return FALSE;
  s->hidden = Change(s->hidden, state, SHFS_HIDETASKBAR, SHFS_SHOWTASKBAR, HideTaskbar);
  s->hidden = Change(s->hidden, state, SHFS_HIDESIPBUTTON, SHFS_SHOWSIPBUTTON, HidePanelButton);
  s->hidden = Change(s->hidden, state, SHFS_HIDESTARTICON, SHFS_SHOWSTARTICON, HideStartIcon);
  ReevaluateBars();
  return TRUE;
}

// On deactivation the window's record remembers whether the panel was up; on
// activation the panel goes back to what the record says.
BOOL SHHandleWMActivate(HWND, WPARAM wParam, LPARAM, SHACTIVATEINFO* info, DWORD) {
  if (!info || info->cbSize != SHACTIVATEINFO_SIZE) return FALSE;
  if (LOWORD(wParam) == WA_INACTIVE) {
    info->fActive = 0;
    info->fSipOnDeactivation = shell::PanelUp() ? 1 : 0;
    info->fSipUp = info->fSipOnDeactivation;
  } else {
    info->fActive = 1;
    shell::SetPanelUp(info->fSipUp != 0);
  }
  return TRUE;
}

BOOL SHHandleWMSettingChange(HWND, WPARAM wParam, LPARAM, SHACTIVATEINFO* info) {
  if (!info || info->cbSize != SHACTIVATEINFO_SIZE) return FALSE;
  if (wParam != SPI_SETSIPINFO) return FALSE;
  if (info->fActive) info->fSipUp = shell::PanelUp() ? 1 : 0;
  return TRUE;
}
