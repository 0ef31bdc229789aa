// Rest.cpp: whether the device is at rest, the state a session can be
// continued from: the host's window in front, the foreground window a
// plain top-level window, and nothing pressed, captured or held open.
#include "platform/window/WindowRecords.h"

bool device::AtRest() {
  using namespace wm;
  if (!HostFocused() || StylusHeld() || state.capture != NoWindow) return false;
  if (state.shell.holding && state.shell.holding()) return false;
  int front = state.active;
  if (front == NoWindow) return false;
  const Window& w = windows[front];
  return w.used && !w.destroying && w.visible && IsTopLevel(front) && w.owner == NoWindow && EffectivelyEnabled(front);
}
