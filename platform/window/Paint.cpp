// Paint.cpp: invalid areas and the drawing contexts of windows. Requests
// merge into one bounding rectangle; BeginPaint hands it out (validating it,
// so that requests made while painting wait for the next paint).
#include "platform/window/WindowRecords.h"

namespace wm {
namespace {

RECT ClientBounds(int slot) {
  // Cut to the surface as well as the client area, so the clip of a drawing context stays within
  // the surface's bounds.
  const Window& w = windows[slot];
  RECT r = {0, 0, ClientWidth(slot), ClientHeight(slot)};
  return RectIntersect(r, {0, 0, w.surface.width, w.surface.height});
}

// A null rect means the whole client area. The erase request is sticky: a later call without erase
// does not withdraw it. Parts outside the client area are dropped, and an empty remainder changes
// nothing.
void Invalidate(int slot, const RECT* rect, bool erase) {
  Window& w = windows[slot];
  RECT client = {0, 0, ClientWidth(slot), ClientHeight(slot)};
  RECT r = rect ? RectIntersect(*rect, client) : client;
  if (RectEmpty(r)) return;
  w.invalidRect = w.invalid ? RectUnion(w.invalidRect, r) : r;
  w.invalid = true;
  if (erase) w.erase = true;
}

void EraseNow(int slot, RECT clip) {
  Window& w = windows[slot];
  // Cleared before the message goes out, so an erase requested by the handler itself is kept, and
  // a nested GetUpdateRect does not erase again.
  w.erase = false;
  HDC hdc = gdi::OpenSurfaceDC(&w.surface, {0, 0}, clip);
  if (!hdc) return;
  Send(slot, WM_ERASEBKGND, reinterpret_cast<WPARAM>(hdc), 0);
  gdi::CloseSurfaceDC(hdc);
}

}  // namespace

void InvalidateWhole(int slot, bool erase) { Invalidate(slot, nullptr, erase); }

}  // namespace wm

void device::HoldDrawing(bool hold) {
  gdi::HoldDrawing(hold);
  // The hold is lifted first; the windows are then only marked invalid, and paint when they next
  // handle WM_PAINT.
  if (!hold) RepaintAll();
}

void device::RepaintAll() {
  for (int slot = 0; slot < wm::MaxWindows; ++slot)
    if (wm::windows[slot].used && !wm::windows[slot].destroying) wm::InvalidateWhole(slot, true);
}

using namespace wm;

BOOL InvalidateRect(HWND hwnd, const RECT* rect, BOOL erase) {
  int slot = SlotOf(hwnd);
  if (slot == NoWindow) return FALSE;
  Invalidate(slot, rect, erase != FALSE);
  return TRUE;
}

BOOL ValidateRect(HWND hwnd, const RECT* rect) {
  int slot = SlotOf(hwnd);
  if (slot == NoWindow) return FALSE;
  Window& w = windows[slot];
  if (!w.invalid) return TRUE;
  if (!rect) {
    w.invalid = w.erase = false;
    return TRUE;
  }
  // The invalid area stays one rectangle: only a band cut off a side shrinks it.
  RECT& u = w.invalidRect;
  const RECT& v = *rect;
  // With u from (0,0) to (100,50), validating (0,0) to (100,20) moves the top to 20. A hole in the
  // middle, or a full-width band from 20 to 30, touches no outer edge and leaves u whole.
  // Shrinking keeps the erase flag.
  bool spansX = v.left <= u.left && v.right >= u.right;
  bool spansY = v.top <= u.top && v.bottom >= u.bottom;
  if (spansX && spansY) {
    w.invalid = w.erase = false;
  } else if (spansX && v.top <= u.top && v.bottom > u.top) {
    u.top = v.bottom;
  } else if (spansX && v.bottom >= u.bottom && v.top < u.bottom) {
    u.bottom = v.top;
  } else if (spansY && v.left <= u.left && v.right > u.left) {
    u.left = v.right;
  } else if (spansY && v.right >= u.right && v.left < u.right) {
    u.right = v.left;
  }
  return TRUE;
}

BOOL GetUpdateRect(HWND hwnd, RECT* rect, BOOL erase) {
  int slot = SlotOf(hwnd);
  if (slot == NoWindow) return FALSE;
  Window& w = windows[slot];
  if (rect) *rect = w.invalid ? w.invalidRect : RECT{0, 0, 0, 0};
  if (!w.invalid) return FALSE;
  // Erasing here clears the flag, so the next BeginPaint does not send WM_ERASEBKGND again; the
  // area itself stays invalid.
  if (erase && w.erase) EraseNow(slot, RectIntersect(w.invalidRect, ClientBounds(slot)));
  return TRUE;
}

HDC BeginPaint(HWND hwnd, PAINTSTRUCT* paint) {
  int slot = SlotOf(hwnd);
  if (slot == NoWindow || !paint) return nullptr;
  Window& w = windows[slot];
  // Clip and erase must be read before the flags are cleared below. With nothing invalid the clip
  // is empty.
  RECT clip = w.invalid ? RectIntersect(w.invalidRect, ClientBounds(slot)) : RECT{0, 0, 0, 0};
  bool erase = w.invalid && w.erase;
  w.invalid = w.erase = false;
  HDC hdc = gdi::OpenSurfaceDC(&w.surface, {0, 0}, clip);
  *paint = {};
  paint->hdc = hdc;
  paint->rcPaint = clip;
  if (!hdc) return nullptr;
  // A zero result means the handler did not erase, which fErase passes on to the painter.
  if (erase) paint->fErase = Send(slot, WM_ERASEBKGND, reinterpret_cast<WPARAM>(hdc), 0) == 0;
  return hdc;
}

BOOL EndPaint(HWND, const PAINTSTRUCT* paint) {
  if (paint && paint->hdc) gdi::CloseSurfaceDC(paint->hdc);
  return TRUE;
}

HDC GetDC(HWND hwnd) {
  int slot = SlotOf(hwnd);
  if (slot == NoWindow) return nullptr;
  // Clipped to the client area rather than the invalid part, and the invalid state is left alone.
  return gdi::OpenSurfaceDC(&windows[slot].surface, {0, 0}, ClientBounds(slot));
}

int ReleaseDC(HWND, HDC hdc) {
  if (!hdc) return 0;
  gdi::CloseSurfaceDC(hdc);
  return 1;
}

namespace {
// Parents paint before their children.
void UpdateTree(int slot, int depth) {
  // Taken before WM_PAINT is sent, because the handler may destroy the window; the handle then no
  // longer leads to this slot and the children are skipped.
  HWND hwnd = HandleOf(slot);
  if (windows[slot].invalid) Send(slot, WM_PAINT, 0, 0);
  if (depth > MaxWindows) return;
  // The children are listed first because paint handlers may change the window order; each is
  // checked again before its turn.
  int children[MaxWindows];
  int count = 0;
  for (int i = 0; i < orderCount; ++i)
    if (windows[order[i]].parent == slot && windows[order[i]].visible) children[count++] = order[i];
  for (int i = 0; i < count; ++i)
    if (SlotOf(hwnd) == slot && windows[children[i]].used && windows[children[i]].parent == slot)
      UpdateTree(children[i], depth + 1);
}
}  // namespace

BOOL UpdateWindow(HWND hwnd) {
  int slot = SlotOf(hwnd);
  if (slot == NoWindow) return FALSE;
  if (EffectivelyVisible(slot)) UpdateTree(slot, 0);
  return TRUE;
}
