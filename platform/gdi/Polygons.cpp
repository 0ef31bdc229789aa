// Polygons.cpp: Polygon. Pixel (x, y) is filled when the point (x, y) lies
// inside by the alternate (even-odd) rule, points on a left or top edge
// counting as inside and on a right or bottom edge as outside, so the fill
// meets the outline, which runs through the pixels of the vertices.
//
// The fill is scan converted with an active edge list: edges enter at their
// top row and leave at their bottom one, and each steps its crossing down a
// row with a quotient and a remainder, so no row divides.
#include <cstdint>

#include "platform/gdi/Objects.h"
#include "platform/gdi/Raster.h"

namespace {

constexpr int pointCapacity = 256;

std::int64_t FloorDiv(std::int64_t a, std::int64_t b) {  // b > 0
  std::int64_t q = a / b;
  if (a % b != 0 && a < 0) --q;
  return q;
}

// One non-horizontal edge from its upper end (ux, uy) to its lower one. On
// row y it crosses at the first column at or right of the true crossing,
// x = ux + ceil((y - uy) dx / dy): kept as x and e = (x - ux) dy - (y - uy) dx,
// 0 <= e < dy. A row down adds dx = step dy + rest (0 <= rest < dy) to the
// numerator.
struct Edge {
  int top, bottom;  // rows top..bottom-1
  int x;
  std::int64_t e, dy, step, rest;

  void StartAt(POINT upper, POINT lower, int y) {
    dy = lower.y - upper.y;
    const std::int64_t dx = lower.x - upper.x;
    step = FloorDiv(dx, dy);
    rest = dx - step * dy;
    const std::int64_t num = static_cast<std::int64_t>(y - upper.y) * dx;
    const std::int64_t c = -FloorDiv(-num, dy);
    x = static_cast<int>(upper.x + c);
    e = c * dy - num;
  }

  void Down() {
    x += static_cast<int>(step);
    e -= rest;
    if (e < 0) {
      ++x;
      e += dy;
    }
  }
};

void SortSmall(int* v, int n) {
  for (int i = 1; i < n; ++i) {
    const int x = v[i];
    int j = i - 1;
    while (j >= 0 && v[j] > x) {
      v[j + 1] = v[j];
      --j;
    }
    v[j + 1] = x;
  }
}

void FillPolygon(const gdi::Target& t, const POINT* p, int count, int top, int bottom, gdi::Mix brush) {
  const int y0 = top > t.clip.top ? top : t.clip.top;
  const int y1 = bottom < t.clip.bottom ? bottom : t.clip.bottom;
  if (y0 >= y1) return;
  // The edges that reach the clipped rows, and their indices by the row
  // they start on.
  Edge edges[pointCapacity];
  int byTop[pointCapacity];
  int n = 0;
  for (int i = 0; i < count; ++i) {
    POINT a = p[i], b = p[i + 1 == count ? 0 : i + 1];
    if (a.y == b.y) continue;
    if (a.y > b.y) {
      const POINT s = a;
      a = b;
      b = s;
    }
    if (b.y <= y0 || a.y >= y1) continue;
    Edge& edge = edges[n];
    edge.top = a.y > y0 ? a.y : y0;
    edge.bottom = b.y;
    edge.StartAt(a, b, edge.top);
    int j = n;
    for (; j > 0 && edges[byTop[j - 1]].top > edge.top; --j) byTop[j] = byTop[j - 1];
    byTop[j] = n++;
  }
  // The discs' R2_MERGEPEN fills: one OR a block, its colour made once.
  const bool merge = brush.keep == (~brush.flip & 0x00FFFFFF);
  const gdi::Or orBrush(brush.flip);
  int active[pointCapacity];
  int activeCount = 0, next = 0;
  int xs[pointCapacity];
  constexpr int never = 0x7FFFFFFF;
  int nextTop = n > 0 ? edges[byTop[0]].top : never;
  DWORD* row = gdi::Row(t, y0);
  for (int y = y0; y < y1; ++y, row += t.pitch) {
    while (y == nextTop) {
      active[activeCount++] = byTop[next++];
      nextTop = next < n ? edges[byTop[next]].top : never;
    }
    // This row's crossings; each edge then steps down to the next row.
    int crossings = 0;
    for (int i = 0; i < activeCount;) {
      Edge& edge = edges[active[i]];
      if (edge.bottom <= y) {
        active[i] = active[--activeCount];
        continue;
      }
      xs[crossings++] = edge.x;
      edge.Down();
      ++i;
    }
    if (crossings == 2) {
      if (xs[0] > xs[1]) {
        const int s = xs[0];
        xs[0] = xs[1];
        xs[1] = s;
      }
    } else {
      SortSmall(xs, crossings);
    }
    for (int i = 0; i + 1 < crossings; i += 2) {
      int x0 = xs[i], x1 = xs[i + 1];
      if (x0 < t.clip.left) x0 = t.clip.left;
      if (x1 > t.clip.right) x1 = t.clip.right;
      if (x0 >= x1) continue;
      if (merge) gdi::TwiceSafeRun(row + x0, x1 - x0, orBrush);
      else gdi::MixSpan(row, x0, x1, brush);
    }
  }
}

}  // namespace

BOOL Polygon(HDC hdc, const POINT* points, int count) {
  if (!gdi::IsContext(hdc) || points == nullptr || count < 2 || count > pointCapacity) return FALSE;
  gdi::Target t;
  if (!gdi::Resolve(hdc, &t)) return TRUE;
  POINT p[pointCapacity];
  int top = 0x7FFFFFFF, bottom = -0x7FFFFFFF;
  for (int i = 0; i < count; ++i) {
    p[i] = POINT{points[i].x + t.origin.x, points[i].y + t.origin.y};
    if (p[i].y < top) top = p[i].y;
    if (p[i].y > bottom) bottom = p[i].y;
  }
  gdi::Mix pen, brush;
  if (gdi::BrushMix(hdc, &brush) && !gdi::ChangesNothing(brush)) FillPolygon(t, p, count, top, bottom, brush);
  if (gdi::PenMix(hdc, &pen) && !gdi::ChangesNothing(pen)) {
    // Each edge stops short of its end, which the next edge starts with, so
    // every outline pixel of a simple polygon is drawn once.
    for (int i = 0; i < count; ++i) {
      const POINT a = p[i], b = p[i + 1 == count ? 0 : i + 1];
      gdi::MixLine(t, a.x, a.y, b.x, b.y, false, pen);
    }
  }
  return TRUE;
}
