// Windows.cpp: creating, destroying, showing and placing windows, and the
// calls that read or change a window's record.
#include "platform/window/WindowRecords.h"

namespace wm {
namespace {

// A window's surface covers its client area, up to the screen's size (no
// more of a larger window ever shows).
void SizeSurface(int slot) {
  Window& w = windows[slot];
  int width = ClientWidth(slot), height = ClientHeight(slot);
  gdi::ResizeSurface(&w.surface, width < DeviceScreenWidth ? width : DeviceScreenWidth,
                     height < DeviceScreenHeight ? height : DeviceScreenHeight);
}

// Queued messages are dropped while the generation is still in place, since they are matched by
// handle. The generation outlives the clearing so that the slot's next window gets a different
// handle. Parent and owner are reset to NoWindow because zero would mean slot 0.
void Free(int slot) {
  Window& w = windows[slot];
  gdi::FreeSurface(&w.surface);
  DropQueuedFor(slot);
  OrderRemove(slot);
  DWORD generation = w.generation;
  w = {};
  w.generation = generation;
  w.parent = w.owner = NoWindow;
}

int FirstChild(int slot) {
  for (int i = 0; i < orderCount; ++i)
    if (windows[order[i]].parent == slot) return order[i];
  return NoWindow;
}

// WM_DESTROY reaches a window before its children, which still exist then.
void DestroyTree(int slot) {
  // Set for children too, so a DestroyWindow call made from a window's own WM_DESTROY handler
  // returns FALSE instead of starting over.
  windows[slot].destroying = true;
  Send(slot, WM_DESTROY, 0, 0);
  // The first child is looked up afresh each time: every destruction shortens the order list, and
  // handlers may create or destroy siblings.
  for (int child = FirstChild(slot); child != NoWindow; child = FirstChild(slot)) DestroyTree(child);
  Free(slot);
}

// The list runs from bottom to top, so "next" means a lower index. For siblings listed A, B, C,
// the next after B is A and the first is C. Top-level windows count as siblings because they share
// the parent NoWindow.
int Sibling(int slot, UINT relation) {
  int parent = windows[slot].parent;
  int position = -1;
  int first = NoWindow, last = NoWindow;
  for (int i = 0; i < orderCount; ++i) {
    if (windows[order[i]].parent != parent) continue;
    if (first == NoWindow) first = order[i];
    last = order[i];
    if (order[i] == slot) position = i;
  }
  switch (relation) {
    case GW_HWNDFIRST: return last;  // topmost
    case GW_HWNDLAST: return first;  // bottommost
    case GW_HWNDNEXT:                // the one below
      for (int i = position - 1; i >= 0; --i)
        if (windows[order[i]].parent == parent) return order[i];
      return NoWindow;
    case GW_HWNDPREV:  // the one above
      for (int i = position + 1; i < orderCount; ++i)
        if (windows[order[i]].parent == parent) return order[i];
      return NoWindow;
  }
  return NoWindow;
}

// Hidden children are skipped together with their subtrees; ShowWindow invalidates them when they
// appear.
void InvalidateShownTree(int slot) {
  InvalidateWhole(slot, true);
  for (int i = 0; i < orderCount; ++i)
    if (windows[order[i]].parent == slot && windows[order[i]].visible) InvalidateShownTree(order[i]);
}

// A null class or title matches any window, while an unknown class name matches none. Searching
// from the end of the list returns the topmost match, and windows being destroyed are passed over.
int FindTopLevel(LPCWSTR className, LPCWSTR title) {
  int cls = NoWindow;
  if (className) {
    cls = FindClass(className);
    if (cls == NoWindow) return NoWindow;
  }
  for (int i = orderCount - 1; i >= 0; --i) {
    const Window& w = windows[order[i]];
    if (!IsTopLevel(order[i]) || w.destroying) continue;
    if (cls != NoWindow && w.classIndex != cls) continue;
    if (title && !SameText(w.text, title)) continue;
    return order[i];
  }
  return NoWindow;
}

}  // namespace

// The procedure may destroy its own window, so a caller that still needs the slot afterwards has
// to look the handle up again. Free slots and windows without a procedure answer 0.
LRESULT Send(int slot, UINT message, WPARAM wParam, LPARAM lParam) {
  if (slot < 0 || slot >= MaxWindows || !windows[slot].used || !windows[slot].proc) return 0;
  return windows[slot].proc(HandleOf(slot), message, wParam, lParam);
}

}  // namespace wm

