// MenuBar.cpp: SHCreateMenuBar and the menu-bar window: a light bar at the
// bottom of the screen with one text button per record entry and the input
// panel's button at its right end. Plain buttons send their command to the
// owner; drop-down buttons open their pop-up above the bar.
#include "platform/shell/MenuBarRecord.h"
#include "platform/shell/PopupMenu.h"
#include "platform/shell/ShellInternal.h"

namespace shell {
namespace {

// Keeps a fixed table of menu bars, each with its record, button edges and press state, and runs
// their windows. SHCreateMenuBar reads and lays out a bar before making its window, and BarProc
// then finds the bar again by window handle. A press captures the stylus and notes the button; the
// release acts only if it lands on that same button. Acting means toggling the input panel,
// opening a pop-up or sending WM_COMMAND to the owner. An open pop-up points into the bar's
// record, so it has to be closed before the slot is cleared.
constexpr WCHAR barClass[] = L"ShellMenuBar";
constexpr int MaxBars = 4;
constexpr int PanelButtonWidth = 28;
// One past the last possible button index, so it cannot clash with a text button.
constexpr int PanelPress = MaxBarButtons;  // pressed index of the panel button

// A null hwnd marks a free slot. The edges are client coordinates, with right excluded. While the
// stylus is held, down stays fixed, whereas pressed falls to -1 when the stylus slides off the
// button and returns when it slides back.
struct Bar {
  HWND hwnd;
  HWND owner;
  BarRecord record;
  int left[MaxBarButtons];
  int right[MaxBarButtons];
  int pressed;  // button under a pressed stylus, PanelPress, or -1
  int down;     // button where the press began, or -1
};
Bar bars[MaxBars];
// Set only around CreateWindowExW, whose first messages arrive before it has returned the handle.
Bar* creating;

// While a bar is being created, the first unknown window to ask takes the waiting slot, so even
// its earliest messages find their bar.
Bar* BarOf(HWND hwnd) {
  for (Bar& b : bars)
    if (b.hwnd == hwnd && hwnd) return &b;
  if (creating && !creating->hwnd) {
    creating->hwnd = hwnd;
    return creating;
  }
  return nullptr;
}

constexpr RECT panelBox{DeviceScreenWidth - PanelButtonWidth, 1, DeviceScreenWidth, MenuBarHeight};

bool Enabled(const BarButton& b) { return b.state & TBSTATE_ENABLED; }

// Text buttons share the width left of the panel button; the padding
// shrinks when the captions are long.
void Layout(Bar& bar) {
  HDC probe = CreateCompatibleDC(nullptr);
  int widths[MaxBarButtons];
  int total = 0;
  for (int i = 0; i < bar.record.buttonCount; ++i) {
    const WCHAR* caption = bar.record.buttons[i].caption;
    int n = 0;
    while (caption[n]) ++n;
    widths[i] = probe ? TextWidth(probe, BarFont(), caption) : n * 7;
    total += widths[i];
  }
  if (probe) DeleteDC(probe);
  int room = DeviceScreenWidth - PanelButtonWidth - 2;
  // With room 200 and captions 50 and 30 wide, the share is 60, cut to 16, giving buttons 0 to 66
  // and 66 to 112. Captions that overflow make it negative, and it is raised to 2.
  int pad = bar.record.buttonCount ? (room - total) / bar.record.buttonCount : 0;
  if (pad > 16) pad = 16;
  if (pad < 2) pad = 2;
  int x = 0;
  for (int i = 0; i < bar.record.buttonCount; ++i) {
    bar.left[i] = x;
    x += widths[i] + pad;
    // Buttons past the room are cut at its edge, down to zero width, and so never reach under the
    // panel button. ButtonAt cannot hit one of zero width.
    if (x > room) x = room;
    bar.right[i] = x;
  }
}

// Disabled buttons are reported too; it is Release that keeps them from acting.
int ButtonAt(const Bar& bar, int x, int y) {
  if (y < 0 || y >= MenuBarHeight) return -1;
  if (!PanelButtonHidden() && x >= panelBox.left && x < panelBox.right) return PanelPress;
  for (int i = 0; i < bar.record.buttonCount; ++i)
    if (x >= bar.left[i] && x < bar.right[i]) return i;
  return -1;
}

RECT ButtonBox(const Bar& bar, int i) { return RECT{bar.left[i], 1, bar.right[i], MenuBarHeight}; }

void Paint(Bar& bar) {
  PAINTSTRUCT ps;
  HDC hdc = BeginPaint(bar.hwnd, &ps);
  FillBox(hdc, 0, 0, DeviceScreenWidth, MenuBarHeight, LightFace);
  HLine(hdc, 0, DeviceScreenWidth, 0, LightLine);
  // The tag of a pop-up is the index of the button that opened it, and -1 matches none.
  int open = OpenPopupTag(bar.hwnd);
  for (int i = 0; i < bar.record.buttonCount; ++i) {
    const BarButton& b = bar.record.buttons[i];
    RECT box = ButtonBox(bar, i);
    bool hot = i == bar.pressed || i == open;
    if (hot) FillBox(hdc, box.left, box.top, box.right, box.bottom, DarkFace);
    COLORREF ink = hot ? LightText : (Enabled(b) ? DarkText : GreyText);
    BoxText(hdc, BarFont(), b.caption, box, ink, DT_CENTER);
  }
  if (!PanelButtonHidden()) {
    bool hot = bar.pressed == PanelPress || PanelUp();
    if (hot) FillBox(hdc, panelBox.left, panelBox.top, panelBox.right, panelBox.bottom, DarkFace);
    DrawKeyboardGlyph(hdc, panelBox, hot ? LightText : DarkText);
  }
  EndPaint(bar.hwnd, &ps);
}

// Stylus moves arrive often, so an unchanged state returns early and causes no repaint.
void SetPressed(Bar& bar, int i) {
  if (i == bar.pressed) return;
  bar.pressed = i;
  InvalidateRect(bar.hwnd, nullptr, TRUE);
}

// A modal dialog disables its owner window, and this check then makes the owner's bar ignore
// presses. A bar without an owner still works its panel button.
bool OwnerTakesInput(const Bar& bar) { return !bar.owner || (IsWindow(bar.owner) && IsWindowEnabled(bar.owner)); }

void Release(Bar& bar, int x, int y) {
  int start = bar.down;
  // Cleared before ReleaseCapture, so that the WM_CAPTURECHANGED it causes finds no press left to
  // cancel.
  bar.down = -1;
  int hit = ButtonAt(bar, x, y);
  ReleaseCapture();
  SetPressed(bar, -1);
  // The owner is checked again because it may have been disabled or destroyed since the press.
  if (hit != start || hit < 0 || !OwnerTakesInput(bar)) return;
  if (hit == PanelPress) {
    // The state changes first, so an owner that passes the message to SHHandleWMSettingChange
    // records the new one.
    SetPanelUp(!PanelUp());
    if (bar.owner) SendMessageW(bar.owner, WM_SETTINGCHANGE, SPI_SETSIPINFO, 0);
    return;
  }
  const BarButton& b = bar.record.buttons[hit];
  if (!Enabled(b)) return;
  // A drop-down button that names no pop-up falls through and sends its command like a plain
  // button.
  if ((b.style & TBSTYLE_DROPDOWN) && b.popupPosition >= 0) {
    RECT barRect;
    GetWindowRect(bar.hwnd, &barRect);
    // The bar's top edge becomes the pop-up's bottom. The pop-up keeps the address of b.popup,
    // which must stay in place while it is open.
    OpenPopup(bar.hwnd, bar.owner, &b.popup, barRect.left + bar.left[hit], barRect.top, hit);
    InvalidateRect(bar.hwnd, nullptr, TRUE);
    return;
  }
  // Nothing may touch the bar after this call: the owner can destroy it while handling the
  // command, which clears the slot.
  if (bar.owner) SendMessageW(bar.owner, WM_COMMAND, MAKEWPARAM(b.command, 0), 0);
}

LRESULT CALLBACK BarProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  Bar* bar = BarOf(hwnd);
  if (!bar) return DefWindowProcW(hwnd, message, wParam, lParam);
  int x = GET_X_LPARAM(lParam), y = GET_Y_LPARAM(lParam);
  switch (message) {
    case WM_PAINT: Paint(*bar); return 0;
    case WM_ERASEBKGND: return 1;
    case WM_LBUTTONDOWN:
      if (OpenPopupTag(hwnd) >= 0) {
        // The pop-up should hold the capture; close it if it lost it.
        ClosePopup();
        InvalidateRect(hwnd, nullptr, TRUE);
        return 0;
      }
      // A button is already held, so this is a second press; it is passed on and does not restart
      // the first.
      if (bar->down >= 0) {
        ForwardSecondPress(hwnd, lParam);
        return 0;
      }
      if (!OwnerTakesInput(*bar)) return 0;
      bar->down = ButtonAt(*bar, x, y);
      if (bar->down >= 0) {
        SetCapture(hwnd);
        SetPressed(*bar, bar->down);
      }
      return 0;
    case WM_MOUSEMOVE:
      if (bar->down >= 0) SetPressed(*bar, ButtonAt(*bar, x, y) == bar->down ? bar->down : -1);
      return 0;
    case WM_LBUTTONUP:
      if (bar->down >= 0) Release(*bar, x, y);
      return 0;
    case WM_CAPTURECHANGED:
      // lParam names the window gaining the capture; if that is the bar itself, the press goes on.
      if (bar->down >= 0 && reinterpret_cast<HWND>(lParam) != hwnd) {
        bar->down = -1;
        SetPressed(*bar, -1);
      }
      return 0;
    case WM_SHOWWINDOW:
      if (!wParam) ClosePopup();
      break;
    case WM_DEVICE_FINDCAPTION: {
      auto* query = reinterpret_cast<wm::CaptionQuery*>(lParam);
      for (int i = 0; i < bar->record.buttonCount; ++i)
        if (AnswerCaption(hwnd, query, bar->record.buttons[i].caption, ButtonBox(*bar, i))) break;
      return 0;
    }
    case WM_DESTROY:
      // This must precede the clearing of the slot, since the pop-up reads its items from this
      // bar's record.
      if (OpenPopupTag(hwnd) >= 0) ClosePopup();
      *bar = Bar{};
      return 0;
  }
  return DefWindowProcW(hwnd, message, wParam, lParam);
}

}  // namespace

