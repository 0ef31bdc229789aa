// PopupMenu.cpp: the pop-up menu window: white items in a one-pixel frame,
// the touched item inverted; it holds the pointer capture while open so
// that a tap anywhere else closes it without reaching what lies below.
#include "platform/shell/PopupMenu.h"

#include "platform/Resource.h"
#include "platform/shell/ShellInternal.h"

namespace shell {
namespace {

// Runs the single pop-up menu, whose whole state lives in one shared record. OpenPopup sizes and
// places the window, shows it and captures the stylus; PopupProc follows the press, and ClosePopup
// destroys the window and resets the record. A release closes the menu wherever it lands, and
// sends WM_COMMAND to the target only if it lands on a selectable item. The items are borrowed
// from the caller and must outlive the open menu.
constexpr WCHAR popupClass[] = L"ShellPopupMenu";
constexpr int ItemHeight = 22;
constexpr int MinWidth = 72;

struct OpenMenu {
  HWND hwnd;
  HWND bar;
  HWND target;
  const Popup* items;
  int tag;
  int width;
  int pressed;    // item under a pressed stylus, or -1
  bool tracking;  // a stylus press started inside or outside
  bool closing;
};
// Both tag and pressed need -1 here, because 0 is a real button and a real item.
constexpr OpenMenu closed{nullptr, nullptr, nullptr, nullptr, -1, 0, -1, false, false};
OpenMenu open = closed;

int ItemAt(int x, int y) {
  // Row 0 is the frame. It needs its own test because (0 - 1) / 22 rounds to 0 and would hit the
  // first item.
  if (!open.items || x < 0 || x >= open.width || y < 1) return -1;
  // Rows 1 to 22 give item 0 and row 23 gives item 1. With three items, the bottom frame row 67
  // gives 3, which is past the end and yields -1.
  int i = (y - 1) / ItemHeight;
  return i < open.items->count ? i : -1;
}

// An item with empty text is a separator. Greyed items and nested pop-ups are shown but cannot be
// chosen.
bool Selectable(int i) {
  if (i < 0) return false;
  const PopupItem& item = open.items->items[i];
  return !(item.flags & (MF_GRAYED | MF_POPUP)) && item.text[0];
}

RECT ItemBox(int i) { return RECT{1, 1 + i * ItemHeight, open.width - 1, 1 + (i + 1) * ItemHeight}; }

void Paint(HWND hwnd) {
  PAINTSTRUCT ps;
  HDC hdc = BeginPaint(hwnd, &ps);
  RECT client;
  GetClientRect(hwnd, &client);
  FillBox(hdc, 0, 0, client.right, client.bottom, PaperFace);
  FrameBox(hdc, 0, 0, client.right, client.bottom, DarkLine);
  for (int i = 0; open.items && i < open.items->count; ++i) {
    const PopupItem& item = open.items->items[i];
    RECT box = ItemBox(i);
    if (!item.text[0]) {
      HLine(hdc, 4, open.width - 4, (box.top + box.bottom) / 2, LightLine);
      continue;
    }
    // The pressed index may name an item that cannot be chosen, so this is tested again before
    // inverting it.
    bool hot = i == open.pressed && Selectable(i);
    if (hot) FillBox(hdc, box.left, box.top, box.right, box.bottom, DarkFace);
    RECT text{box.left + 8, box.top, box.right - 4, box.bottom};
    COLORREF ink = hot ? LightText : ((item.flags & MF_GRAYED) ? GreyText : DarkText);
    BoxText(hdc, BarFont(), item.text, text, ink, DT_LEFT);
  }
  EndPaint(hwnd, &ps);
}

void SetPressed(int i) {
  if (i == open.pressed) return;
  open.pressed = i;
  InvalidateRect(open.hwnd, nullptr, TRUE);
}

LRESULT CALLBACK PopupProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  int x = GET_X_LPARAM(lParam), y = GET_Y_LPARAM(lParam);
  // False while the window is still being created, as open.hwnd is set only afterwards.
  bool mine = hwnd == open.hwnd;
  switch (message) {
    case WM_PAINT:
      if (mine) {
        Paint(hwnd);
        return 0;
      }
      break;
    case WM_ERASEBKGND: return 1;
    case WM_LBUTTONDOWN:
      if (mine) {
        // With the capture held, presses outside arrive here too; ItemAt gives -1 for them, and
        // the release closes the menu.
        open.tracking = true;
        SetPressed(ItemAt(x, y));
      }
      return 0;
    case WM_MOUSEMOVE:
      if (mine && open.tracking) SetPressed(ItemAt(x, y));
      return 0;
    case WM_LBUTTONUP:
      // A release without a press seen by this window is ignored and leaves the menu open.
      if (mine && open.tracking) {
        int i = ItemAt(x, y);
        bool chosen = Selectable(i);
        // The id and target are taken out now because ClosePopup resets the record. The menu
        // closes before the command is sent, so the target's handler runs with the capture already
        // free.
        WORD id = chosen ? open.items->items[i].id : 0;
        HWND target = open.target;
        ClosePopup();
        if (chosen && IsWindow(target) && IsWindowEnabled(target))
          SendMessageW(target, WM_COMMAND, MAKEWPARAM(id, 0), 0);
      }
      return 0;
    case WM_CAPTURECHANGED:
      // Losing the capture to another window closes the menu. The closing flag stops ClosePopup's
      // own ReleaseCapture from entering it a second time.
      if (mine && !open.closing) ClosePopup();
      return 0;
    case WM_DEVICE_FINDCAPTION:
      if (mine && open.items) {
        auto* query = reinterpret_cast<wm::CaptionQuery*>(lParam);
        for (int i = 0; i < open.items->count; ++i)
          if (Selectable(i) && AnswerCaption(hwnd, query, open.items->items[i].text, ItemBox(i))) break;
      }
      return 0;
    case WM_DESTROY:
      if (mine) open = closed;
      return 0;
  }
  return DefWindowProcW(hwnd, message, wParam, lParam);
}

}  // namespace

