// Static.cpp: the system class "STATIC": left, centred or right text,
// word-wrapped, with '&' prefixes unless SS_NOPREFIX; or, with SS_ICON, the
// icon the dialog named (nothing when that icon does not exist).
#include "platform/shell/ControlText.h"
#include "platform/shell/ShellInternal.h"

namespace shell {
namespace {

constexpr int MaxTextLength = 256;
constexpr int MaxLines = 16;

// Passed to WrapLines with the HDC as its context, so widths come from whatever font is selected
// there; PaintText must select the dialog's font before wrapping.
int Measure(void* context, LPCWSTR text, int length) {
  SIZE size{0, 0};
  GetTextExtentPoint32W(static_cast<HDC>(context), text, length, &size);
  return size.cx;
}

void PaintText(HWND hwnd, HDC hdc, const RECT& client, DWORD style) {
  WCHAR raw[MaxTextLength], text[MaxTextLength];
  GetWindowTextW(hwnd, raw, MaxTextLength);
  // Prefixes go before wrapping, so the measured text is the drawn text and the line spans index
  // into it.
  StripPrefixes(raw, style & SS_NOPREFIX, text, MaxTextLength);
  HGDIOBJ old = SelectObject(hdc, DialogFontOf(GetParent(hwnd)));
  TEXTMETRICW tm{};
  GetTextMetricsW(hdc, &tm);
  // If the metrics call leaves tm zeroed, 13 keeps the rows from collapsing onto each other.
  int lineHeight = tm.tmHeight > 0 ? tm.tmHeight : 13;
  LineSpan lines[MaxLines];
  int count = WrapLines(text, client.right, Measure, hdc, lines, MaxLines);
  UINT align = (style & 3) == SS_CENTER ? DT_CENTER : ((style & 3) == SS_RIGHT ? DT_RIGHT : DT_LEFT);
  SetBkMode(hdc, TRANSPARENT);
  SetTextColor(hdc, DarkText);
  for (int i = 0; i < count; ++i) {
    RECT row{0, i * lineHeight, client.right, (i + 1) * lineHeight};
    // A row that starts inside the box is still drawn, cut or not: with 13-pixel lines in a
    // 30-pixel box, rows at 0, 13 and 26 appear and the one at 39 ends the loop.
    if (row.top >= client.bottom) break;
    DrawTextW(hdc, text + lines[i].start, lines[i].length, &row, align | DT_SINGLELINE | DT_NOPREFIX | DT_TOP);
  }
  SelectObject(hdc, old);
}

LRESULT CALLBACK StaticProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_PAINT: {
      PAINTSTRUCT ps;
      HDC hdc = BeginPaint(hwnd, &ps);
      RECT client;
      GetClientRect(hwnd, &client);
      DWORD style = static_cast<DWORD>(GetWindowLongW(hwnd, GWL_STYLE));
      if ((style & 0x1F) == SS_ICON) {
        HICON icon = reinterpret_cast<HICON>(GetWindowUserData(hwnd));
        // Both sides must reach 32 for the large size; a 40 by 20 box gets 16.
        int size = client.right >= 32 && client.bottom >= 32 ? 32 : 16;
        if (icon) DrawIconEx(hdc, 0, 0, icon, size, size);
      } else {
        PaintText(hwnd, hdc, client, style);
      }
      EndPaint(hwnd, &ps);
      return 0;
    }
    case WM_SETTEXT: {
      // The default procedure stores the new text first, so the repaint reads it back through
      // GetWindowTextW.
      LRESULT r = DefWindowProcW(hwnd, message, wParam, lParam);
      InvalidateRect(hwnd, nullptr, TRUE);
      return r;
    }
  }
  return DefWindowProcW(hwnd, message, wParam, lParam);
}

}  // namespace

bool RegisterControlClasses() { return RegisterShellClass(L"STATIC", StaticProc, PaperFace) && RegisterButtonClass(); }

}  // namespace shell