namespace device {
DWORD FindWindowForPeer(LPCWSTR className, LPCWSTR title) {
  int slot = wm::FindTopLevel(className, title);
  // Zero can stand for "not found" because a real id has slot + 1 in its low byte.
  return slot == wm::NoWindow ? 0 : wm::WindowIdOf(slot);
}
}  // namespace device

using namespace wm;

HWND CreateWindowExW(DWORD exStyle, LPCWSTR className, LPCWSTR title, DWORD style, int x, int y, int width, int height,
                     HWND hWndParent, HMENU menuOrId, HINSTANCE instance, LPVOID param) {
  int cls = FindClass(className);
  if (cls == NoWindow) return nullptr;
  bool child = (style & WS_CHILD) != 0;
  int parent = SlotOf(hWndParent);
  // A parent that was given but does not resolve fails the call, even for a top-level window that
  // could do without an owner.
  if (hWndParent && parent == NoWindow) return nullptr;
  if (child && parent == NoWindow) return nullptr;
  int slot = NoWindow;
  for (int i = 0; i < MaxWindows; ++i)
    if (!windows[i].used) {
      slot = i;
      break;
    }
  if (slot == NoWindow) return nullptr;

  Window& w = windows[slot];
  // The id leaves 24 bits for the generation. After 0xFFFFFF the sum wraps to 0, which is replaced
  // by 1 below. It is read before the record is cleared.
  DWORD generation = (w.generation + 1) & 0xFFFFFF;
  w = {};
  w.used = true;
  w.generation = generation ? generation : 1;
  w.classIndex = cls;
  w.proc = classes[cls].proc;
  // WS_VISIBLE is held back until ShowWindow sets it together with the visible flag; the caller's
  // full style still goes into the CREATESTRUCTW.
  w.style = style & ~static_cast<DWORD>(WS_VISIBLE);
  w.exStyle = exStyle;
  w.parent = child ? parent : NoWindow;
  // Owners are top-level windows, so a child passed as the parent is replaced by its root.
  w.owner = (!child && parent != NoWindow) ? RootOf(parent) : NoWindow;
  w.id = child ? static_cast<LONG>(reinterpret_cast<std::intptr_t>(menuOrId)) : 0;
  // Only x is tested: the default puts both coordinates at zero and ignores y. Likewise a default
  // width below makes the window screen-sized, whatever the height.
  if (x == CW_USEDEFAULT) x = y = 0;
  if (width == CW_USEDEFAULT) {
    width = DeviceScreenWidth;
    height = DeviceScreenHeight;
  }
  w.rect = {x, y, x + (width > 0 ? width : 0), y + (height > 0 ? height : 0)};
  CopyText(w.text, TitleLength, title);
  // Points the surface at this record's damage rectangle, where drawing is noted for composing. It
  // has to follow the clearing of the record, which would wipe the pointer.
  w.surface.damage = &w.damage;
  SizeSurface(slot);
  // Enters the window in the order list, which the tree searches walk, so the WM_CREATE handler
  // can already find it there.
  Raise(slot);

  HWND hwnd = HandleOf(slot);
  CREATESTRUCTW create = {param, instance,  menuOrId, hWndParent, height, width, y, x, static_cast<LONG>(style),
                          title, className, exStyle};
  // A result of -1 refuses the creation, and the window goes through the normal destruction,
  // WM_DESTROY included.
  if (Send(slot, WM_CREATE, 0, reinterpret_cast<LPARAM>(&create)) == -1) {
    DestroyWindow(hwnd);
    return nullptr;
  }
  // The handler may have destroyed the window without returning -1; the caller must not get a dead
  // handle.
  if (SlotOf(hwnd) == NoWindow) return nullptr;
  if (style & WS_VISIBLE) ShowWindow(hwnd, SW_SHOW);
  return hwnd;
}

