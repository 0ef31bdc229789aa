// Surface.h: pixel surfaces and the drawing library's entry points for the
// rest of the device (the window manager and device start-up). Programs do
// not see this header.
#pragma once

#include "platform/Base.h"

namespace gdi {

// Rows of 0x00BBGGRR pixels; pitch is in pixels. The owner keeps the storage.
struct Surface {
  DWORD* pixels;
  int width;
  int height;
  int pitch;
};

// Called by the window manager for BeginPaint and GetDC: a context drawing
// onto surface, logical (0, 0) at origin (surface pixels), every pixel
// clipped to clip (surface pixels, right and bottom exclusive). Returns null
// when the context table is full.
HDC OpenSurfaceDC(Surface* surface, POINT origin, RECT clip);
// Called by EndPaint and ReleaseDC; the objects selected into it stay alive.
void CloseSurfaceDC(HDC hdc);

}  // namespace gdi
