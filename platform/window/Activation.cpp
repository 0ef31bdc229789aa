// Activation.cpp: the active (foreground) top-level window, keyboard focus,
// pointer capture and enabling, and how they move when windows go away.
#include "platform/window/WindowRecords.h"

namespace wm {
namespace {

void SetFocusSlot(int slot) {
  int old = state.focus;
  if (old == slot) return;
  state.focus = slot;
  if (old != NoWindow) Send(old, WM_KILLFOCUS, reinterpret_cast<WPARAM>(HandleOf(slot)), 0);
  if (slot != NoWindow && state.focus == slot) Send(slot, WM_SETFOCUS, reinterpret_cast<WPARAM>(HandleOf(old)), 0);
}

// The window that takes activation when the active one goes: its owner if
// it can, else the topmost top-level window that can.
int Successor(int leaving) {
  int owner = windows[leaving].owner;
  if (owner != NoWindow && TakesActivation(owner)) return owner;
  for (int i = orderCount - 1; i >= 0; --i)
    if (order[i] != leaving && IsTopLevel(order[i]) && TakesActivation(order[i])) return order[i];
  return NoWindow;
}

// A disabled owner hands activation to the enabled window it owns (a modal
// dialog), the topmost one.
int EnabledOwned(int slot) {
  if (EffectivelyEnabled(slot)) return slot;
  for (int i = orderCount - 1; i >= 0; --i) {
    int s = order[i];
    if (windows[s].owner == slot && windows[s].visible && !windows[s].destroying && EffectivelyEnabled(s)) return s;
  }
  return slot;
}

}  // namespace

bool TakesActivation(int slot) {
  const Window& w = windows[slot];
  if (!w.used || w.destroying || !w.visible || !IsTopLevel(slot)) return false;
  if (!EffectivelyEnabled(slot)) return false;
  if (w.exStyle & WS_EX_NOACTIVATE) return false;
  // Owned windows without a frame (push buttons shown beside their owner)
  // leave activation where it is.
  if (w.owner != NoWindow && !(w.style & (WS_POPUP | WS_CAPTION))) return false;
  return true;
}

void Activate(int slot, bool byClick) {
  int old = state.active;
  if (slot != NoWindow) Raise(slot);
  if (old == slot) return;
  state.active = slot;
  if (old != NoWindow) Send(old, WM_ACTIVATE, MAKEWPARAM(WA_INACTIVE, 0), reinterpret_cast<LPARAM>(HandleOf(slot)));
  if (slot != NoWindow && state.active == slot) {
    Send(slot, WM_ACTIVATE, MAKEWPARAM(byClick ? WA_CLICKACTIVE : WA_ACTIVE, 0),
         reinterpret_cast<LPARAM>(HandleOf(old)));
    // The window's own activation handling may have put the focus on one of
    // its controls; otherwise the window itself takes it.
    if (state.active == slot && windows[slot].used && (state.focus == NoWindow || RootOf(state.focus) != slot))
      SetFocusSlot(slot);
  } else if (slot == NoWindow) {
    SetFocusSlot(NoWindow);
  }
  NotifyForeground();
}

void LeaveSubtree(int slot) {
  if (state.capture != NoWindow && IsAncestorOrSelf(slot, state.capture)) {
    int old = state.capture;
    state.capture = NoWindow;
    Send(old, WM_CAPTURECHANGED, 0, 0);
  }
  if (state.active != NoWindow && state.active == slot) Activate(Successor(slot), false);
  if (state.focus != NoWindow && IsAncestorOrSelf(slot, state.focus)) {
    int root = RootOf(slot);
    SetFocusSlot(root != slot && state.active == root ? root : NoWindow);
  }
}

}  // namespace wm

using namespace wm;

BOOL SetForegroundWindow(HWND hwnd) {
  DWORD peerWindow = 0;
  if (IsProxy(hwnd, &peerWindow))
    return state.peer && state.peer->setForeground && state.peer->setForeground(state.peer->context, peerWindow);
  int slot = SlotOf(hwnd);
  if (slot == NoWindow) return FALSE;
  slot = RootOf(slot);
  Activate(slot, false);
  int target = EnabledOwned(slot);
  if (target != slot) Activate(target, false);
  return TRUE;
}

HWND GetForegroundWindow() { return HandleOf(state.active); }
HWND GetActiveWindow() { return GetForegroundWindow(); }

BOOL EnableWindow(HWND hwnd, BOOL enable) {
  int slot = SlotOf(hwnd);
  if (slot == NoWindow) return FALSE;
  Window& w = windows[slot];
  bool wasDisabled = (w.style & WS_DISABLED) != 0;
  if (enable && wasDisabled) {
    w.style &= ~static_cast<DWORD>(WS_DISABLED);
    Send(slot, WM_ENABLE, TRUE, 0);
  } else if (!enable && !wasDisabled) {
    w.style |= WS_DISABLED;
    if (state.capture != NoWindow && IsAncestorOrSelf(slot, state.capture)) ReleaseCapture();
    if (state.focus != NoWindow && IsAncestorOrSelf(slot, state.focus)) SetFocusSlot(NoWindow);
    Send(slot, WM_ENABLE, FALSE, 0);
  }
  return wasDisabled ? TRUE : FALSE;
}

BOOL IsWindowEnabled(HWND hwnd) {
  int slot = SlotOf(hwnd);
  return slot != NoWindow && !(windows[slot].style & WS_DISABLED);
}

HWND SetCapture(HWND hwnd) {
  int slot = SlotOf(hwnd);
  int old = state.capture;
  if (slot == NoWindow) return HandleOf(old);
  state.capture = slot;
  if (old != NoWindow && old != slot) Send(old, WM_CAPTURECHANGED, 0, reinterpret_cast<LPARAM>(HandleOf(slot)));
  return HandleOf(old);
}

BOOL ReleaseCapture() {
  int old = state.capture;
  state.capture = NoWindow;
  if (old != NoWindow) Send(old, WM_CAPTURECHANGED, 0, 0);
  return TRUE;
}

HWND GetCapture() { return HandleOf(state.capture); }

HWND SetFocus(HWND hwnd) {
  HWND previous = HandleOf(state.focus);
  if (!hwnd) {
    SetFocusSlot(NoWindow);
    return previous;
  }
  int slot = SlotOf(hwnd);
  if (slot == NoWindow || !EffectivelyEnabled(slot)) return nullptr;
  int root = RootOf(slot);
  if (root != state.active) {
    // Focus only lives in the active window; one that cannot be activated
    // (a push button beside its owner) does not take it.
    if (!TakesActivation(root)) return nullptr;
    Activate(root, false);
  }
  SetFocusSlot(slot);
  return previous;
}

HWND GetFocus() { return HandleOf(state.focus); }

namespace device {

void SetPeerLink(const PeerLink* link) {
  static PeerLink kept;
  if (link) kept = *link;
  wm::state.peer = link ? &kept : nullptr;
}

bool SetForegroundForPeer(DWORD peerWindow) {
  int slot = wm::SlotOfWindowId(peerWindow);
  if (slot == wm::NoWindow) return false;
  SetForegroundWindow(wm::HandleOf(slot));
  if (wm::state.host.raise) wm::state.host.raise(wm::state.host.context);
  return true;
}

}  // namespace device
