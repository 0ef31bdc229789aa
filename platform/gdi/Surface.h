// Surface.h: pixel surfaces and the drawing library's entry points for the
// rest of the device (the window manager and device start-up). Programs do
// not see this header.
#pragma once

#include "platform/Base.h"

namespace gdi {

// Rows of 0x00BBGGRR pixels; pitch is in pixels.
struct Surface {
  DWORD* pixels;
  int width;
  int height;
  int pitch;
  // The owner's damaged rectangle (surface pixels, empty when left >= right):
  // a context on the surface adds its clip when it is closed and at every
  // composition while it is open, so the owner knows what may have changed
  // since it last cleared it. Null: nobody tracks it.
  RECT* damage;
};

// Window surfaces, from a fixed store of their own, pitch equal to width.
// MakeSurface gives width x height zeroed pixels; when the store is full the
// surface is left without pixels (contexts on it draw nothing) and false
// returned. ResizeSurface keeps the pixels both sizes share and zeroes the
// rest; contexts open on the surface follow it. The damage pointer is kept.
bool MakeSurface(Surface* surface, int width, int height);
bool ResizeSurface(Surface* surface, int width, int height);
void FreeSurface(Surface* surface);
// Called before composing: adds the clip of every context still open on a
// surface to that surface's damage (drawing may go on through it).
void MarkOpenSurfaces();
// Called by ResizeSurface: contexts drawing on the pixels at from now draw on
// surface, their clips cut to its size.
void RetargetSurfaceDCs(const DWORD* from, const Surface& surface);

// Called by the window manager for BeginPaint and GetDC: a context drawing
// onto surface, logical (0, 0) at origin (surface pixels), every pixel
// clipped to clip (surface pixels, right and bottom exclusive). Returns null
// when the context table is full.
HDC OpenSurfaceDC(Surface* surface, POINT origin, RECT clip);
// Called by EndPaint and ReleaseDC; the objects selected into it stay alive.
void CloseSurfaceDC(HDC hdc);
// While held, the primitives draw nothing, as if every context's clip were
// empty (each returns what it returns for a drawing clipped away); what
// they compute and return otherwise is unchanged. For a stretch that
// nobody sees (a session replayed before its first frame), after which
// every window is painted anew. Single pixels are still set and read.
void HoldDrawing(bool hold);

}  // namespace gdi
