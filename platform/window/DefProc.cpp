// DefProc.cpp: the standard processing of messages a window procedure
// leaves alone: close destroys, erase fills with the class brush, an
// unhandled paint validates, the title lives in the window record.
#include "platform/Gdi.h"
#include "platform/window/WindowRecords.h"

namespace wm {
namespace {

// Answers the messages a window procedure passes on, working from the window's record and its
// class; a message without a case, or a handle that resolves to no window, gives 0. FindCaption
// serves the caption search: it fills in the query only for a BUTTON window whose text matches
// exactly and which has a visible part.
LRESULT FindCaption(int slot, CaptionQuery* query) {
  if (!query || !SameTextNoCase(classes[windows[slot].classIndex].name, L"BUTTON")) return 0;
  if (!SameText(windows[slot].text, query->text)) return 0;
  query->found = VisibleScreenRect(slot);
  if (RectEmpty(query->found)) return 0;
  query->matched = TRUE;
  return 1;
}

}  // namespace
}  // namespace wm

using namespace wm;

LRESULT DefWindowProcW(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  int slot = SlotOf(hwnd);
  if (slot == NoWindow) return 0;
  Window& w = windows[slot];
  switch (message) {
    case WM_CLOSE: DestroyWindow(hwnd); return 0;
    case WM_ERASEBKGND: {
      HBRUSH brush = classes[w.classIndex].brush;
      // With no class brush or no device context nothing is filled, and 0 reports the background
      // as not erased.
      if (!brush || !wParam) return 0;
      RECT client = {0, 0, ClientWidth(slot), ClientHeight(slot)};
      FillRect(reinterpret_cast<HDC>(wParam), &client, brush);
      return 1;
    }
    case WM_PAINT: {
      PAINTSTRUCT paint;
      BeginPaint(hwnd, &paint);
      EndPaint(hwnd, &paint);
      return 0;
    }
    case WM_SETTEXT: {
      CopyText(w.text, TitleLength, reinterpret_cast<LPCWSTR>(lParam));
      // ForegroundTitle reads the active window's text, so a change to another window's title
      // needs no notice.
      if (slot == state.active) NotifyForeground();
      return TRUE;
    }
    case WM_GETTEXT: {
      // The capacity includes the terminator: 5 returns at most 4 characters.
      int capacity = static_cast<int>(wParam);
      WCHAR* buffer = reinterpret_cast<WCHAR*>(lParam);
      if (!buffer || capacity <= 0) return 0;
      return CopyText(buffer, capacity, w.text);
    }
    case WM_DEVICE_FINDCAPTION: return FindCaption(slot, reinterpret_cast<CaptionQuery*>(lParam));
  }
  return 0;
}

LRESULT CallWindowProcW(WNDPROC proc, HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  return proc ? proc(hwnd, message, wParam, lParam) : 0;
}
