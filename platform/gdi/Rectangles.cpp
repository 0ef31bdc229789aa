// Rectangles.cpp: Rectangle, FillRect, single pixels and pen lines.
#include "platform/ColourMap.h"
#include "platform/gdi/Objects.h"
#include "platform/gdi/Raster.h"

namespace gdi {

namespace {

// Midpoint stepping along the major axis, one pixel a step. Inside the clip
// the pointer moves by a pixel or a row and nothing is tested; a line that
// leaves the clip tests each pixel.
template <bool clipped, bool copy>
void Walk(const Target& t, int x, int y, int dx, int dy, int sx, int sy, int steps, Mix mix) {
  const bool xMajor = dx >= dy;
  const int major = xMajor ? dx : dy, minor = xMajor ? dy : dx;
  int error = major / 2;
  if (clipped) {
    for (int i = 0; i < steps; ++i) {
      ClippedPixel(t, x, y, mix);
      (xMajor ? x : y) += xMajor ? sx : sy;
      error -= minor;
      if (error < 0) {
        (xMajor ? y : x) += xMajor ? sy : sx;
        error += major;
      }
    }
    return;
  }
  const std::ptrdiff_t rowStep = sy * static_cast<std::ptrdiff_t>(t.pitch);
  const std::ptrdiff_t majorStep = xMajor ? sx : rowStep, minorStep = xMajor ? rowStep : sx;
  DWORD* p = Row(t, y) + x;
  for (;;) {
    if (copy) *p = mix.flip;
    else *p = (*p & mix.keep) ^ mix.flip;
    if (--steps == 0) break;
    p += majorStep;
    error -= minor;
    if (error < 0) {
      p += minorStep;
      error += major;
    }
  }
}

}  // namespace

void MixLine(const Target& t, int x0, int y0, int x1, int y1, bool includeLast, Mix mix) {
  // A line wholly to one side of the clip draws nothing.
  if ((x0 < t.clip.left && x1 < t.clip.left) || (x0 >= t.clip.right && x1 >= t.clip.right) ||
      (y0 < t.clip.top && y1 < t.clip.top) || (y0 >= t.clip.bottom && y1 >= t.clip.bottom) || ChangesNothing(mix)) {
    return;
  }
  const int dx = x1 > x0 ? x1 - x0 : x0 - x1;
  const int dy = y1 > y0 ? y1 - y0 : y0 - y1;
  const int sx = x1 > x0 ? 1 : -1;
  const int sy = y1 > y0 ? 1 : -1;
  const int steps = (dx > dy ? dx : dy) + (includeLast ? 1 : 0);
  // Both ends inside the clip: so is every pixel between them.
  const bool inside = InClip(t, x0, y0) && InClip(t, x1, y1);
  const bool copy = mix.keep == 0;
  if (steps <= 0) return;
  if (inside && copy) Walk<false, true>(t, x0, y0, dx, dy, sx, sy, steps, mix);
  else if (inside) Walk<false, false>(t, x0, y0, dx, dy, sx, sy, steps, mix);
  else Walk<true, false>(t, x0, y0, dx, dy, sx, sy, steps, mix);
}

bool SurfaceBox(HDC hdc, Target* t, int* left, int* top, int* right, int* bottom) {
  if (!Resolve(hdc, t)) return false;
  if (*left > *right) {
    int s = *left;
    *left = *right;
    *right = s;
  }
  if (*top > *bottom) {
    int s = *top;
    *top = *bottom;
    *bottom = s;
  }
  *left += t->origin.x;
  *right += t->origin.x;
  *top += t->origin.y;
  *bottom += t->origin.y;
  return *left < *right && *top < *bottom;
}

}  // namespace gdi

