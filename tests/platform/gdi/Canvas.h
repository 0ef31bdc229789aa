// Canvas.h: a small memory context over its own bitmap for the drawing
// tests, and its pixels as ASCII art so that a failing fixture shows itself.
#pragma once

#include <string>

#include "platform/Gdi.h"

namespace gditest {

constexpr COLORREF paper = RGB(255, 255, 255);
constexpr COLORREF ink = RGB(0, 0, 0);
constexpr COLORREF red = RGB(255, 0, 0);
constexpr COLORREF green = RGB(0, 255, 0);
constexpr COLORREF blue = RGB(0, 0, 255);

struct Legend {
  COLORREF colour;
  char mark;
};

// '.' paper, '#' ink, 'r' 'g' 'b' the pure colours, '?' anything else.
inline char Mark(COLORREF c, const Legend* extra, int extraCount) {
  for (int i = 0; i < extraCount; ++i) {
    if (extra[i].colour == c) return extra[i].mark;
  }
  if (c == paper) return '.';
  if (c == ink) return '#';
  if (c == red) return 'r';
  if (c == green) return 'g';
  if (c == blue) return 'b';
  return '?';
}

// Rows joined by newlines, with a leading newline so that the expected
// pictures can be written one row a line.
inline std::string Picture(HDC dc, int width, int height, const Legend* extra = nullptr, int extraCount = 0) {
  std::string s = "\n";
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) s += Mark(GetPixel(dc, x, y), extra, extraCount);
    s += '\n';
  }
  return s;
}

// A memory context with a width x height bitmap filled with paper.
struct Canvas {
  HDC dc = nullptr;
  HBITMAP bitmap = nullptr;
  HGDIOBJ previous = nullptr;
  int width = 0;
  int height = 0;

  Canvas(int w, int h, COLORREF fill = paper) : width(w), height(h) {
    dc = CreateCompatibleDC(nullptr);
    bitmap = CreateCompatibleBitmap(dc, w, h);
    previous = SelectObject(dc, bitmap);
    Clear(fill);
  }
  ~Canvas() {
    SelectObject(dc, previous);
    DeleteDC(dc);
    DeleteObject(bitmap);
  }
  void Clear(COLORREF fill) {
    HBRUSH b = CreateSolidBrush(fill);
    RECT all{0, 0, width, height};
    FillRect(dc, &all, b);
    DeleteObject(b);
  }
  std::string Show(const Legend* extra = nullptr, int extraCount = 0) const {
    return Picture(dc, width, height, extra, extraCount);
  }
};

}  // namespace gditest
