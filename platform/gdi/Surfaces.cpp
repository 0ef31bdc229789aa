// Surfaces.cpp: window surfaces sized to their windows, from a store of
// their own (room for eight screens in all, which the device's windows come
// nowhere near).
#include <cstring>

#include "platform/gdi/PixelStore.h"
#include "platform/gdi/Surface.h"

namespace gdi {
namespace {

// Hands out zeroed pixel blocks from one static array and keeps open contexts in step when a
// surface is resized or freed. A resize takes its new block before it frees the old one, so the
// store must hold both at once.
constexpr int surfaceStorePixels = 8 * DeviceScreenWidth * DeviceScreenHeight;
DWORD storage[surfaceStorePixels];
PixelStore store(storage, surfaceStorePixels);

DWORD* Take(int width, int height) {
  // Dividing keeps width * height from overflowing, and the sign tests come first so height is
  // never zero there.
  if (width <= 0 || height <= 0 || width > surfaceStorePixels / height) return nullptr;
  return store.Allocate(width * height);
}

}  // namespace

bool MakeSurface(Surface* surface, int width, int height) {
  DWORD* pixels = Take(width, height);
  surface->pixels = pixels;
  surface->width = pixels ? width : 0;
  surface->height = pixels ? height : 0;
  surface->pitch = surface->width;
  if (pixels) std::memset(pixels, 0, sizeof(DWORD) * static_cast<std::size_t>(width) * height);
  return pixels != nullptr || width <= 0 || height <= 0;
}

bool ResizeSurface(Surface* surface, int width, int height) {
  if (surface->pixels && width == surface->width && height == surface->height) return true;
  const Surface old = *surface;
  const bool made = MakeSurface(surface, width, height);
  // After a failed allocation the new sizes are 0, so nothing is copied.
  const int w = old.width < surface->width ? old.width : surface->width;
  const int h = old.height < surface->height ? old.height : surface->height;
  for (int y = 0; y < h; ++y)
    std::memcpy(surface->pixels + y * surface->pitch, old.pixels + y * old.pitch, sizeof(DWORD) * w);
  RetargetSurfaceDCs(old.pixels, *surface);
  store.Free(old.pixels);
  return made;
}

void FreeSurface(Surface* surface) {
  store.Free(surface->pixels);
  // Contexts are found by the old address, so the field is cleared only after this.
  RetargetSurfaceDCs(surface->pixels, Surface{nullptr, 0, 0, 0, surface->damage});
  surface->pixels = nullptr;
  surface->width = surface->height = surface->pitch = 0;
}

}  // namespace gdi