bool RegisterPopupClass() { return RegisterShellClass(popupClass, PopupProc, PaperFace); }

void OpenPopup(HWND bar, HWND target, const Popup* items, int x, int bottom, int tag) {
  // There is one record for all bars, so a menu that is still open has to go first.
  ClosePopup();
  int width = MinWidth;
  HDC probe = CreateCompatibleDC(nullptr);
  for (int i = 0; i < items->count; ++i) {
    // Without a DC to measure with, each text counts as 20 characters of 7 pixels. The extra 20
    // leaves room for the margins and frame.
    int w = (probe ? TextWidth(probe, BarFont(), items->items[i].text) : 7 * 20) + 20;
    if (w > width) width = w;
  }
  if (probe) DeleteDC(probe);
  if (width > DeviceScreenWidth) width = DeviceScreenWidth;
  // A menu that would run off the right edge is moved left until it fits; its width was capped
  // first, so this alone cannot push it off the left.
  if (x + width > DeviceScreenWidth) x = DeviceScreenWidth - width;
  if (x < 0) x = 0;
  // Two rows are added for the frame: three items make 68, so the window's top lies 68 above
  // bottom.
  int height = items->count * ItemHeight + 2;
  open = OpenMenu{nullptr, bar, target, items, tag, width, -1, false, false};
  HWND hwnd = CreateWindowExW(WS_EX_TOPMOST | WS_EX_NOACTIVATE | WS_EX_TOOLWINDOW, popupClass, L"", WS_POPUP, x,
                              bottom - height, width, height, bar, nullptr, nullptr, nullptr);
  if (!hwnd) {
    open.items = nullptr;
    return;
  }
  // The window is created hidden and shown only after this, so that PopupProc knows it as its own
  // when it has to paint.
  open.hwnd = hwnd;
  ShowWindow(hwnd, SW_SHOWNA);
  SetCapture(hwnd);
}

void ClosePopup() {
  if (!open.hwnd) return;
  // Copied out because DestroyWindow sends WM_DESTROY, whose handler already resets the record.
  HWND hwnd = open.hwnd;
  HWND bar = open.bar;
  open.closing = true;
  if (GetCapture() == hwnd) ReleaseCapture();
  DestroyWindow(hwnd);
  open = closed;
  // The bar draws its open drop-down pressed; it is released now.
  if (bar) InvalidateRect(bar, nullptr, FALSE);
}

bool PopupOpen() { return open.hwnd != nullptr; }

// Gives -1 when the open menu belongs to another bar, so a bar reacts only to its own.
int OpenPopupTag(HWND bar) { return open.hwnd && open.bar == bar ? open.tag : -1; }

}  // namespace shell
