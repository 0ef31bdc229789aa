// Compose.cpp: the screen: visible windows' surfaces drawn bottom-up over
// the desktop, children clipped to their parents, only where something
// changed since the last time (a window's damage, or the windows that were
// shown, hidden, moved, resized or restacked); and the host's questions about
// the foreground window.
#include <cstring>

#include "platform/Resource.h"
#include "platform/window/WindowRecords.h"

namespace wm {
namespace {

constexpr DWORD DesktopColour = RGB(0, 64, 128);
DWORD screen[DeviceScreenWidth * DeviceScreenHeight];

// One window as the screen shows it: the screen rectangle its surface
// covers there and where the surface's origin lies. The list of them, in
// drawing order (top-level windows bottom-up, each followed by its visible
// children likewise), is the screen's layout.
struct Placement {
  int slot;
  DWORD generation;  // a new window in the same slot is another placement
  bool topLevel;
  RECT shown;
  POINT origin;
  const DWORD* pixels;
  int pitch;
};

bool SamePlace(const Placement& a, const Placement& b) {
  return a.slot == b.slot && a.generation == b.generation && a.topLevel == b.topLevel && a.shown.left == b.shown.left &&
         a.shown.top == b.shown.top && a.shown.right == b.shown.right && a.shown.bottom == b.shown.bottom &&
         a.origin.x == b.origin.x && a.origin.y == b.origin.y && a.pixels == b.pixels && a.pitch == b.pitch;
}

Placement layout[MaxWindows], lastLayout[MaxWindows];
int layoutCount, lastLayoutCount = -1;
RECT lastDamage;

void Place(int slot, int depth) {
  const Window& w = windows[slot];
  if (!w.visible || layoutCount == MaxWindows) return;
  const POINT o = ScreenOrigin(slot);
  RECT r = RectIntersect(VisibleScreenRect(slot), {0, 0, DeviceScreenWidth, DeviceScreenHeight});
  r = RectIntersect(r, {o.x, o.y, o.x + w.surface.width, o.y + w.surface.height});
  layout[layoutCount++] = Placement{slot, w.generation, w.parent == NoWindow, r, o, w.surface.pixels, w.surface.pitch};
  if (depth > MaxWindows) return;
  for (int i = 0; i < orderCount; ++i)
    if (windows[order[i]].parent == slot) Place(order[i], depth + 1);
}

void Join(RECT* into, const RECT& r) {
  if (RectEmpty(r)) return;
  *into = RectEmpty(*into) ? r : RectUnion(*into, r);
}

// The screen rectangle that needs composing: every shown window's damage,
// and where the layout changed, the windows from the first placement that
// differs upwards, as they were and as they are (a pixel that none of them
// covered shows what it showed). The first composition takes the whole
// screen. Clears the damage.
RECT Damaged() {
  layoutCount = 0;
  for (int i = 0; i < orderCount; ++i)
    if (IsTopLevel(order[i])) Place(order[i], 0);
  RECT d = {0, 0, 0, 0};
  if (lastLayoutCount < 0) d = {0, 0, DeviceScreenWidth, DeviceScreenHeight};
  int same = 0;
  while (same < layoutCount && same < lastLayoutCount && SamePlace(layout[same], lastLayout[same])) ++same;
  for (int i = same; i < lastLayoutCount; ++i) Join(&d, lastLayout[i].shown);
  for (int i = same; i < layoutCount; ++i) Join(&d, layout[i].shown);
  for (int i = 0; i < layoutCount; ++i) {
    const RECT& s = windows[layout[i].slot].damage;
    const POINT o = layout[i].origin;
    Join(&d, RectIntersect({s.left + o.x, s.top + o.y, s.right + o.x, s.bottom + o.y}, layout[i].shown));
  }
  for (int i = 0; i < layoutCount; ++i) lastLayout[i] = layout[i];
  lastLayoutCount = layoutCount;
  for (Window& w : windows) w.damage = {0, 0, 0, 0};
  return d;
}

// Rows of d that no top-level window covers from side to side show the
// desktop.
void ShowDesktop(const RECT& d) {
  bool covered[DeviceScreenHeight] = {};
  for (int i = 0; i < layoutCount; ++i) {
    const RECT& r = layout[i].shown;
    if (!layout[i].topLevel || r.left > d.left || r.right < d.right) continue;
    const int y0 = r.top > d.top ? r.top : d.top, y1 = r.bottom < d.bottom ? r.bottom : d.bottom;
    for (int y = y0; y < y1; ++y) covered[y] = true;
  }
  for (int y = d.top; y < d.bottom; ++y) {
    if (covered[y]) continue;
    DWORD* row = screen + y * DeviceScreenWidth + d.left;
    for (int x = d.left; x < d.right; ++x) *row++ = DesktopColour;
  }
}

// Every shown window's part of d, bottom-up.
void CopyWindows(const RECT& d) {
  for (int i = 0; i < layoutCount; ++i) {
    const Placement& p = layout[i];
    const RECT r = RectIntersect(p.shown, d);
    if (RectEmpty(r)) continue;
    const std::size_t bytes = sizeof(DWORD) * static_cast<std::size_t>(r.right - r.left);
    DWORD* to = screen + r.top * DeviceScreenWidth + r.left;
    const DWORD* from = p.pixels + (r.top - p.origin.y) * p.pitch + (r.left - p.origin.x);
    for (int y = r.top; y < r.bottom; ++y, to += DeviceScreenWidth, from += p.pitch) std::memcpy(to, from, bytes);
  }
}

// The desktop where no top-level window covers d, then the windows
// bottom-up.
void ComposeArea(const RECT& d) {
  bool whole = false;
  for (int i = 0; i < layoutCount && !whole; ++i) {
    const RECT& r = layout[i].shown;
    whole = layout[i].topLevel && r.left <= d.left && r.top <= d.top && r.right >= d.right && r.bottom >= d.bottom;
  }
  if (!whole) ShowDesktop(d);
  CopyWindows(d);
}

}  // namespace

void ComposeScreen() {
  gdi::MarkOpenSurfaces();
  lastDamage = Damaged();
  if (!RectEmpty(lastDamage)) ComposeArea(lastDamage);
}

}  // namespace wm

namespace device {

const DWORD* Screen() { return wm::screen; }

void Compose() { wm::ComposeScreen(); }

bool ComposedDamage(RECT* rect) {
  if (rect) *rect = wm::lastDamage;
  return !wm::RectEmpty(wm::lastDamage);
}

int ForegroundTitle(WCHAR* buffer, int capacity) {
  if (!buffer || capacity <= 0) return 0;
  buffer[0] = 0;
  if (wm::state.active == wm::NoWindow) return 0;
  return wm::CopyText(buffer, capacity, wm::windows[wm::state.active].text);
}

bool ForegroundIcon(int size, DWORD* pixels, BYTE* opaque) {
  if (wm::state.active == wm::NoWindow) return false;
  HICON icon = wm::classes[wm::windows[wm::state.active].classIndex].icon;
  return icon && DecodeIconImage(icon, size, pixels, opaque);
}

}  // namespace device

void device::HoldComposition(bool hold) { wm::compositionHeld = hold; }
