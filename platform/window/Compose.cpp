// Compose.cpp: the screen: visible windows' surfaces drawn bottom-up over
// the desktop, children clipped to their parents; and the host's questions
// about the foreground window and captioned controls.
#include "platform/Resource.h"
#include "platform/window/WindowRecords.h"

namespace wm {
namespace {

constexpr DWORD DesktopColour = RGB(0, 64, 128);
DWORD screen[DeviceScreenWidth * DeviceScreenHeight];

void DrawTree(int slot, int depth) {
  const Window& w = windows[slot];
  if (!w.visible) return;
  POINT o = ScreenOrigin(slot);
  RECT r = RectIntersect(VisibleScreenRect(slot), {0, 0, DeviceScreenWidth, DeviceScreenHeight});
  r = RectIntersect(r, {o.x, o.y, o.x + w.surface.width, o.y + w.surface.height});
  for (int y = r.top; y < r.bottom; ++y) {
    const DWORD* from = w.surface.pixels + (y - o.y) * w.surface.pitch + (r.left - o.x);
    DWORD* to = screen + y * DeviceScreenWidth + r.left;
    for (int x = r.left; x < r.right; ++x) *to++ = *from++;
  }
  if (depth > MaxWindows) return;
  for (int i = 0; i < orderCount; ++i)
    if (windows[order[i]].parent == slot) DrawTree(order[i], depth + 1);
}

// Children before their parent: they lie above it.
bool AskCaption(int slot, CaptionQuery* query, int depth) {
  if (!windows[slot].visible || depth > MaxWindows) return false;
  HWND hwnd = HandleOf(slot);
  for (int i = orderCount - 1; i >= 0; --i)
    if (windows[order[i]].parent == slot && AskCaption(order[i], query, depth + 1)) return true;
  if (SlotOf(hwnd) != slot) return false;
  Send(slot, WM_DEVICE_FINDCAPTION, 0, reinterpret_cast<LPARAM>(query));
  return query->matched != FALSE;
}

}  // namespace

void ComposeScreen() {
  for (DWORD& p : screen) p = DesktopColour;
  for (int i = 0; i < orderCount; ++i)
    if (IsTopLevel(order[i])) DrawTree(order[i], 0);
}

}  // namespace wm

namespace device {

const DWORD* Screen() { return wm::screen; }

void Compose() { wm::ComposeScreen(); }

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

bool FindCaption(LPCWSTR text, POINT* centre) {
  using namespace wm;
  if (!text) return false;
  CaptionQuery query = {text, {0, 0, 0, 0}, FALSE};
  // The order may change while windows answer: take it first.
  int tops[MaxWindows];
  int count = 0;
  for (int i = orderCount - 1; i >= 0; --i)
    if (IsTopLevel(order[i])) tops[count++] = order[i];
  for (int i = 0; i < count; ++i) {
    if (!windows[tops[i]].used || !AskCaption(tops[i], &query, 0)) continue;
    if (centre) *centre = {(query.found.left + query.found.right) / 2, (query.found.top + query.found.bottom) / 2};
    return true;
  }
  return false;
}

}  // namespace device
