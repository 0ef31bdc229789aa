// WindowRecords.cpp: the window manager's pools, handle encoding, the
// window tree with its Z-order list, and rectangle helpers.
#include "platform/window/WindowRecords.h"

namespace wm {

WindowClass classes[MaxClasses];
Window windows[MaxWindows];
// The last three members start as NoWindow because zero would name slot 0.
State state = {{}, {}, nullptr, NoWindow, NoWindow, NoWindow};
int order[MaxWindows];
int orderCount;

namespace {
constexpr std::uintptr_t ProxyBit = 2;
constexpr int MaxProxies = 8;
// Zero marks an unused entry, so a peer window id of zero must never be stored.
DWORD proxies[MaxProxies];
int nextProxy;
}  // namespace

// ---- Handles ----

DWORD WindowIdOf(int slot) { return (windows[slot].generation << 8) | static_cast<DWORD>(slot + 1); }

// Slot 2 with generation 5 has id 0x503 and handle 0x5030. Storing slot + 1 keeps slot 0 from
// looking like null. Only the range is checked, so a free slot still yields a handle, one that
// SlotOf rejects.
HWND HandleOf(int slot) {
  if (slot < 0 || slot >= MaxWindows) return nullptr;
  return reinterpret_cast<HWND>(static_cast<std::uintptr_t>(WindowIdOf(slot)) << 4);
}

int SlotOfWindowId(DWORD id) {
  // Undoes the packing: 0x503 gives slot 2 and generation 5. A low byte of zero gives -1 and is
  // refused by the range check.
  int slot = static_cast<int>(id & 0xFF) - 1;
  if (slot < 0 || slot >= MaxWindows) return NoWindow;
  const Window& w = windows[slot];
  if (!w.used || w.generation != (id >> 8)) return NoWindow;
  return slot;
}

int SlotOf(HWND hwnd) {
  std::uintptr_t v = reinterpret_cast<std::uintptr_t>(hwnd) & ~static_cast<std::uintptr_t>(1);
  // Proxy handles have bit 1 set, so they are turned away here and never reach a window slot.
  if (v == 0 || (v & 0xF) != 0) return NoWindow;
  v >>= 4;
  // With 64-bit pointers a larger value would lose its upper bits in the cast below and might then
  // match a real window.
  if (v > 0xFFFFFFFFu) return NoWindow;
  return SlotOfWindowId(static_cast<DWORD>(v));
}

// A peer window keeps its handle as long as its entry lasts; entry 0 gives 0x12. New windows take
// entries in rotation, so the ninth distinct one replaces the first, and 0x12 then names the
// newcomer.
HWND ProxyHandle(DWORD peerWindow) {
  for (int i = 0; i < MaxProxies; ++i)
    if (proxies[i] == peerWindow) return reinterpret_cast<HWND>((static_cast<std::uintptr_t>(i + 1) << 4) | ProxyBit);
  int i = nextProxy;
  nextProxy = (nextProxy + 1) % MaxProxies;
  proxies[i] = peerWindow;
  return reinterpret_cast<HWND>((static_cast<std::uintptr_t>(i + 1) << 4) | ProxyBit);
}

bool IsProxy(HWND hwnd, DWORD* peerWindow) {
  std::uintptr_t v = reinterpret_cast<std::uintptr_t>(hwnd) & ~static_cast<std::uintptr_t>(1);
  if ((v & 0xF) != ProxyBit) return false;
  std::uintptr_t index = (v >> 4);
  if (index < 1 || index > static_cast<std::uintptr_t>(MaxProxies) || proxies[index - 1] == 0) return false;
  if (peerWindow) *peerWindow = proxies[index - 1];
  return true;
}

// ---- Tree and geometry ----

bool IsTopLevel(int slot) { return windows[slot].parent == NoWindow; }

int RootOf(int slot) {
  while (windows[slot].parent != NoWindow) slot = windows[slot].parent;
  return slot;
}

bool IsAncestorOrSelf(int ancestor, int slot) {
  for (int s = slot; s != NoWindow; s = windows[s].parent)
    if (s == ancestor) return true;
  return false;
}

bool EffectivelyVisible(int slot) {
  for (int s = slot; s != NoWindow; s = windows[s].parent)
    if (!windows[s].visible) return false;
  return true;
}

// A disabled ancestor disables everything beneath it, whatever the window's own style says.
bool EffectivelyEnabled(int slot) {
  for (int s = slot; s != NoWindow; s = windows[s].parent)
    if (windows[s].style & WS_DISABLED) return false;
  return true;
}

int ClientWidth(int slot) {
  const RECT& r = windows[slot].rect;
  return r.right > r.left ? r.right - r.left : 0;
}

int ClientHeight(int slot) {
  const RECT& r = windows[slot].rect;
  return r.bottom > r.top ? r.bottom - r.top : 0;
}

// Each child's rect is relative to its parent, so the offsets add up to the root: a child at (10,
// 20) in a window at (100, 50) starts at (110, 70).
POINT ScreenOrigin(int slot) {
  POINT p = {0, 0};
  for (int s = slot; s != NoWindow; s = windows[s].parent) {
    p.x += windows[s].rect.left;
    p.y += windows[s].rect.top;
  }
  return p;
}

RECT VisibleScreenRect(int slot) {
  POINT o = ScreenOrigin(slot);
  RECT r = {o.x, o.y, o.x + ClientWidth(slot), o.y + ClientHeight(slot)};
  // The parent's result is already clipped by its own ancestors, so one intersection per level
  // covers the whole chain.
  if (windows[slot].parent != NoWindow) r = RectIntersect(r, VisibleScreenRect(windows[slot].parent));
  return r;
}

// Compacts the list in place and keeps the order of the rest. A slot that is not listed changes
// nothing, which lets RaiseOne use it for new windows.
void OrderRemove(int slot) {
  int j = 0;
  for (int i = 0; i < orderCount; ++i)
    if (order[i] != slot) order[j++] = order[i];
  orderCount = j;
}

namespace {
bool InTopLayer(int slot) { return IsTopLevel(slot) && (windows[slot].exStyle & WS_EX_TOPMOST); }

// The slot must not be in the list already: the array has room for each window once.
void InsertAt(int position, int slot) {
  for (int i = orderCount; i > position; --i) order[i] = order[i - 1];
  order[position] = slot;
  ++orderCount;
}

// Takes the slot out and reinserts it. With A, B and topmost T in the list, raising A gives B, A,
// T: an ordinary top-level window stops below the first topmost one. Children go to the very end,
// since only their order among siblings counts.
void RaiseOne(int slot, int depth) {
  OrderRemove(slot);
  int position = orderCount;
  if (IsTopLevel(slot) && !InTopLayer(slot)) {
    for (int i = 0; i < orderCount; ++i)
      if (InTopLayer(order[i])) {
        position = i;
        break;
      }
  }
  InsertAt(position, slot);
  // The depth limit ends the recursion should owners ever form a ring.
  if (!IsTopLevel(slot) || depth > MaxWindows) return;
  // Owned windows follow, keeping their order among themselves.
  int owned[MaxWindows];
  // The owned windows are collected first because each nested raise rearranges the list being
  // read.
  int count = 0;
  for (int i = 0; i < orderCount; ++i)
    if (windows[order[i]].owner == slot) owned[count++] = order[i];
  for (int i = 0; i < count; ++i) RaiseOne(owned[i], depth + 1);
}
}  // namespace

void Raise(int slot) { RaiseOne(slot, 0); }

// ---- Rectangles ----

bool RectEmpty(const RECT& r) { return r.right <= r.left || r.bottom <= r.top; }

// An empty rectangle contributes nothing; without these tests its coordinates would stretch the
// result.
RECT RectUnion(const RECT& a, const RECT& b) {
  if (RectEmpty(a)) return b;
  if (RectEmpty(b)) return a;
  return {a.left < b.left ? a.left : b.left, a.top < b.top ? a.top : b.top, a.right > b.right ? a.right : b.right,
          a.bottom > b.bottom ? a.bottom : b.bottom};
}

// Right and bottom edges are outside, so a point on the border of two adjoining rectangles belongs
// to just one.
bool RectContains(const RECT& r, int x, int y) { return x >= r.left && x < r.right && y >= r.top && y < r.bottom; }

}  // namespace wm
