// Gdi.h: the device's drawing library: contexts for windows and memory
// bitmaps, brushes, pens, fonts, primitives, block copies and text.
//
// Pixel rules (pinned by tests/platform/gdi):
// - Coordinates are logical pixels of the context; a window context's origin
//   is its client area's top-left corner. Every call translates by the
//   origin and keeps to the context's clip (a memory context: its bitmap).
//   A memory context whose bitmap is still the default one draws nothing.
// - Pens draw one pixel wide whatever their width; PS_NULL draws nothing.
// - Rectangle(l, t, r, b): covers columns l..r-1 and rows t..b-1. The pen
//   outline runs along column l, column r-1, row t and row b-1, each pixel
//   once; the brush fills the inside (l+1..r-2, t+1..b-2). A null brush
//   fills nothing, a null pen draws no outline (the fill then covers
//   l..r-1, t..b-1). Swapped corners are put in order first.
// - Ellipse(l, t, r, b): pixel (x, y) is covered when its centre
//   (x + 1/2, y + 1/2) lies inside or on the ellipse inscribed in the box
//   l..r, t..b, so every covered pixel lies in l..r-1, t..b-1 and the shape
//   is mirror-symmetric in both axes of the box. The outline is every
//   covered pixel with an uncovered pixel left, right, above or below it;
//   the fill is the rest.
// - Polygon(points, n): closed automatically. The fill takes pixel (x, y)
//   when the point (x, y) lies inside by the alternate (even-odd) rule,
//   points on a left or top edge counting as inside and on a right or bottom
//   edge as outside. The outline is a one-pixel line along every edge, the
//   closing one included, through the pixels of the vertices.
// - LineTo: a one-pixel line (each step the pixel nearest the true line)
//   from the current position up to, not including, the end.
// - SetROP2 applies to the pen and the brush of Rectangle, Ellipse, Polygon
//   and LineTo: R2_COPYPEN stores the colour; R2_MERGEPEN stores old pixel
//   OR colour, for fills and outlines alike (a black pen leaves the pixels
//   as they were); R2_XORPEN, R2_NOT and the other binary modes 1..16 act
//   bit by bit on the stored value. FillRect, SetPixel, BitBlt, icons and
//   text ignore the mode.
// - BitBlt: SRCCOPY only; the copy is cut to the source's bitmap (or clip)
//   and the destination's clip, both moving together.
// - Pixels are 32-bit values 0x00BBGGRR (COLORREF as stored).
// - Text: the device's one face (DejaVu Sans) at the cell heights the
//   library pre-renders (9..16, 18, 20, 24 pixels; CreateFontW takes the
//   nearest; weights from 600 up are bold). SYSTEM_FONT is bold and
//   DEFAULT_GUI_FONT regular, both 13 pixels high. Glyphs are hinted to
//   whole pixels and drawn in the text colour without grey edges; in
//   OPAQUE mode the text's cells are first filled with the background
//   colour. (x, y) of ExtTextOutW is the
//   top-left of the first cell. Code points without a glyph show as '?'.
// - DrawTextW: without DT_SINGLELINE, lines break at line feeds and wrap
//   between words to the rectangle's width (a word wider than that breaks
//   inside); DT_VCENTER and DT_BOTTOM place the block of lines. Unless
//   DT_NOPREFIX, '&' is hidden and underlines the next character, "&&"
//   shows one '&'. Drawing keeps to the rectangle unless DT_NOCLIP;
//   DT_CALCRECT only sets the rectangle's right and bottom to the text's
//   width and height. Returns the text's height.
#pragma once

#include "platform/Base.h"

#define R2_BLACK 1
#define R2_NOT 6
#define R2_XORPEN 7
#define R2_COPYPEN 13
#define R2_MERGEPEN 15
#define R2_WHITE 16

#define PS_SOLID 0
#define PS_NULL 5

