// Taskbar.cpp: the shell's taskbar across the top of the screen: the Start
// emblem, the foreground window's title, the device's time (hours and
// minutes, repainted when the minute changes), and an "ok" button for a
// foreground dialog that asks for one.
#include "platform/System.h"
#include "platform/shell/ShellInternal.h"

namespace shell {
namespace {

constexpr WCHAR taskbarClass[] = L"ShellTaskbar";
constexpr WCHAR okCaption[] = L"ok";

HWND taskbar;
// okTracking means a press that began on the button still holds the capture; okPressed is only the
// look, and goes false while the stylus is dragged off the button.
bool okTracking;
bool okPressed;
// The time the clock shows, once it has been painted.
bool clockPainted;
WORD shownHour, shownMinute;

constexpr RECT emblemBox{2, 2, 24, 24};
constexpr RECT okBox{DeviceScreenWidth - 32, 3, DeviceScreenWidth - 3, TaskbarHeight - 3};

// The window the "ok" button would end, or null when it is not shown.
HWND OkTarget() {
  HWND fg = EffectiveForeground();
  if (!fg || !IsWindowVisible(fg)) return nullptr;
  DWORD ex = static_cast<DWORD>(GetWindowLongW(fg, GWL_EXSTYLE));
  return ((ex & WS_EX_CAPTIONOKBTN) || DialogWantsOk(fg)) ? fg : nullptr;
}

// Lays the bar out from the right: the "ok" button, if shown, moves the right edge, the clock ends
// at that edge, and the title gets what is left. The order matters because each box is derived
// from the one before.
void Paint(HWND hwnd) {
  PAINTSTRUCT ps;
  HDC hdc = BeginPaint(hwnd, &ps);
  FillBox(hdc, 0, 0, DeviceScreenWidth, TaskbarHeight - 1, DarkFace);
  HLine(hdc, 0, DeviceScreenWidth, TaskbarHeight - 1, LightLine);
  if (!StartIconHidden()) DrawEmblem(hdc, emblemBox);

  int right = DeviceScreenWidth - 4;
  if (OkTarget()) {
    if (okPressed) {
      FillBox(hdc, okBox.left, okBox.top, okBox.right, okBox.bottom, LightText);
      BoxText(hdc, TitleFont(), okCaption, okBox, DarkText, DT_CENTER);
    } else {
      FrameBox(hdc, okBox.left, okBox.top, okBox.right, okBox.bottom, LightText);
      BoxText(hdc, TitleFont(), okCaption, okBox, LightText, DT_CENTER);
    }
    right = okBox.left - 4;
  }

  SYSTEMTIME now;
  GetLocalTime(&now);
  clockPainted = true;
  // RefreshStaleClock compares against these, so they must match the digits drawn below.
  shownHour = now.wHour;
  shownMinute = now.wMinute;
  // Five digits and colon plus the terminator; 9:05 becomes "09:05".
  WCHAR clock[6] = {static_cast<WCHAR>(L'0' + now.wHour / 10 % 10),   static_cast<WCHAR>(L'0' + now.wHour % 10),   L':',
                    static_cast<WCHAR>(L'0' + now.wMinute / 10 % 10), static_cast<WCHAR>(L'0' + now.wMinute % 10), 0};
  int clockWidth = TextWidth(hdc, BarFont(), clock);
  RECT clockBox{right - clockWidth, 0, right, TaskbarHeight - 1};
  BoxText(hdc, BarFont(), clock, clockBox, LightText, DT_RIGHT);

  WCHAR title[64] = {0};
  HWND fg = EffectiveForeground();
  if (fg) GetWindowTextW(fg, title, 64);
  RECT titleBox{StartIconHidden() ? 6 : 30, 0, clockBox.left - 4, TaskbarHeight - 1};
  BoxText(hdc, TitleFont(), title, titleBox, LightText, DT_LEFT);
  EndPaint(hwnd, &ps);
}

void SetOkPressed(bool pressed) {
  if (pressed == okPressed) return;
  okPressed = pressed;
  RECT r = okBox;
  InvalidateRect(taskbar, &r, TRUE);
}

LRESULT CALLBACK TaskbarProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  int x = GET_X_LPARAM(lParam), y = GET_Y_LPARAM(lParam);
  switch (message) {
    case WM_PAINT: Paint(hwnd); return 0;
    // Paint covers the whole bar, fill and bottom line, so erasing first would only add flicker.
    case WM_ERASEBKGND: return 1;
    case WM_LBUTTONDOWN:
      // ForwardSecondPress gives up the capture, and the WM_CAPTURECHANGED that follows resets the
      // tracking state.
      if (okTracking) {
        ForwardSecondPress(hwnd, lParam);
        return 0;
      }
      if (OkTarget() && InBox(okBox, x, y)) {
        okTracking = true;
        SetCapture(hwnd);
        SetOkPressed(true);
      }
      return 0;
    case WM_MOUSEMOVE:
      if (okTracking) SetOkPressed(InBox(okBox, x, y));
      return 0;
    case WM_LBUTTONUP:
      if (okTracking) {
        // Cleared before ReleaseCapture, which itself brings WM_CAPTURECHANGED; the hit is kept in
        // a local so that the cancelling there cannot lose it.
        okTracking = false;
        bool hit = InBox(okBox, x, y);
        ReleaseCapture();
        SetOkPressed(false);
        // Asked again at release because the foreground may have changed during the press; with no
        // target left, the tap does nothing. The command goes out last, when the button's state is
        // already reset, so the receiver may close its window.
        HWND target = OkTarget();
        if (hit && target) SendMessageW(target, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
      }
      return 0;
    // Losing the capture cancels the press without sending a command.
    case WM_CAPTURECHANGED:
      okTracking = false;
      SetOkPressed(false);
      return 0;
    case WM_DEVICE_FINDCAPTION:
      if (OkTarget()) AnswerCaption(hwnd, reinterpret_cast<wm::CaptionQuery*>(lParam), okCaption, okBox);
      return 0;
    case WM_DESTROY:
      if (hwnd == taskbar) taskbar = nullptr;
      return 0;
  }
  return DefWindowProcW(hwnd, message, wParam, lParam);
}

}  // namespace

HWND Taskbar() { return taskbar; }

bool MakeTaskbar() {
  if (!RegisterShellClass(taskbarClass, TaskbarProc, DarkFace)) return false;
  // WS_EX_NOACTIVATE keeps a tap on the bar from making it the foreground window, so OkTarget
  // still finds the dialog behind the press.
  taskbar =
      CreateWindowExW(WS_EX_TOPMOST | WS_EX_NOACTIVATE | WS_EX_TOOLWINDOW, taskbarClass, L"", WS_POPUP | WS_VISIBLE, 0,
                      0, DeviceScreenWidth, TaskbarHeight, nullptr, nullptr, nullptr, nullptr);
  return taskbar != nullptr;
}

void RefreshTaskbar() { InvalidateRect(taskbar, nullptr, TRUE); }

bool RefreshStaleClock() {
  // Before the first paint there is no shown time to compare with.
  if (!taskbar || !clockPainted || !IsWindowVisible(taskbar)) return false;
  SYSTEMTIME now;
  GetLocalTime(&now);
  // Tests for difference, not for later, so a clock set back also repaints; the hour is compared
  // too, as 10:59 and 11:59 share a minute.
  if (now.wHour == shownHour && now.wMinute == shownMinute) return false;
  // Taken as shown now: the paint draws this minute, and a paint that does
  // not come (the taskbar covered) asks for nothing more.
  shownHour = now.wHour;
  shownMinute = now.wMinute;
  RefreshTaskbar();
  return true;
}

// Climbs from a foreground button to its owner, at most eight times, so a long or circular chain
// of buttons still ends. A button without an owner is returned itself, and null when nothing is in
// the foreground.
HWND EffectiveForeground() {
  HWND fg = GetForegroundWindow();
  for (int hops = 0; fg && IsShellButton(fg) && hops < 8; ++hops) {
    HWND owner = GetWindow(fg, GW_OWNER);
    if (!owner) break;
    fg = owner;
  }
  return fg;
}

}  // namespace shell