BOOL DestroyWindow(HWND hwnd) {
  int slot = SlotOf(hwnd);
  if (slot == NoWindow || windows[slot].destroying) return FALSE;
  // Set before anything else, so a nested call for the same window returns FALSE and the owner
  // loop of another call skips it.
  windows[slot].destroying = true;
  // Owned windows go first, each with everything it owns.
  for (bool more = true; more;) {
    more = false;
    for (int i = 0; i < MaxWindows; ++i)
      if (windows[i].used && !windows[i].destroying && windows[i].owner == slot) {
        DestroyWindow(HandleOf(i));
        more = true;
      }
  }
  // Hidden directly, so destruction sends no WM_SHOWWINDOW.
  if (windows[slot].visible) {
    windows[slot].visible = false;
    windows[slot].style &= ~static_cast<DWORD>(WS_VISIBLE);
  }
  // Activation, focus and capture move away while the subtree still exists; after DestroyTree its
  // slots are free.
  LeaveSubtree(slot);
  DestroyTree(slot);
  return TRUE;
}

// Returns whether the window was visible before, not whether the call worked. Showing a visible
// window neither raises it here nor repaints it, but may still activate it.
BOOL ShowWindow(HWND hwnd, int cmd) {
  int slot = SlotOf(hwnd);
  if (slot == NoWindow) return FALSE;
  Window& w = windows[slot];
  bool was = w.visible;
  if (cmd == SW_HIDE) {
    if (!was) return FALSE;
    w.visible = false;
    w.style &= ~static_cast<DWORD>(WS_VISIBLE);
    Send(slot, WM_SHOWWINDOW, FALSE, 0);
    LeaveSubtree(slot);
    return TRUE;
  }
  if (!was) {
    w.visible = true;
    w.style |= WS_VISIBLE;
    Send(slot, WM_SHOWWINDOW, TRUE, 0);
    // The WM_SHOWWINDOW handler may have destroyed the window, and the slot must not be raised or
    // painted then.
    if (SlotOf(hwnd) == NoWindow) return FALSE;
    Raise(slot);
    InvalidateShownTree(slot);
  }
  // Other show commands make the window visible and leave the activation where it is.
  bool activating = cmd == SW_SHOW || cmd == SW_SHOWNORMAL;
  if (activating && IsTopLevel(slot) && TakesActivation(slot)) Activate(slot, false);
  return was ? TRUE : FALSE;
}

BOOL MoveWindow(HWND hwnd, int x, int y, int width, int height, BOOL repaint) {
  int slot = SlotOf(hwnd);
  if (slot == NoWindow) return FALSE;
  Window& w = windows[slot];
  if (width < 0) width = 0;
  if (height < 0) height = 0;
  // Both comparisons need the old rect, so they come before it is overwritten. They limit WM_SIZE
  // and WM_MOVE to real changes.
  bool moved = w.rect.left != x || w.rect.top != y;
  bool sized = ClientWidth(slot) != width || ClientHeight(slot) != height;
  w.rect = {x, y, x + width, y + height};
  SizeSurface(slot);
  if (w.invalid) {
    // The pending paint area is cut to the new size. If nothing remains, the flags are cleared so
    // that no WM_PAINT is generated for an empty area.
    w.invalidRect = RectIntersect(w.invalidRect, {0, 0, width, height});
    if (RectEmpty(w.invalidRect)) w.invalid = w.erase = false;
  }
  if (sized) Send(slot, WM_SIZE, 0, MAKELPARAM(static_cast<WORD>(width), static_cast<WORD>(height)));
  if (moved) Send(slot, WM_MOVE, 0, MAKELPARAM(static_cast<WORD>(x), static_cast<WORD>(y)));
  // The handlers above may have destroyed the window, hence the second lookup.
  if (repaint && SlotOf(hwnd) != NoWindow) InvalidateWhole(slot, true);
  return TRUE;
}

