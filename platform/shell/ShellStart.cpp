// ShellStart.cpp: the shell's start-up: the look, the system and shell
// classes, the taskbar, and the window manager's hook that keeps the bars in
// step with the foreground window.
#include "platform/shell/ShellStart.h"

#include <cstdio>

#include "platform/shell/PopupMenu.h"
#include "platform/shell/ShellInternal.h"

namespace shell {
namespace {

void ForegroundChanged(HWND) {
  ReevaluateBars();
  RefreshTaskbar();
}

bool Holding() { return PopupOpen() || DialogRunning(); }

bool Fail(char* error, int capacity, const char* what) {
  if (error && capacity > 0) std::snprintf(error, static_cast<size_t>(capacity), "shell: %s", what);
  return false;
}

}  // namespace

bool RegisterShellClass(LPCWSTR name, WNDPROC proc, COLORREF face) {
  WNDCLASSW wc{};
  wc.lpfnWndProc = proc;
  wc.hbrBackground = Brush(face);
  wc.lpszClassName = name;
  return RegisterClassW(&wc) != 0;
}

bool Start(char* error, int errorCapacity) {
  MakeLook();
  if (!BarFont()) return Fail(error, errorCapacity, "cannot make the bar font");
  if (!RegisterControlClasses()) return Fail(error, errorCapacity, "cannot register the BUTTON and STATIC classes");
  if (!RegisterDialogClass()) return Fail(error, errorCapacity, "cannot register the dialog class");
  if (!RegisterMenuBarClasses()) return Fail(error, errorCapacity, "cannot register the menu bar classes");
  if (!MakeTaskbar()) return Fail(error, errorCapacity, "cannot make the taskbar");
  wm::ShellHooks hooks{};
  hooks.foregroundChanged = ForegroundChanged;
  hooks.holding = Holding;
  hooks.beforeWait = RefreshStaleClock;
  wm::SetShellHooks(hooks);
  return true;
}

}  // namespace shell
