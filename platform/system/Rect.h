// Rect.h: the rectangle overlap the drawing library (clips) and the window
// manager (visible and invalid parts) both take.
#pragma once

#include "platform/Base.h"

namespace sys {
// The overlap of two rectangles; all zero when they do not meet.
inline RECT RectIntersect(const RECT& a, const RECT& b) {
  RECT r{a.left > b.left ? a.left : b.left, a.top > b.top ? a.top : b.top, a.right < b.right ? a.right : b.right,
         a.bottom < b.bottom ? a.bottom : b.bottom};
  if (r.left >= r.right || r.top >= r.bottom) r = RECT{0, 0, 0, 0};
  return r;
}
}  // namespace sys
