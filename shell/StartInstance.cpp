// StartInstance.cpp: start-up of the single instance: the main window class,
// the main window and its two push buttons, placed between the shell's bars.
#include <cstdint>

#include "platform/Gdi.h"
#include "platform/Resource.h"
#include "platform/Window.h"
#include "resources/ResourceIds.h"
#include "shell/Frame.h"
#include "shell/ScreenModes.h"
#include "shell/ShellState.h"

namespace {
constexpr int NameCapacity = 100;
constexpr COLORREF BackgroundColour = RGB(64, 192, 64);
// Top-level buttons owned by the main window: hidden at creation, placed in
// screen coordinates.
constexpr DWORD ButtonStyle = BS_PUSHLIKE;
}  // namespace

void RegisterMainClass(HINSTANCE instance, LPCWSTR className) {
  WNDCLASSW wc{};
  wc.style = CS_VREDRAW | CS_HREDRAW;
  wc.lpfnWndProc = MainWindowProc;
  wc.cbClsExtra = 0;
  wc.cbWndExtra = 0;
  wc.hInstance = instance;
  wc.hIcon = LoadIconW(instance, MAKEINTRESOURCE(res::IDI_PROGRAM));
  wc.hCursor = nullptr;
  wc.hbrBackground = CreateSolidBrush(BackgroundColour);
  wc.lpszMenuName = nullptr;
  wc.lpszClassName = className;
  RegisterClassW(&wc);
}

bool StartInstance(HINSTANCE instance, int showCommand) {
  appInstance = instance;
  WCHAR className[NameCapacity];
  WCHAR title[NameCapacity];
  LoadStringW(instance, res::IDS_CLASS, className, NameCapacity);
  LoadStringW(instance, res::IDS_TITLE, title, NameCapacity);

  if (HWND running = FindWindowW(className, title)) {
    // The set low bit also brings the windows it owns forward.
    SetForegroundWindow(reinterpret_cast<HWND>(reinterpret_cast<std::uintptr_t>(running) | 1));
    return false;
  }

  RegisterMainClass(instance, className);
  mainWindow = CreateWindowExW(0, className, title, WS_VISIBLE, 0, 0, DeviceScreenWidth, DeviceScreenHeight, nullptr,
                               nullptr, instance, nullptr);
  if (!mainWindow) return false;

  shuffleButton =
      CreateWindowExW(0, L"BUTTON", L"Shuffle", ButtonStyle, 0, 0, 120, 20, mainWindow, nullptr, instance, nullptr);
  exitFullScreenButton =
      CreateWindowExW(0, L"BUTTON", L"+", ButtonStyle, 0, 300, 20, 20, mainWindow, nullptr, instance, nullptr);

  if (menuBar) MoveWindow(mainWindow, 0, NormalTop, DeviceScreenWidth, NormalHeightAtStart, FALSE);
  if (!fullScreen) ShowWindow(menuBar, SW_SHOW);
  ShowWindow(mainWindow, showCommand);
  UpdateWindow(mainWindow);
  return true;
}
