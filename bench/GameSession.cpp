// GameSession.cpp: device start-up for the measurements and the host side of
// the input (push, handle, compose).
#include "bench/GameSession.h"

#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/Resource.h"
#include "platform/Window.h"
#include "platform/host/names/HostNames.h"
#include "shell/Frame.h"
#include "shell/ShellState.h"
#include "tests/support/TestDevice.h"

namespace bench {
namespace {

// The rows play no modal loop: one that waits for input here would wait for
// ever, so it ends the run.
void Idle(void*) {
  std::fprintf(stderr, "bench: the device waited for input inside a modal loop\n");
  std::exit(1);
}

void HandlePending() {
  MSG msg;
  while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
    TranslateMessage(&msg);
    DispatchMessageW(&msg);
  }
}

}  // namespace

void StartGame() {
  static bool started = false;
  if (started) return;
  started = true;
  // A fixed clock: every run shuffles the same way.
  setenv(hostnames::clockVariable, "12:00:00.000", 1);
  device::HostCallbacks host{};
  host.idle = Idle;
  std::string error;
  if (!testsupport::StartDevice(host, nullptr, &error) || !StartInstance(InstanceOf(moduleResources), SW_SHOW)) {
    std::fprintf(stderr, "bench: the game did not start: %s\n", error.empty() ? "no main window" : error.c_str());
    std::exit(1);
  }
  HandlePending();
  device::Compose();
}

void Play(device::InputEvent event) {
  if (!device::PushInput(event)) {
    std::fprintf(stderr, "bench: the device's input ring is full\n");
    std::exit(1);
  }
  HandlePending();
  device::Compose();
}

void Down(int x, int y) { Play({device::InputKind::StylusDown, x, y, 0, 0}); }
void Move(int x, int y) { Play({device::InputKind::StylusMove, x, y, 0, 0}); }
void Up(int x, int y) { Play({device::InputKind::StylusUp, x, y, 0, 0}); }
void Tap(int x, int y) {
  Down(x, y);
  Up(x, y);
}

POINT CaptionCentre(const wchar_t* text) {
  POINT centre{};
  if (!device::FindCaption(reinterpret_cast<LPCWSTR>(text), &centre)) {
    std::fprintf(stderr, "bench: no visible control \"%ls\"\n", text);
    std::exit(1);
  }
  return centre;
}

}  // namespace bench