HWND FindWindowW(LPCWSTR className, LPCWSTR title) {
  int slot = FindTopLevel(className, title);
  if (slot != NoWindow) return HandleOf(slot);
  // The peer device is asked only when no local window matches. Its window comes back as a proxy
  // handle, which IsWindow accepts but SlotOf does not.
  if (state.peer && state.peer->findWindow) {
    DWORD peerWindow = state.peer->findWindow(state.peer->context, className, title);
    if (peerWindow) return ProxyHandle(peerWindow);
  }
  return nullptr;
}

BOOL IsWindow(HWND hwnd) { return SlotOf(hwnd) != NoWindow || IsProxy(hwnd, nullptr); }

BOOL IsWindowVisible(HWND hwnd) {
  int slot = SlotOf(hwnd);
  return slot != NoWindow && EffectivelyVisible(slot);
}

HWND GetParent(HWND hwnd) {
  int slot = SlotOf(hwnd);
  if (slot == NoWindow) return nullptr;
  // A child reports its parent and an owned top-level window its owner. With neither, HandleOf
  // turns NoWindow into null.
  int other = windows[slot].parent != NoWindow ? windows[slot].parent : windows[slot].owner;
  return HandleOf(other);
}

// Descendants at any depth count, but a window is not its own child.
BOOL IsChild(HWND parent, HWND hwnd) {
  int p = SlotOf(parent), c = SlotOf(hwnd);
  return p != NoWindow && c != NoWindow && p != c && IsAncestorOrSelf(p, c);
}

HWND GetWindow(HWND hwnd, UINT relation) {
  int slot = SlotOf(hwnd);
  if (slot == NoWindow) return nullptr;
  int other = NoWindow;
  if (relation == GW_OWNER) {
    other = windows[slot].owner;
  } else if (relation == GW_CHILD) {
    // Scans from the top of the order, so the topmost child is returned.
    for (int i = orderCount - 1; i >= 0 && other == NoWindow; --i)
      if (windows[order[i]].parent == slot) other = order[i];
  } else {
    other = Sibling(slot, relation);
  }
  return HandleOf(other);
}

BOOL GetClientRect(HWND hwnd, RECT* rect) {
  int slot = SlotOf(hwnd);
  if (slot == NoWindow || !rect) return FALSE;
  *rect = {0, 0, ClientWidth(slot), ClientHeight(slot)};
  return TRUE;
}

BOOL GetWindowRect(HWND hwnd, RECT* rect) {
  int slot = SlotOf(hwnd);
  if (slot == NoWindow || !rect) return FALSE;
  POINT o = ScreenOrigin(slot);
  *rect = {o.x, o.y, o.x + ClientWidth(slot), o.y + ClientHeight(slot)};
  return TRUE;
}

BOOL ClientToScreen(HWND hwnd, POINT* point) {
  int slot = SlotOf(hwnd);
  if (slot == NoWindow || !point) return FALSE;
  POINT o = ScreenOrigin(slot);
  point->x += o.x;
  point->y += o.y;
  return TRUE;
}

BOOL ScreenToClient(HWND hwnd, POINT* point) {
  int slot = SlotOf(hwnd);
  if (slot == NoWindow || !point) return FALSE;
  POINT o = ScreenOrigin(slot);
  point->x -= o.x;
  point->y -= o.y;
  return TRUE;
}

LONG_PTR GetWindowLongPtrW(HWND hwnd, int index) {
  int slot = SlotOf(hwnd);
  if (slot == NoWindow) return 0;
  const Window& w = windows[slot];
  switch (index) {
    case GWL_WNDPROC: return reinterpret_cast<LONG_PTR>(w.proc);
    case GWL_ID: return w.id;
    case GWL_STYLE: return static_cast<LONG_PTR>(w.style);
    case GWL_EXSTYLE: return static_cast<LONG_PTR>(w.exStyle);
    case GWL_USERDATA: return w.userData;
    case DWL_MSGRESULT:
    case DWL_DLGPROC:
    // Win32 numbers these offsets 0, 4 and 8; dividing by four gives entries 0 to 2.
    case DWL_USER: return w.dialogSlots[index / 4];
  }
  return 0;
}

