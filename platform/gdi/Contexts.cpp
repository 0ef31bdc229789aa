// Contexts.cpp: memory and window contexts in a fixed table, the state they
// carry (pen, brush, bitmap, font, mix mode, text colours) and where their
// drawing lands.
#include "platform/ColourMap.h"
#include "platform/gdi/Objects.h"
#include "platform/gdi/Raster.h"

namespace {

// Hands out device contexts from a static table and tells the drawing calls where and how to draw.
// A primitive first resolves its context to a pixel target, then asks for the pen and brush mixes,
// which read the selected objects without checking the handle again. Memory contexts draw into
// their selected bitmap, window contexts into a surface within a clip. Window drawing is not
// tracked pixel by pixel: the whole clip joins the surface's damage when the context is closed,
// deleted or swept by MarkOpenSurfaces.
constexpr int contextCapacity = 64;
HDC__ contexts[contextCapacity];

HDC NewContext() {
  for (HDC__& c : contexts) {
    if (!c.used) {
      // Clearing the whole record keeps the last owner's surface, clip and position from leaking
      // into the new context.
      c = HDC__{};
      c.used = true;
      c.pen = GetStockObject(BLACK_PEN);
      c.brush = GetStockObject(WHITE_BRUSH);
      c.bitmap = gdi::DefaultBitmap();
      c.font = GetStockObject(SYSTEM_FONT);
      c.rop = R2_COPYPEN;
      c.textColour = RGB(0, 0, 0);
      c.bkColour = RGB(255, 255, 255);
      c.bkMode = OPAQUE;
      return &c;
    }
  }
  return nullptr;
}

// The context's clip joins its surface's damage.
void MarkDamage(HDC c) {
  RECT* d = c->surface.damage;
  const RECT& r = c->clip;
  if (d == nullptr || r.left >= r.right || r.top >= r.bottom) return;
  // Empty damage is replaced, not widened, or its stale corners would stretch the result.
  // Otherwise the union is kept: damage (10, 10, 20, 20) and clip (15, 5, 40, 12) give (10, 5, 40,
  // 20).
  if (d->left >= d->right || d->top >= d->bottom) {
    *d = r;
    return;
  }
  if (r.left < d->left) d->left = r.left;
  if (r.top < d->top) d->top = r.top;
  if (r.right > d->right) d->right = r.right;
  if (r.bottom > d->bottom) d->bottom = r.bottom;
}

}  // namespace

namespace gdi {

// The range test comes first, so a null or foreign handle is turned down before its record is
// read.
bool IsContext(HDC hdc) { return hdc >= contexts && hdc < contexts + contextCapacity && hdc->used; }

bool SelectedAnywhere(HGDIOBJ object) {
  for (const HDC__& c : contexts) {
    if (c.used && (c.pen == object || c.brush == object || c.bitmap == object || c.font == object)) return true;
  }
  return false;
}

static bool drawingHeld;

void HoldDrawing(bool hold) { drawingHeld = hold; }

bool ResolvePixels(HDC hdc, Target* t) {
  if (!IsContext(hdc)) return false;
  if (hdc->memory) {
    HGDIOBJ b = hdc->bitmap;
    // The default bitmap has no pixels, so a memory context draws nowhere until a real bitmap is
    // selected.
    if (b->pixels == nullptr) return false;
    *t = Target{b->pixels, b->width, POINT{0, 0}, RECT{0, 0, b->width, b->height}};
  } else {
    const Surface* s = &hdc->surface;
    if (s->pixels == nullptr) return false;
    *t = Target{s->pixels, s->pitch, hdc->origin, hdc->clip};
  }
  return t->clip.left < t->clip.right && t->clip.top < t->clip.bottom;
}

bool Resolve(HDC hdc, Target* t) { return !drawingHeld && ResolvePixels(hdc, t); }

// The colour map is looked up at each use, so a new map also affects pens that already exist.
// False for a null pen, with mix left unset.
bool PenMix(HDC hdc, Mix* mix) {
  if (hdc->pen->empty) return false;
  *mix = MixFor(hdc->rop, device::ShownColour(hdc->pen->colour));
  return true;
}

bool BrushMix(HDC hdc, Mix* mix) {
  if (hdc->brush->empty) return false;
  *mix = MixFor(hdc->rop, device::ShownColour(hdc->brush->colour));
  return true;
}

HDC OpenSurfaceDC(Surface* surface, POINT origin, RECT clip) {
  HDC c = NewContext();
  if (c == nullptr) return nullptr;
  c->memory = false;
  // A null surface still gives a working context whose state can be set; its null pixels make
  // ResolvePixels fail.
  c->surface = surface != nullptr ? *surface : Surface{nullptr, 0, 0, 0, nullptr};
  c->origin = origin;
  c->clip = RectIntersect(clip, RECT{0, 0, c->surface.width, c->surface.height});
  return c;
}

void MarkOpenSurfaces() {
  for (HDC__& c : contexts)
    if (c.used && !c.memory) MarkDamage(&c);
}

// Each window context holds its own copy of the surface record, so when the pixels move, the
// copies that point at the old ones must be replaced. Clips are only cut to the new size, never
// grown.
void RetargetSurfaceDCs(const DWORD* from, const Surface& surface) {
  if (from == nullptr) return;
  for (HDC__& c : contexts) {
    if (!c.used || c.memory || c.surface.pixels != from) continue;
    c.surface = surface;
    c.clip = RectIntersect(c.clip, RECT{0, 0, surface.width, surface.height});
  }
}

// Whatever the context drew since the last composition is in its clip.
void CloseSurfaceDC(HDC hdc) {
  if (!IsContext(hdc) || hdc->memory) return;
  MarkDamage(hdc);
  hdc->used = false;
}

}  // namespace gdi

