// Objects.cpp: brushes, pens, bitmaps and fonts in one fixed pool, the stock
// objects, and their creation and deletion.
#include <cstring>

#include "platform/gdi/BitmapStore.h"
#include "platform/gdi/Fonts.h"
#include "platform/gdi/Objects.h"

namespace {

// Keeps every drawing object as a record in static storage, with handles pointing straight at the
// records. Created objects come from a pool where the kind Free marks an open slot; stock objects
// and the default bitmap live outside it and are filled in on first use. Bitmaps also own a run of
// pixels from the bitmap store, taken at creation and given back at deletion. Deletion asks the
// context table first, so an object must be selected out of every context before it can go.
constexpr int objectCapacity = 512;
HGDIOBJ__ objects[objectCapacity];

// Indexed by the stock numbers; the gaps stay Free.
constexpr int stockCount = DEFAULT_GUI_FONT + 1;
HGDIOBJ__ stockObjects[stockCount];
HGDIOBJ__ defaultBitmap;
bool stockReady = false;

void MakeStock(int index, ObjectKind kind, COLORREF colour, bool empty) {
  HGDIOBJ__& o = stockObjects[index];
  o = HGDIOBJ__{};
  o.kind = kind;
  o.stock = true;
  o.colour = colour;
  o.empty = empty;
}

// Runs before any stock handle is given out, since GetStockObject and DefaultBitmap both call it.
void PrepareStock() {
  if (stockReady) return;
  stockReady = true;
  MakeStock(WHITE_BRUSH, ObjectKind::Brush, RGB(255, 255, 255), false);
  MakeStock(LTGRAY_BRUSH, ObjectKind::Brush, RGB(192, 192, 192), false);
  MakeStock(GRAY_BRUSH, ObjectKind::Brush, RGB(128, 128, 128), false);
  MakeStock(DKGRAY_BRUSH, ObjectKind::Brush, RGB(64, 64, 64), false);
  MakeStock(BLACK_BRUSH, ObjectKind::Brush, RGB(0, 0, 0), false);
  MakeStock(NULL_BRUSH, ObjectKind::Brush, 0, true);
  MakeStock(WHITE_PEN, ObjectKind::Pen, RGB(255, 255, 255), false);
  MakeStock(BLACK_PEN, ObjectKind::Pen, RGB(0, 0, 0), false);
  MakeStock(NULL_PEN, ObjectKind::Pen, 0, true);
  MakeStock(SYSTEM_FONT, ObjectKind::Font, 0, false);
  // Set after MakeStock, which clears the record. The 13-pixel height is slot 4, so the bold
  // system font is index 9 and the regular dialog font 8.
  stockObjects[SYSTEM_FONT].font = gdi::systemFontIndex;
  MakeStock(DEFAULT_GUI_FONT, ObjectKind::Font, 0, false);
  stockObjects[DEFAULT_GUI_FONT].font = gdi::guiFontIndex;
  defaultBitmap = HGDIOBJ__{};
  defaultBitmap.kind = ObjectKind::Bitmap;
  defaultBitmap.stock = true;
  defaultBitmap.width = 1;
  defaultBitmap.height = 1;
}

// Free is the zero value of ObjectKind, so the zeroed pool starts out all free. Null when every
// slot is taken.
HGDIOBJ NewObject(ObjectKind kind) {
  for (HGDIOBJ__& o : objects) {
    if (o.kind == ObjectKind::Free) {
      o = HGDIOBJ__{};
      o.kind = kind;
      return &o;
    }
  }
  return nullptr;
}

bool InPool(HGDIOBJ object) { return object >= objects && object < objects + objectCapacity; }

bool IsStock(HGDIOBJ object) {
  return (object >= stockObjects && object < stockObjects + stockCount) || object == &defaultBitmap;
}

}  // namespace

namespace gdi {

HGDIOBJ DefaultBitmap() {
  PrepareStock();
  return &defaultBitmap;
}

// Checks that the handle lies in the pool or the stock before reading its kind, so a stray pointer
// is not followed.
bool IsObject(HGDIOBJ object, ObjectKind kind) {
  if (object == nullptr || kind == ObjectKind::Free) return false;
  if (!InPool(object) && !IsStock(object)) return false;
  return object->kind == kind;
}

}  // namespace gdi

HBRUSH CreateSolidBrush(COLORREF colour) {
  HGDIOBJ o = NewObject(ObjectKind::Brush);
  if (o != nullptr) o->colour = colour & 0x00FFFFFF;
  return o;
}

HPEN CreatePen(int style, int width, COLORREF colour) {
  (void)width;  // every pen draws one pixel wide
  if (style != PS_SOLID && style != PS_NULL) return nullptr;
  HGDIOBJ o = NewObject(ObjectKind::Pen);
  if (o != nullptr) {
    o->colour = colour & 0x00FFFFFF;
    // A PS_NULL pen is a real object that can be selected, but PenMix reports false for it and no
    // outline is drawn.
    o->empty = style == PS_NULL;
  }
  return o;
}

HGDIOBJ GetStockObject(int index) {
  PrepareStock();
  if (index < 0 || index >= stockCount) return nullptr;
  HGDIOBJ o = &stockObjects[index];
  return o->kind == ObjectKind::Free ? nullptr : o;
}

HBITMAP CreateCompatibleBitmap(HDC hdc, int width, int height) {
  if (!gdi::IsContext(hdc) || width <= 0 || height <= 0) return nullptr;
  DWORD* pixels = gdi::AllocatePixels(width, height);
  if (pixels == nullptr) return nullptr;
  HGDIOBJ o = NewObject(ObjectKind::Bitmap);
  if (o == nullptr) {
    // Without a record nothing would own the pixels, so they go back to the store.
    gdi::FreePixels(pixels);
    return nullptr;
  }
  std::memset(pixels, 0, sizeof(DWORD) * static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
  o->pixels = pixels;
  o->width = width;
  o->height = height;
  return o;
}

HFONT CreateFontW(int height, int weight) {
  HGDIOBJ o = NewObject(ObjectKind::Font);
  // The sign of the height is dropped and 600 or more counts as bold. Height -17 with weight 700
  // lies equally far from 16 and 18; PickFont keeps the earlier, slot 7, giving index 15.
  if (o != nullptr) o->font = gdi::PickFont(height < 0 ? -height : height, weight >= 600);
  return o;
}

// Stock objects ignore deletion; an object still selected into a context
// is refused.
BOOL DeleteObject(HGDIOBJ object) {
  if (object == nullptr) return FALSE;
  // Tested before the selection check, so deleting a stock object succeeds even while a context
  // holds it.
  if (IsStock(object)) return TRUE;
  if (!InPool(object) || object->kind == ObjectKind::Free) return FALSE;
  if (gdi::SelectedAnywhere(object)) return FALSE;
  // The pixels must go first: clearing the record loses the pointer and reopens the slot.
  if (object->kind == ObjectKind::Bitmap) gdi::FreePixels(object->pixels);
  *object = HGDIOBJ__{};
  return TRUE;
}