LONG_PTR SetWindowLongPtrW(HWND hwnd, int index, LONG_PTR value) {
  int slot = SlotOf(hwnd);
  if (slot == NoWindow) return 0;
  Window& w = windows[slot];
  // Read before the switch overwrites it. An unknown index changes nothing and returns 0.
  LONG_PTR old = GetWindowLongPtrW(hwnd, index);
  switch (index) {
    case GWL_WNDPROC: w.proc = reinterpret_cast<WNDPROC>(value); break;
    case GWL_ID: w.id = static_cast<LONG>(value); break;
    case GWL_STYLE:
      // Visibility stays with ShowWindow; the bit only reports it.
      w.style = (static_cast<DWORD>(value) & ~static_cast<DWORD>(WS_VISIBLE)) | (w.visible ? WS_VISIBLE : 0);
      break;
    case GWL_EXSTYLE: {
      bool wasTopmost = (w.exStyle & WS_EX_TOPMOST) != 0;
      w.exStyle = static_cast<DWORD>(value);
      // Moving between the layers keeps the order list layered.
      if (wasTopmost != ((w.exStyle & WS_EX_TOPMOST) != 0) && IsTopLevel(slot)) Raise(slot);
      break;
    }
    case GWL_USERDATA: w.userData = value; break;
    case DWL_MSGRESULT:
    case DWL_DLGPROC:
    case DWL_USER: w.dialogSlots[index / 4] = value; break;
    default: return 0;
  }
  return old;
}

// LONG has 32 bits, so pointer-sized values need the Ptr variant on 64-bit builds.
LONG GetWindowLongW(HWND hwnd, int index) { return static_cast<LONG>(GetWindowLongPtrW(hwnd, index)); }

LONG SetWindowLongW(HWND hwnd, int index, LONG value) {
  return static_cast<LONG>(SetWindowLongPtrW(hwnd, index, value));
}

LONG_PTR GetWindowUserData(HWND hwnd) { return GetWindowLongPtrW(hwnd, GWL_USERDATA); }
void SetWindowUserData(HWND hwnd, LONG_PTR value) { SetWindowLongPtrW(hwnd, GWL_USERDATA, value); }

int GetWindowTextW(HWND hwnd, LPWSTR buffer, int capacity) {
  int slot = SlotOf(hwnd);
  if (!buffer || capacity <= 0) return 0;
  // Terminated before the handle is checked, so the caller has an empty string even when the
  // window does not exist.
  buffer[0] = 0;
  if (slot == NoWindow) return 0;
  // The text is requested by message, which lets a window procedure supply its own instead of the
  // stored title.
  return static_cast<int>(Send(slot, WM_GETTEXT, static_cast<WPARAM>(capacity), reinterpret_cast<LPARAM>(buffer)));
}

BOOL SetWindowTextW(HWND hwnd, LPCWSTR text) {
  int slot = SlotOf(hwnd);
  if (slot == NoWindow) return FALSE;
  return Send(slot, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text)) ? TRUE : FALSE;
}

HWND GetDlgItem(HWND dialog, int id) {
  int slot = SlotOf(dialog);
  if (slot == NoWindow) return nullptr;
  // Looks at direct children only. If an id occurs twice, the lowest in the Z-order wins.
  for (int i = 0; i < orderCount; ++i)
    if (windows[order[i]].parent == slot && windows[order[i]].id == id) return HandleOf(order[i]);
  return nullptr;
}

int GetDlgCtrlID(HWND hwnd) {
  int slot = SlotOf(hwnd);
  // Zero is ambiguous: it means no such window, but it is also the id top-level windows are
  // created with.
  return slot == NoWindow ? 0 : windows[slot].id;
}

int GetSystemMetrics(int index) {
  switch (index) {
    case SM_CXSCREEN: return DeviceScreenWidth;
    case SM_CYSCREEN: return DeviceScreenHeight;
  }
  return 0;
}
