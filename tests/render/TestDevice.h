// TestDevice.h: starts the device once per test process (no host display)
// and makes a top-level window whose WM_PAINT paints the frame, standing in
// for the main window.
#pragma once

#include <gtest/gtest.h>

#include "platform/Device.h"
#include "platform/Window.h"
#include "puzzle/PuzzleGame.h"
#include "render/PaintFrame.h"
#include "tests/support/TestDevice.h"

namespace testdevice {

inline void Idle(void*) {}

// True once the device runs; reports why not otherwise.
inline bool Start() {
  static bool started = false;
  static bool tried = false;
  if (tried) return started;
  tried = true;
  device::HostCallbacks host{};
  host.idle = Idle;
  std::string error;
  started = testsupport::StartDevice(host, nullptr, &error);
  if (!started) ADD_FAILURE() << error;
  return started;
}

inline LRESULT CALLBACK FrameWindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_PAINT) {
    PaintFrame(puzzleGame, hwnd);
    return 0;
  }
  return DefWindowProcW(hwnd, message, wParam, lParam);
}

// A visible window at (x, y) of width x height that paints frames.
inline HWND MakeFrameWindow(int x, int y, int width, int height) {
  static bool registered = false;
  if (!registered) {
    WNDCLASSW wc{};
    wc.lpfnWndProc = FrameWindowProc;
    wc.lpszClassName = L"FrameTestWindow";
    registered = RegisterClassW(&wc) != 0;
  }
  return CreateWindowExW(0, L"FrameTestWindow", L"Frame", WS_VISIBLE, x, y, width, height, nullptr, nullptr, nullptr,
                         nullptr);
}

// The composed device screen at (x, y).
inline DWORD ScreenAt(int x, int y) {
  device::Compose();
  return device::Screen()[y * DeviceScreenWidth + x];
}

}  // namespace testdevice
