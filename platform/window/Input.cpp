// Input.cpp: the ring of host input events and its routing into the queue:
// stylus to the capture window or the window under the point, keys to the
// focus window, activation and close requests to the foreground window.
#include "platform/window/WindowRecords.h"

namespace wm {
namespace {

constexpr int RingSize = device::InputRingCapacity;
device::InputEvent ring[RingSize];
int ringHead;
int ringCount;
bool stylusDown;
bool hostFocused = true;  // the device starts active
POINT stylusAt;

const device::InputEvent& Peek() { return ring[ringHead]; }

device::InputEvent Pop() {
  device::InputEvent e = ring[ringHead];
  ringHead = (ringHead + 1) % RingSize;
  --ringCount;
  return e;
}

int ChildAt(int slot, int x, int y, bool passDisabled, int depth) {
  if (depth > MaxWindows) return slot;
  for (int i = orderCount - 1; i >= 0; --i) {
    int c = order[i];
    if (windows[c].parent != slot || !windows[c].visible || (passDisabled && (windows[c].style & WS_DISABLED)))
      continue;
    if (RectContains(VisibleScreenRect(c), x, y)) return ChildAt(c, x, y, passDisabled, depth + 1);
  }
  return slot;
}

int PointerTarget(int x, int y) { return state.capture != NoWindow ? state.capture : WindowAt(x, y, true); }

void PostPointer(int slot, UINT message, WPARAM keys, int x, int y) {
  POINT o = ScreenOrigin(slot);
  WORD cx = static_cast<WORD>(static_cast<SHORT>(x - o.x));
  WORD cy = static_cast<WORD>(static_cast<SHORT>(y - o.y));
  PostToQueue({HandleOf(slot), message, keys, MAKELPARAM(cx, cy), ++messageTime, {x, y}}, false);
}

// A press while nothing holds the capture: the window under it is
// activated (through its top-level window) and gets the press.
void PressAt(int target, int x, int y) {
  if (target == NoWindow || !EffectivelyEnabled(target)) return;
  int root = RootOf(target);
  HWND hwnd = HandleOf(target);
  if (root != state.active && TakesActivation(root)) Activate(root, true);
  if (SlotOf(hwnd) != target) return;
  PostPointer(target, WM_LBUTTONDOWN, MK_LBUTTON, x, y);
}

void Stylus(const device::InputEvent& first) {
  device::InputEvent e = first;
  if (e.kind == device::InputKind::StylusDown) stylusDown = true;
  if (e.kind == device::InputKind::StylusUp) stylusDown = false;
  if (e.kind == device::InputKind::StylusMove && state.capture == NoWindow && !stylusDown) return;
  int target = PointerTarget(e.x, e.y);
  if (e.kind == device::InputKind::StylusMove) {
    // Later moves to the same window replace this one.
    while (ringCount > 0 && Peek().kind == device::InputKind::StylusMove && PointerTarget(Peek().x, Peek().y) == target)
      e = Pop();
  }
  stylusAt = {e.x, e.y};
  if (e.kind == device::InputKind::StylusDown && state.capture == NoWindow) {
    PressAt(target, e.x, e.y);
    return;
  }
  if (target == NoWindow || !EffectivelyEnabled(target)) return;
  switch (e.kind) {
    case device::InputKind::StylusDown: PostPointer(target, WM_LBUTTONDOWN, MK_LBUTTON, e.x, e.y); break;
    case device::InputKind::StylusMove: PostPointer(target, WM_MOUSEMOVE, stylusDown ? MK_LBUTTON : 0, e.x, e.y); break;
    default: PostPointer(target, WM_LBUTTONUP, 0, e.x, e.y); break;
  }
}

void Key(const device::InputEvent& e, bool down) {
  keyDown[VK_CONTROL] = (e.modifiers & device::ModCtrl) != 0;
  keyDown[VK_SHIFT] = (e.modifiers & device::ModShift) != 0;
  keyDown[VK_MENU] = (e.modifiers & device::ModAlt) != 0;
  int key = e.key & 0xFF;
  if (key != VK_CONTROL && key != VK_SHIFT && key != VK_MENU) keyDown[key] = down;
  int target = state.focus != NoWindow ? state.focus : state.active;
  if (target == NoWindow || !EffectivelyEnabled(target)) return;
  bool alt = keyDown[VK_MENU] || key == VK_MENU;
  UINT message = down ? (alt ? WM_SYSKEYDOWN : WM_KEYDOWN) : (alt ? WM_SYSKEYUP : WM_KEYUP);
  LPARAM lParam = down ? 1 : static_cast<LPARAM>(0xC0000001u);
  PostToQueue({HandleOf(target), message, static_cast<WPARAM>(key), lParam, ++messageTime, stylusAt}, false);
}

// The desktop window's close button closes the program in front, not only
// a dialog it shows: the request goes to the window that owns the
// foreground window (a dialog's own close only asks it to cancel, which a
// program may ignore).
int CloseTarget() {
  int target = state.active;
  for (int i = orderCount - 1; target == NoWindow && i >= 0; --i)
    if (IsTopLevel(order[i]) && TakesActivation(order[i])) target = order[i];
  for (int hops = 0; target != NoWindow && windows[target].owner != NoWindow && hops < MaxWindows; ++hops)
    target = windows[target].owner;
  return target;
}

}  // namespace

int WindowAt(int x, int y, bool passDisabled) {
  for (int i = orderCount - 1; i >= 0; --i) {
    int s = order[i];
    if (!IsTopLevel(s) || !windows[s].visible || windows[s].destroying) continue;
    if (RectContains(VisibleScreenRect(s), x, y)) return ChildAt(s, x, y, passDisabled, 0);
  }
  return NoWindow;
}

void ForwardPress(int x, int y) {
  if (state.capture == NoWindow) PressAt(WindowAt(x, y, true), x, y);
}

bool StylusHeld() { return stylusDown; }
bool HostFocused() { return hostFocused; }

bool DrainOneInput() {
  if (ringCount == 0) return false;
  device::InputEvent e = Pop();
  switch (e.kind) {
    case device::InputKind::StylusDown:
    case device::InputKind::StylusMove:
    case device::InputKind::StylusUp: Stylus(e); break;
    case device::InputKind::KeyDown: Key(e, true); break;
    case device::InputKind::KeyUp: Key(e, false); break;
    case device::InputKind::Activate:
      hostFocused = true;
      if (state.active != NoWindow) Send(state.active, WM_ACTIVATE, MAKEWPARAM(WA_ACTIVE, 0), 0);
      break;
    case device::InputKind::Deactivate:
      hostFocused = false;
      if (state.active != NoWindow) Send(state.active, WM_ACTIVATE, MAKEWPARAM(WA_INACTIVE, 0), 0);
      break;
    case device::InputKind::Close: {
      int target = CloseTarget();
      if (target != NoWindow) PostToQueue({HandleOf(target), WM_CLOSE, 0, 0, ++messageTime, stylusAt}, false);
      break;
    }
  }
  return true;
}

}  // namespace wm

namespace device {

namespace {
void (*inputObserver)(const InputEvent& event);
void (*logObserver)(const InputEvent& event);
}  // namespace

void ObserveInput(void (*observer)(const InputEvent& event)) { inputObserver = observer; }
void ObserveInputForLog(void (*observer)(const InputEvent& event)) { logObserver = observer; }

bool PushInput(const InputEvent& event) {
  using namespace wm;
  if (ringCount == RingSize) return false;
  ring[(ringHead + ringCount) % RingSize] = event;
  ++ringCount;
  if (inputObserver) inputObserver(event);
  if (logObserver) logObserver(event);
  return true;
}

}  // namespace device