#define WHITE_BRUSH 0
#define LTGRAY_BRUSH 1
#define GRAY_BRUSH 2
#define DKGRAY_BRUSH 3
#define BLACK_BRUSH 4
#define NULL_BRUSH 5
#define HOLLOW_BRUSH NULL_BRUSH
#define WHITE_PEN 6
#define BLACK_PEN 7
#define NULL_PEN 8
#define SYSTEM_FONT 13
#define DEFAULT_GUI_FONT 17

#define SRCCOPY 0x00CC0020

// Returned by SetPixel and GetPixel outside the clip, and by colour setters
// given no context.
#define CLR_INVALID 0xFFFFFFFF

// ExtTextOutW options: fill the rectangle with the background colour, clip
// the text to it.
#define ETO_OPAQUE 0x0002
#define ETO_CLIPPED 0x0004

#define TRANSPARENT 1
#define OPAQUE 2

// DrawTextW formats.
#define DT_TOP 0x0000
#define DT_LEFT 0x0000
#define DT_CENTER 0x0001
#define DT_RIGHT 0x0002
#define DT_VCENTER 0x0004
#define DT_BOTTOM 0x0008
#define DT_WORDBREAK 0x0010
#define DT_SINGLELINE 0x0020
#define DT_NOCLIP 0x0100
#define DT_NOPREFIX 0x0800
#define DT_CALCRECT 0x0400

// Font weights for CreateFontW.
#define FW_NORMAL 400
#define FW_BOLD 700

HDC CreateCompatibleDC(HDC hdc);
BOOL DeleteDC(HDC hdc);
HBITMAP CreateCompatibleBitmap(HDC hdc, int width, int height);
BOOL DeleteObject(HGDIOBJ object);
HBRUSH CreateSolidBrush(COLORREF colour);
HPEN CreatePen(int style, int width, COLORREF colour);
HGDIOBJ GetStockObject(int index);
// Returns the object of the same kind that was selected before.
HGDIOBJ SelectObject(HDC hdc, HGDIOBJ object);
int SetROP2(HDC hdc, int mode);
int GetROP2(HDC hdc);

BOOL Rectangle(HDC hdc, int left, int top, int right, int bottom);
BOOL Ellipse(HDC hdc, int left, int top, int right, int bottom);
BOOL Polygon(HDC hdc, const POINT* points, int count);
// Fills l..r-1, t..b-1 with the brush; no outline, no mix mode.
int FillRect(HDC hdc, const RECT* rect, HBRUSH brush);
BOOL MoveToEx(HDC hdc, int x, int y, POINT* previous);
// A one-pixel line with the pen from the current position up to, not
// including, (x, y).
BOOL LineTo(HDC hdc, int x, int y);
COLORREF SetPixel(HDC hdc, int x, int y, COLORREF colour);
COLORREF GetPixel(HDC hdc, int x, int y);
BOOL BitBlt(HDC dest, int x, int y, int width, int height, HDC source, int sourceX, int sourceY, DWORD rop);
// Draws an icon's image closest to the size at (x, y).
BOOL DrawIconEx(HDC hdc, int x, int y, HICON icon, int width, int height);

// ---- Text ----
// A font of the device's one face at a pixel height (cell height) and weight.
HFONT CreateFontW(int height, int weight);
COLORREF SetTextColor(HDC hdc, COLORREF colour);
COLORREF SetBkColor(HDC hdc, COLORREF colour);
int SetBkMode(HDC hdc, int mode);
// length -1: up to the terminating zero.
int DrawTextW(HDC hdc, LPCWSTR text, int length, RECT* rect, UINT format);
BOOL GetTextExtentPoint32W(HDC hdc, LPCWSTR text, int length, SIZE* size);
BOOL ExtTextOutW(HDC hdc, int x, int y, UINT options, const RECT* clip, LPCWSTR text, UINT length, const int* dx);

struct TEXTMETRICW {
  LONG tmHeight;
  LONG tmAscent;
  LONG tmDescent;
  LONG tmAveCharWidth;
};
BOOL GetTextMetricsW(HDC hdc, TEXTMETRICW* metrics);
