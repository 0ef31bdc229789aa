// Captions.cpp: the host's question "where is the control captioned so?",
// which scripts tap by caption. Windows are asked topmost first; a control
// counts only where it is on top, and the point given is the middle of the
// part of it that shows, so that a tap there reaches it.
#include "platform/window/WindowRecords.h"

namespace wm {
namespace {

constexpr int Width = DeviceScreenWidth, Height = DeviceScreenHeight;

// Where in found the window of slot is on top: the middle of the largest
// rectangle of it that shows (the first of equal ones, top to bottom), so
// the whole box's middle when nothing covers it. False when nothing shows.
// Each row keeps, per column, how many pixels show up to it; the largest
// rectangle ending on a row is then found with a stack of rising columns.
bool ShowingPoint(int slot, const RECT& found, POINT* at) {
  const RECT box = RectIntersect(found, {0, 0, Width, Height});
  if (RectEmpty(box)) return false;
  static int height[Width + 1];
  static int rising[Width + 1];
  const int w = box.right - box.left;
  for (int x = 0; x <= w; ++x) height[x] = 0;
  long bestArea = 0;
  for (int y = box.top; y < box.bottom; ++y) {
    for (int x = 0; x < w; ++x) height[x] = WindowAt(box.left + x, y, false) == slot ? height[x] + 1 : 0;
    int top = 0;  // height[w] stays 0 and empties the stack at the row's end
    for (int x = 0; x <= w; ++x) {
      while (top > 0 && height[rising[top - 1]] >= height[x]) {
        int column = rising[--top];
        int left = top > 0 ? rising[top - 1] + 1 : 0;
        long area = static_cast<long>(height[column]) * (x - left);
        if (area > bestArea) {
          bestArea = area;
          *at = {box.left + (2 * left + (x - left)) / 2, (2 * y + 2 - height[column]) / 2};
        }
      }
      rising[top++] = x;
    }
  }
  return bestArea > 0;
}

// Children before their parent: they lie above it. A control that answers
// but shows nowhere is passed over, and the search goes on below it.
bool AskCaption(int slot, CaptionQuery* query, POINT* at, int depth) {
  if (!windows[slot].visible || depth > MaxWindows) return false;
  HWND hwnd = HandleOf(slot);
  for (int i = orderCount - 1; i >= 0; --i)
    if (windows[order[i]].parent == slot && AskCaption(order[i], query, at, depth + 1)) return true;
  if (SlotOf(hwnd) != slot) return false;
  Send(slot, WM_DEVICE_FINDCAPTION, 0, reinterpret_cast<LPARAM>(query));
  if (!query->matched) return false;
  if (ShowingPoint(slot, query->found, at)) return true;
  query->matched = FALSE;
  return false;
}

}  // namespace
}  // namespace wm

namespace device {

bool FindCaption(LPCWSTR text, POINT* centre) {
  using namespace wm;
  if (!text) return false;
  CaptionQuery query = {text, {0, 0, 0, 0}, FALSE};
  // The order may change while windows answer: take it first.
  int tops[MaxWindows];
  int count = 0;
  for (int i = orderCount - 1; i >= 0; --i)
    if (IsTopLevel(order[i])) tops[count++] = order[i];
  POINT at{};
  for (int i = 0; i < count; ++i) {
    if (!windows[tops[i]].used || !AskCaption(tops[i], &query, &at, 0)) continue;
    if (centre) *centre = at;
    return true;
  }
  return false;
}

}  // namespace device