HDC CreateCompatibleDC(HDC hdc) {
  (void)hdc;  // every context has the display's pixel format
  HDC c = NewContext();
  if (c != nullptr) c->memory = true;
  return c;
}

BOOL DeleteDC(HDC hdc) {
  if (!gdi::IsContext(hdc)) return FALSE;
  if (!hdc->memory) MarkDamage(hdc);
  hdc->used = false;
  return TRUE;
}

HGDIOBJ SelectObject(HDC hdc, HGDIOBJ object) {
  if (!gdi::IsContext(hdc)) return nullptr;
  // The object's kind picks the slot. A bitmap finds one only in a memory context; with no slot,
  // nothing changes and null is returned.
  HGDIOBJ* slot = nullptr;
  if (gdi::IsObject(object, ObjectKind::Pen)) slot = &hdc->pen;
  else if (gdi::IsObject(object, ObjectKind::Brush)) slot = &hdc->brush;
  else if (gdi::IsObject(object, ObjectKind::Font)) slot = &hdc->font;
  else if (gdi::IsObject(object, ObjectKind::Bitmap) && hdc->memory) slot = &hdc->bitmap;
  if (slot == nullptr) return nullptr;
  HGDIOBJ previous = *slot;
  *slot = object;
  return previous;
}

int SetROP2(HDC hdc, int mode) {
  if (!gdi::IsContext(hdc) || mode < R2_BLACK || mode > R2_WHITE) return 0;
  const int previous = hdc->rop;
  hdc->rop = mode;
  return previous;
}

int GetROP2(HDC hdc) { return gdi::IsContext(hdc) ? hdc->rop : 0; }

COLORREF SetTextColor(HDC hdc, COLORREF colour) {
  // Stored colours are masked to 24 bits, so CLR_INVALID cannot be mistaken for a previous colour.
  if (!gdi::IsContext(hdc)) return CLR_INVALID;
  const COLORREF previous = hdc->textColour;
  hdc->textColour = colour & 0x00FFFFFF;
  return previous;
}

COLORREF SetBkColor(HDC hdc, COLORREF colour) {
  if (!gdi::IsContext(hdc)) return CLR_INVALID;
  const COLORREF previous = hdc->bkColour;
  hdc->bkColour = colour & 0x00FFFFFF;
  return previous;
}

int SetBkMode(HDC hdc, int mode) {
  if (!gdi::IsContext(hdc) || (mode != TRANSPARENT && mode != OPAQUE)) return 0;
  const int previous = hdc->bkMode;
  hdc->bkMode = mode;
  return previous;
}

BOOL MoveToEx(HDC hdc, int x, int y, POINT* previous) {
  if (!gdi::IsContext(hdc)) return FALSE;
  if (previous != nullptr) *previous = hdc->position;
  hdc->position = POINT{x, y};
  return TRUE;
}
