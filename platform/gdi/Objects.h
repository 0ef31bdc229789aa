// Objects.h: the drawing library's records behind its handles (objects and
// contexts) and the fixed pools that hold them. Internal to platform/gdi.
#pragma once

#include "platform/Gdi.h"
#include "platform/gdi/Surface.h"

enum class ObjectKind : BYTE { Free, Brush, Pen, Bitmap, Font };

// One record for every kind of object; a handle points at one.
struct HGDIOBJ__ {
  ObjectKind kind;
  bool stock;
  bool empty;       // null brush or null pen
  COLORREF colour;  // brush and pen
  // Bitmap: pixels from the bitmap store (null for the default bitmap).
  DWORD* pixels;
  int width;
  int height;
  // Font: index into the loaded fonts.
  int font;
};

struct HDC__ {
  bool used;
  bool memory;
  gdi::Surface surface;  // window context: the window's surface
  POINT origin;          // surface pixels of logical (0, 0)
  RECT clip;             // surface pixels, already inside the surface
  HGDIOBJ pen;
  HGDIOBJ brush;
  HGDIOBJ bitmap;
  HGDIOBJ font;
  int rop;
  COLORREF textColour;
  COLORREF bkColour;
  int bkMode;
  POINT position;
};

namespace gdi {

// The default bitmap of a fresh memory context: 1 x 1 without pixels.
HGDIOBJ DefaultBitmap();
bool IsObject(HGDIOBJ object, ObjectKind kind);
bool IsContext(HDC hdc);
// Called by DeleteObject, which refuses an object some context still holds.
bool SelectedAnywhere(HGDIOBJ object);

// Where a context's drawing lands: a surface, the origin and the clip,
// empty (clip.left >= clip.right) when there is nowhere to draw.
struct Target {
  DWORD* pixels;
  int pitch;
  POINT origin;
  RECT clip;
};
// False when hdc is no context or draws nowhere (drawing held included:
// see HoldDrawing in Surface.h).
bool Resolve(HDC hdc, Target* target);
// The same whether drawing is held or not: for single pixels.
bool ResolvePixels(HDC hdc, Target* target);

}  // namespace gdi