bool RegisterMenuBarClasses() { return RegisterShellClass(barClass, BarProc, LightFace) && RegisterPopupClass(); }

void RefreshMenuBars() {
  for (Bar& b : bars)
    if (b.hwnd) InvalidateRect(b.hwnd, nullptr, TRUE);
}

}  // namespace shell

BOOL SHCreateMenuBar(SHMENUBARINFO* info) {
  using namespace shell;
  if (!info || info->cbSize != SHMENUBARINFO_SIZE) return FALSE;
  info->hwndMB = nullptr;
  Bar* slot = nullptr;
  for (Bar& b : bars)
    if (!b.hwnd) {
      slot = &b;
      break;
    }
  if (!slot) return FALSE;
  // Built in a local copy, so a record that cannot be read leaves the slot free.
  Bar bar{};
  if (!ReadBarRecord(info->hInstRes, info->nToolBarId, &bar.record)) return FALSE;
  bar.owner = info->hwndParent;
  bar.pressed = -1;
  bar.down = -1;
  // The window is created visible and may be asked to paint at once, so the edges must be known
  // first.
  Layout(bar);
  *slot = bar;
  creating = slot;
  HWND hwnd = CreateWindowExW(WS_EX_NOACTIVATE | WS_EX_TOOLWINDOW, barClass, L"", WS_POPUP | WS_VISIBLE, 0, MenuBarTop,
                              DeviceScreenWidth, MenuBarHeight, info->hwndParent, nullptr, nullptr, nullptr);
  creating = nullptr;
  if (!hwnd) {
    *slot = Bar{};
    return FALSE;
  }
  slot->hwnd = hwnd;
  info->hwndMB = hwnd;
  return TRUE;
}
