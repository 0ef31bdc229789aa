// WindowStart.h: the window manager's start-up and the hooks the device's
// shell installs in it. Programs do not see this header.
#pragma once

#include "platform/Device.h"
#include "platform/Window.h"

namespace wm {

// Called once by device start-up, before any window exists.
void Start(const device::HostCallbacks& host);

// The shell's view of the window manager's events. Installed by the shell's
// start-up; each may be null.
struct ShellHooks {
  // Activation moved to another top-level window (or none), or the
  // foreground window's title changed.
  void (*foregroundChanged)(HWND foreground);
  // True while the shell holds something open over the foreground window
  // (a pop-up menu, a modal dialog).
  bool (*holding)();
  // Called when the queue is empty, before the screen is composed for the
  // host's wait: true when the shell has made something to paint (its
  // clock, once the time it shows has passed), and the queue looks again.
  bool (*beforeWait)();
};
void SetShellHooks(const ShellHooks& hooks);

// Called by a control that holds the capture for a press when a second
// press reaches it (touch input and scripts can press twice): once the
// control has let the capture go, the press at (x, y), screen pixels, goes
// to the window it would have reached without the capture.
void ForwardPress(int x, int y);

// A private message of the device: "have you a visible control captioned
// query->text?" Sent by device::FindCaption to each visible window, topmost
// first; lParam is a CaptionQuery*. A window that has one sets found (screen
// pixels) and matched. DefWindowProcW answers for windows of the class
// "BUTTON" by their title.
#define WM_DEVICE_FINDCAPTION 0x03F0
struct CaptionQuery {
  LPCWSTR text;
  RECT found;
  BOOL matched;
};

}  // namespace wm
