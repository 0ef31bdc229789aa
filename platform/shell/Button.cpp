// Button.cpp: the system class "BUTTON": a push button with its caption, a
// pressed look while the stylus holds it, and BN_CLICKED to its parent (a
// child) or its owner (a top-level button) when released inside.
#include "platform/shell/ShellInternal.h"

namespace shell {
namespace {

constexpr int MaxButtons = 32;
struct ButtonState {
  HWND hwnd;
  bool tracking;
  bool pressed;
};
ButtonState buttons[MaxButtons];

ButtonState* StateOf(HWND hwnd, bool make) {
  ButtonState* freeSlot = nullptr;
  for (ButtonState& b : buttons) {
    if (b.hwnd == hwnd) return &b;
    if (!freeSlot && (!b.hwnd || !IsWindow(b.hwnd))) freeSlot = &b;
  }
  if (make && freeSlot) {
    *freeSlot = ButtonState{hwnd, false, false};
    return freeSlot;
  }
  return nullptr;
}

// Asks a button made visible at creation to take its place in the top layer.
constexpr UINT RaiseMessage = WM_USER + 0x2F0;

// Showing a hidden window raises it to the top of its layer.
void RaiseAgain(HWND hwnd) {
  if (!IsWindowVisible(hwnd)) return;
  ShowWindow(hwnd, SW_HIDE);
  ShowWindow(hwnd, SW_SHOWNA);
}

bool IsChildWindow(HWND hwnd) { return GetWindowLongW(hwnd, GWL_STYLE) & WS_CHILD; }

HWND Receiver(HWND hwnd) { return IsChildWindow(hwnd) ? GetParent(hwnd) : GetWindow(hwnd, GW_OWNER); }

bool Inside(HWND hwnd, int x, int y) {
  RECT r;
  GetClientRect(hwnd, &r);
  return InBox(r, x, y);
}

void Paint(HWND hwnd, const ButtonState* state) {
  PAINTSTRUCT ps;
  HDC hdc = BeginPaint(hwnd, &ps);
  RECT r;
  GetClientRect(hwnd, &r);
  bool pressed = state && state->pressed;
  bool enabled = IsWindowEnabled(hwnd);
  FillBox(hdc, r.left, r.top, r.right, r.bottom, pressed ? DarkFace : LightFace);
  FrameBox(hdc, r.left, r.top, r.right, r.bottom, DarkLine);
  WCHAR caption[64];
  GetWindowTextW(hwnd, caption, 64);
  HFONT font = IsChildWindow(hwnd) ? DialogFontOf(GetParent(hwnd)) : BarFont();
  BoxText(hdc, font, caption, r, pressed ? LightText : (enabled ? DarkText : GreyText), DT_CENTER);
  EndPaint(hwnd, &ps);
}

void SetPressed(HWND hwnd, ButtonState* state, bool pressed) {
  if (state->pressed == pressed) return;
  state->pressed = pressed;
  InvalidateRect(hwnd, nullptr, TRUE);
}

LRESULT CALLBACK ButtonProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  ButtonState* state = StateOf(hwnd, message == WM_CREATE);
  int x = GET_X_LPARAM(lParam), y = GET_Y_LPARAM(lParam);
  switch (message) {
    case WM_CREATE:
      // A top-level button serves its owner: tapping it keeps the owner
      // active, and it shows above the shell's bars (a modal dialog, also in
      // the top layer, still covers it).
      if (!IsChildWindow(hwnd)) {
        SetWindowLongW(hwnd, GWL_EXSTYLE, GetWindowLongW(hwnd, GWL_EXSTYLE) | WS_EX_NOACTIVATE | WS_EX_TOPMOST);
        if (GetWindowLongW(hwnd, GWL_STYLE) & WS_VISIBLE) PostMessageW(hwnd, RaiseMessage, 0, 0);
      }
      return 0;
    case RaiseMessage: RaiseAgain(hwnd); return 0;
    case WM_PAINT: Paint(hwnd, state); return 0;
    case WM_ERASEBKGND: return 1;
    case WM_LBUTTONDOWN:
      if (state && state->tracking) {
        ForwardSecondPress(hwnd, lParam);
        return 0;
      }
      if (state && IsWindowEnabled(hwnd)) {
        state->tracking = true;
        SetCapture(hwnd);
        SetPressed(hwnd, state, true);
      }
      return 0;
    case WM_MOUSEMOVE:
      if (state && state->tracking) SetPressed(hwnd, state, Inside(hwnd, x, y));
      return 0;
    case WM_LBUTTONUP:
      if (state && state->tracking) {
        state->tracking = false;
        bool hit = Inside(hwnd, x, y);
        ReleaseCapture();
        SetPressed(hwnd, state, false);
        HWND receiver = Receiver(hwnd);
        if (hit && receiver && IsWindowEnabled(receiver)) {
          WORD id = static_cast<WORD>(GetWindowLongW(hwnd, GWL_ID));
          SendMessageW(receiver, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), reinterpret_cast<LPARAM>(hwnd));
        }
      }
      return 0;
    case WM_CAPTURECHANGED:
      if (state && state->tracking && reinterpret_cast<HWND>(lParam) != hwnd) {
        state->tracking = false;
        SetPressed(hwnd, state, false);
      }
      return 0;
    case WM_SETTEXT: {
      LRESULT r = DefWindowProcW(hwnd, message, wParam, lParam);
      InvalidateRect(hwnd, nullptr, TRUE);
      return r;
    }
    case WM_ENABLE: InvalidateRect(hwnd, nullptr, TRUE); return 0;
    case WM_DEVICE_FINDCAPTION: {
      WCHAR caption[64];
      GetWindowTextW(hwnd, caption, 64);
      RECT r;
      GetClientRect(hwnd, &r);
      if (IsWindowVisible(hwnd)) AnswerCaption(hwnd, reinterpret_cast<wm::CaptionQuery*>(lParam), caption, r);
      return 0;
    }
    case WM_DESTROY:
      if (state) *state = ButtonState{nullptr, false, false};
      return 0;
  }
  return DefWindowProcW(hwnd, message, wParam, lParam);
}

}  // namespace

bool IsShellButton(HWND hwnd) { return hwnd && StateOf(hwnd, false) != nullptr; }

void RaiseButtonsOf(HWND owner) {
  for (ButtonState& b : buttons)
    if (b.hwnd && IsWindow(b.hwnd) && !IsChildWindow(b.hwnd) && GetWindow(b.hwnd, GW_OWNER) == owner)
      RaiseAgain(b.hwnd);
}

bool RegisterButtonClass() { return RegisterShellClass(L"BUTTON", ButtonProc, LightFace); }

}  // namespace shell