BOOL Rectangle(HDC hdc, int left, int top, int right, int bottom) {
  gdi::Target t;
  if (!gdi::SurfaceBox(hdc, &t, &left, &top, &right, &bottom)) return gdi::IsContext(hdc);
  gdi::Mix pen, brush;
  const bool outline = gdi::PenMix(hdc, &pen);
  const bool fill = gdi::BrushMix(hdc, &brush);
  if (!outline) {
    if (fill) gdi::MixBox(t, left, top, right, bottom, brush);
    return TRUE;
  }
  // Each outline pixel once, so that inverting modes stay exact: the top and
  // bottom rows whole, the columns between them, the fill inside.
  gdi::MixBox(t, left, top, right, top + 1, pen);
  if (bottom - 1 > top) gdi::MixBox(t, left, bottom - 1, right, bottom, pen);
  if (fill && pen.keep == 0 && brush.keep == 0) {
    // Both copied: each row between takes its outline pixels and its fill
    // in one pass.
    const int y0 = top + 1 > t.clip.top ? top + 1 : t.clip.top;
    const int y1 = bottom - 1 < t.clip.bottom ? bottom - 1 : t.clip.bottom;
    const bool leftShows = left >= t.clip.left && left < t.clip.right;
    const bool rightShows = right - 1 > left && right - 1 >= t.clip.left && right - 1 < t.clip.right;
    const int x0 = left + 1 > t.clip.left ? left + 1 : t.clip.left;
    const int x1 = right - 1 < t.clip.right ? right - 1 : t.clip.right;
    DWORD* row = y0 < y1 ? gdi::Row(t, y0) : nullptr;
    const gdi::Store store(brush.flip);
    for (int y = y0; y < y1; ++y, row += t.pitch) {
      if (leftShows) row[left] = pen.flip;
      if (rightShows) row[right - 1] = pen.flip;
      if (x0 < x1) gdi::TwiceSafeRun(row + x0, x1 - x0, store);
    }
    return TRUE;
  }
  gdi::MixBox(t, left, top + 1, left + 1, bottom - 1, pen);
  if (right - 1 > left) gdi::MixBox(t, right - 1, top + 1, right, bottom - 1, pen);
  if (fill) gdi::MixBox(t, left + 1, top + 1, right - 1, bottom - 1, brush);
  return TRUE;
}

int FillRect(HDC hdc, const RECT* rect, HBRUSH brush) {
  if (rect == nullptr || !gdi::IsObject(brush, ObjectKind::Brush)) return 0;
  gdi::Target t;
  if (!gdi::Resolve(hdc, &t)) return gdi::IsContext(hdc);
  if (brush->empty) return 1;
  gdi::MixBox(t, rect->left + t.origin.x, rect->top + t.origin.y, rect->right + t.origin.x, rect->bottom + t.origin.y,
              gdi::CopyMix(device::ShownColour(brush->colour)));
  return 1;
}

COLORREF SetPixel(HDC hdc, int x, int y, COLORREF colour) {
  gdi::Target t;
  if (!gdi::ResolvePixels(hdc, &t)) return CLR_INVALID;
  x += t.origin.x;
  y += t.origin.y;
  if (!gdi::InClip(t, x, y)) return CLR_INVALID;
  gdi::Row(t, y)[x] = colour & 0x00FFFFFF;
  return colour & 0x00FFFFFF;
}

COLORREF GetPixel(HDC hdc, int x, int y) {
  gdi::Target t;
  if (!gdi::ResolvePixels(hdc, &t)) return CLR_INVALID;
  x += t.origin.x;
  y += t.origin.y;
  if (!gdi::InClip(t, x, y)) return CLR_INVALID;
  return gdi::Row(t, y)[x];
}

BOOL LineTo(HDC hdc, int x, int y) {
  if (!gdi::IsContext(hdc)) return FALSE;
  const POINT from = hdc->position;
  hdc->position = POINT{x, y};
  gdi::Target t;
  gdi::Mix pen;
  if (!gdi::Resolve(hdc, &t) || !gdi::PenMix(hdc, &pen)) return TRUE;
  gdi::MixLine(t, from.x + t.origin.x, from.y + t.origin.y, x + t.origin.x, y + t.origin.y, false, pen);
  return TRUE;
}
