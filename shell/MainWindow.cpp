// MainWindow.cpp: the main window procedure with its creation and
// destruction, the menu bar and the log file emptied at creation.
#include "input/PointerMessages.h"
#include "platform/Shell.h"
#include "platform/System.h"
#include "platform/Window.h"
#include "puzzle/PuzzleGame.h"
#include "render/PaintFrame.h"
#include "resources/ResourceIds.h"
#include "shell/Commands.h"
#include "shell/Frame.h"
#include "shell/Help.h"
#include "shell/ScreenModes.h"
#include "shell/ShellState.h"

// Handles the main window's messages, passing commands, pointer input and painting to their own
// modules. WM_CREATE makes the menu bar and prepares activateInfo, which the later activation and
// settings messages hand back to the shell. Activation also sets a flag that the next paint uses
// to restore full-screen mode.
HWND CreateMenuBar(HWND window) {
  SHMENUBARINFO info{};
  info.cbSize = SHMENUBARINFO_SIZE;
  info.hwndParent = window;
  info.dwFlags = 0;
  info.nToolBarId = res::IDM_MAIN;
  info.hInstRes = appInstance;
  info.nBmpId = 0;
  info.cBmpImages = 0;
  info.hwndMB = nullptr;
  info.clrBk = 0;
  if (!SHCreateMenuBar(&info)) return nullptr;
  return info.hwndMB;
}

void ResetLogFile() {
  // CREATE_ALWAYS empties an existing file; a failure is ignored, so the window is still created.
  HANDLE file = CreateFileW(L"rmlog.txt", GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
  if (file != INVALID_HANDLE_VALUE) CloseHandle(file);
}

// Runs inside CreateWindowExW, before mainWindow is assigned, so it must use hwnd.
static LRESULT OnCreate(HWND hwnd) {
  menuBar = CreateMenuBar(hwnd);
  activateInfo = SHACTIVATEINFO{};
  activateInfo.cbSize = SHACTIVATEINFO_SIZE;
  activateInfo.hwndLastFocus = nullptr;
  ResetLogFile();
  return 0;
}

LRESULT CALLBACK MainWindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_CREATE: return OnCreate(hwnd);
    case WM_DESTROY:
      if (menuBar) DestroyWindow(menuBar);
      // Makes GetMessageW return 0, which ends the message loop in WinMain.
      PostQuitMessage(0);
      return 0;
    case WM_ACTIVATE:
      // Set on deactivation too; it stays set until a paint in full-screen mode clears it.
      reapplyFullScreen = 1;
      SHHandleWMActivate(hwnd, wParam, lParam, &activateInfo, 0);
      return 0;
    case WM_PAINT:
      ReapplyFullScreen(hwnd);
      PaintFrame(puzzleGame, hwnd);
      return 0;
    case WM_SETTINGCHANGE: SHHandleWMSettingChange(hwnd, wParam, lParam, &activateInfo); return 0;
    case WM_HELP: ShowHelp(); return 0;
    case WM_COMMAND: return OnCommand(hwnd, wParam, lParam);
    case WM_MOUSEMOVE: return OnPointerMove(hwnd, lParam);
    case WM_LBUTTONDOWN: return OnPointerDown(hwnd, lParam);
    case WM_LBUTTONUP: return OnPointerUp(hwnd, lParam);
    default: return DefWindowProcW(hwnd, message, wParam, lParam);
  }
}
