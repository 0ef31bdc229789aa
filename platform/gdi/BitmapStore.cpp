// BitmapStore.cpp: the bitmaps' pixel store.
#include "platform/gdi/BitmapStore.h"

#include "platform/gdi/PixelStore.h"

namespace gdi {
namespace {

DWORD storage[bitmapStorePixels];
PixelStore store(storage, bitmapStorePixels);

}  // namespace

DWORD* AllocatePixels(int width, int height) {
  // Dividing the store size by height bounds the area before multiplying, so width * height below
  // cannot overflow an int.
  if (width <= 0 || height <= 0 || width > bitmapStorePixels / height) return nullptr;
  return store.Allocate(width * height);
}

void FreePixels(DWORD* pixels) { store.Free(pixels); }

}  // namespace gdi
