// ShellInternal.h: what the shell's own files share: the look (colours,
// fonts, bar geometry), the taskbar, the bar states and the dialog records.
// Only platform/shell includes this.
#pragma once

#include "platform/Gdi.h"
#include "platform/Shell.h"
#include "platform/Window.h"
#include "platform/window/WindowStart.h"

namespace shell {

// ---- Geometry ----
constexpr int TaskbarHeight = 26;
constexpr int MenuBarTop = 294;
constexpr int MenuBarHeight = DeviceScreenHeight - MenuBarTop;
// Whether a stylus point lies on a box (right and bottom edges outside).
inline bool InBox(const RECT& box, int x, int y) {
  return x >= box.left && x < box.right && y >= box.top && y < box.bottom;
}

// A second press reached hwnd while it holds the capture for a first one
// (lParam: the press, in client coordinates): lets the capture go, which
// cancels hwnd's pressed state through WM_CAPTURECHANGED, and sends the
// press where it would have gone without the capture.
void ForwardSecondPress(HWND hwnd, LPARAM lParam);

// ---- Look ----
constexpr COLORREF DarkFace = RGB(20, 28, 44);
constexpr COLORREF DarkLine = RGB(0, 0, 0);
constexpr COLORREF LightText = RGB(240, 240, 240);
constexpr COLORREF LightFace = RGB(232, 232, 232);
constexpr COLORREF LightLine = RGB(96, 96, 96);
constexpr COLORREF DarkText = RGB(0, 0, 0);
constexpr COLORREF GreyText = RGB(140, 140, 140);
constexpr COLORREF PaperFace = RGB(255, 255, 255);
constexpr COLORREF EmblemBlue = RGB(80, 160, 240);
constexpr COLORREF EmblemGold = RGB(250, 200, 60);

// Pens and brushes of the look, made once by Start.
HBRUSH Brush(COLORREF colour);
HPEN Pen(COLORREF colour);
// The bars' font and the bold title font.
HFONT BarFont();
HFONT TitleFont();
// A font of the given cell height, from a small fixed cache.
HFONT FontOfHeight(int height);
void MakeLook();

void FillBox(HDC hdc, int left, int top, int right, int bottom, COLORREF colour);
// A one-pixel outline of l..r-1, t..b-1.
void FrameBox(HDC hdc, int left, int top, int right, int bottom, COLORREF colour);
void HLine(HDC hdc, int left, int right, int y, COLORREF colour);
// One line of text centred (or left-aligned) in the box, transparent.
void BoxText(HDC hdc, HFONT font, LPCWSTR text, const RECT& box, COLORREF colour, UINT align);
int TextWidth(HDC hdc, HFONT font, LPCWSTR text);
// The shell's emblem at the left of the taskbar and the input panel's
// keyboard glyph, each drawn inside the box.
void DrawEmblem(HDC hdc, const RECT& box);
void DrawKeyboardGlyph(HDC hdc, const RECT& box, COLORREF ink);

// ---- Classes ----
// Registers one of the shell's classes: its procedure and the face colour
// that erasing fills with.
bool RegisterShellClass(LPCWSTR name, WNDPROC proc, COLORREF face);

// ---- Text ----
// Answers a caption query with box (window client coordinates of hwnd).
bool AnswerCaption(HWND hwnd, wm::CaptionQuery* query, LPCWSTR caption, const RECT& box);

// ---- Taskbar ----
HWND Taskbar();
bool MakeTaskbar();
// Repaint after the foreground, its title or its "ok" request changed.
void RefreshTaskbar();
// Repaints the taskbar when the device's time has moved to another minute
// than its clock shows (the clock is drawn only with the taskbar, so a
// host that waits long is woken each minute to let this run); true when
// it did.
bool RefreshStaleClock();
// The window whose title and settings the bars show: the foreground window,
// or the owner of a foreground push button.
HWND EffectiveForeground();

// ---- Full-screen and input panel ----
// Applies the foreground window's hidden bars (taskbar, input-panel button,
// Start icon).
void ReevaluateBars();
bool StartIconHidden();
bool PanelButtonHidden();
bool PanelUp();
void SetPanelUp(bool up);

// ---- Menu bars ----
bool RegisterMenuBarClasses();
void RefreshMenuBars();

// ---- Controls ----
// "STATIC" and "BUTTON".
bool RegisterControlClasses();
bool RegisterButtonClass();
bool IsShellButton(HWND hwnd);
// Puts the owner's visible top-level buttons back above the taskbar.
void RaiseButtonsOf(HWND owner);

// ---- Dialogs ----
bool RegisterDialogClass();
// The dialog's font, or the bar font when hwnd is not a dialog.
HFONT DialogFontOf(HWND dialog);
// True when the dialog asked for the taskbar's "ok" button.
bool DialogWantsOk(HWND hwnd);
// Whether a modal dialog is running (built and not yet taken down).
bool DialogRunning();

}  // namespace shell
